#pragma once

#include <SDL2/SDL_keyboard.h>

#include <cstdint>

namespace platform {

// What a physical key reports in key messages: its virtual-key code, the
// left/right variant for the modifier keys (0 otherwise), and the PC keyboard's
// set-1 scan code with the extended-key flag for lParam.
struct KeyInfo {
    uint8_t vk = 0;
    uint8_t sideVk = 0;
    uint8_t scan = 0;
    bool extended = false;
};

// Null for a key the table does not know (such keys send no messages).
const KeyInfo* FindKey(SDL_Scancode scancode);

// The virtual-key code of a key event: letters and digits follow the keyboard
// layout, like the system's own codes; every other key its position.
uint32_t VirtualKeyFor(const SDL_Keysym& key, const KeyInfo& info);

} // namespace platform
