#pragma once

#include "platform/window/Messages.h"

#include <SDL2/SDL_events.h>

#include <array>
#include <cstdint>

namespace platform {

struct KeyInfo;

// Turns SDL's keyboard, text and pointer events into key, character and mouse
// messages, and keeps which keys and buttons the program was told are held.
class InputTranslator {
public:
    static InputTranslator& Instance();

    // False when the event is not input (the window events translate it).
    bool Translate(const SDL_Event& event);
    bool IsKeyHeld(uint32_t vk) const;

private:
    void OnKeyDown(WindowHandle window, const SDL_KeyboardEvent& key);
    void OnKeyUp(WindowHandle window, const SDL_KeyboardEvent& key);
    void OnText(WindowHandle window, const char* text);
    void OnMotion(WindowHandle window, const SDL_MouseMotionEvent& motion);
    void OnButton(WindowHandle window, const SDL_MouseButtonEvent& button);
    void OnWheel(WindowHandle window, const SDL_MouseWheelEvent& wheel);
    void OnPointerLeft(WindowHandle window);
    LParam KeyData(const KeyInfo& info, bool released, bool wasDown) const;
    WParam MouseKeyFlags() const;

    // The virtual-key code each held key reported when pressed (0 = up).
    std::array<uint8_t, SDL_NUM_SCANCODES> m_heldVk{};
    WParam m_buttons = 0;
};

// The pointer left the client area: WM_NCMOUSEMOVE (it crossed the edge)
// and WM_MOUSELEAVE.
void PostPointerLeft(WindowHandle window);

} // namespace platform
