/*
 * Maps SDL's physical keys to virtual-key codes and PC scan codes. BuildLookup fills one array
 * indexed by SDL scancode, from loops for letters, digits and function keys and from a table of
 * rows for the others. FindKey builds that array on its first call and hands out pointers into it.
 * VirtualKeyFor then adjusts the code for the keyboard layout, while the scan code in the KeyInfo
 * stays that of the key's position.
 */
#include "platform/window/KeyTable.h"

#include "platform/window/VirtualKeys.h"

#include <array>

namespace platform {
namespace {

struct KeyRow {
    SDL_Scancode scancode;
    KeyInfo info;
};

// Narrows the codes to the bytes KeyInfo stores, so a code passed here must fit in 8 bits. Only
// the modifier rows give a sideVk.
constexpr KeyRow Key(SDL_Scancode sc, uint32_t vk, uint8_t scan, bool extended = false,
                     uint32_t sideVk = 0)
{
    return {sc, {static_cast<uint8_t>(vk), static_cast<uint8_t>(sideVk), scan, extended}};
}

// Letters A..Z and digits 1..9, 0 in SDL's order, with their scan codes.
constexpr std::array<uint8_t, 26> kLetterScan = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// F1 to F10 run on from 0x3B to 0x44, but F11 and F12 are 0x57 and 0x58, so a table is used
// instead of a sum.
constexpr std::array<uint8_t, 12> kFunctionScan = {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40,
                                                   0x41, 0x42, 0x43, 0x44, 0x57, 0x58};
// F13 to F24; the last breaks the run with 0x76.
constexpr std::array<uint8_t, 12> kHighFunctionScan = {0x64, 0x65, 0x66, 0x67, 0x68, 0x69,
                                                       0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x76};

// Several keys share a scan code and differ only in the extended flag: 0x47 is Home with it and
// keypad 7 without it, and 0x1C is Enter on the keypad with it and the main Enter without it. The
// two Shift keys are the exception among the paired modifiers, having separate scan codes and no
// flag.
constexpr KeyRow kOtherKeys[] = {
    Key(SDL_SCANCODE_RETURN, VK_RETURN, 0x1C),
    Key(SDL_SCANCODE_ESCAPE, VK_ESCAPE, 0x01),
    Key(SDL_SCANCODE_BACKSPACE, VK_BACK, 0x0E),
    Key(SDL_SCANCODE_TAB, VK_TAB, 0x0F),
    Key(SDL_SCANCODE_SPACE, VK_SPACE, 0x39),
    Key(SDL_SCANCODE_MINUS, VK_OEM_MINUS, 0x0C),
    Key(SDL_SCANCODE_EQUALS, VK_OEM_PLUS, 0x0D),
    Key(SDL_SCANCODE_LEFTBRACKET, VK_OEM_4, 0x1A),
    Key(SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6, 0x1B),
    Key(SDL_SCANCODE_BACKSLASH, VK_OEM_5, 0x2B),
    Key(SDL_SCANCODE_NONUSHASH, VK_OEM_5, 0x2B),
    Key(SDL_SCANCODE_SEMICOLON, VK_OEM_1, 0x27),
    Key(SDL_SCANCODE_APOSTROPHE, VK_OEM_7, 0x28),
    Key(SDL_SCANCODE_GRAVE, VK_OEM_3, 0x29),
    Key(SDL_SCANCODE_COMMA, VK_OEM_COMMA, 0x33),
    Key(SDL_SCANCODE_PERIOD, VK_OEM_PERIOD, 0x34),
    Key(SDL_SCANCODE_SLASH, VK_OEM_2, 0x35),
    Key(SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102, 0x56),
    Key(SDL_SCANCODE_CAPSLOCK, VK_CAPITAL, 0x3A),
    Key(SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT, 0x37, true),
    Key(SDL_SCANCODE_SCROLLLOCK, VK_SCROLL, 0x46),
    Key(SDL_SCANCODE_PAUSE, VK_PAUSE, 0x45),
    Key(SDL_SCANCODE_INSERT, VK_INSERT, 0x52, true),
    Key(SDL_SCANCODE_HOME, VK_HOME, 0x47, true),
    Key(SDL_SCANCODE_PAGEUP, VK_PRIOR, 0x49, true),
    Key(SDL_SCANCODE_DELETE, VK_DELETE, 0x53, true),
    Key(SDL_SCANCODE_END, VK_END, 0x4F, true),
    Key(SDL_SCANCODE_PAGEDOWN, VK_NEXT, 0x51, true),
    Key(SDL_SCANCODE_RIGHT, VK_RIGHT, 0x4D, true),
    Key(SDL_SCANCODE_LEFT, VK_LEFT, 0x4B, true),
    Key(SDL_SCANCODE_DOWN, VK_DOWN, 0x50, true),
    Key(SDL_SCANCODE_UP, VK_UP, 0x48, true),
    Key(SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK, 0x45, true),
    Key(SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE, 0x35, true),
    Key(SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY, 0x37),
    Key(SDL_SCANCODE_KP_MINUS, VK_SUBTRACT, 0x4A),
    Key(SDL_SCANCODE_KP_PLUS, VK_ADD, 0x4E),
    Key(SDL_SCANCODE_KP_ENTER, VK_RETURN, 0x1C, true),
    Key(SDL_SCANCODE_KP_1, VK_NUMPAD0 + 1, 0x4F),
    Key(SDL_SCANCODE_KP_2, VK_NUMPAD0 + 2, 0x50),
    Key(SDL_SCANCODE_KP_3, VK_NUMPAD0 + 3, 0x51),
    Key(SDL_SCANCODE_KP_4, VK_NUMPAD0 + 4, 0x4B),
    Key(SDL_SCANCODE_KP_5, VK_NUMPAD0 + 5, 0x4C),
    Key(SDL_SCANCODE_KP_6, VK_NUMPAD0 + 6, 0x4D),
    Key(SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7, 0x47),
    Key(SDL_SCANCODE_KP_8, VK_NUMPAD0 + 8, 0x48),
    Key(SDL_SCANCODE_KP_9, VK_NUMPAD0 + 9, 0x49),
    Key(SDL_SCANCODE_KP_0, VK_NUMPAD0, 0x52),
    Key(SDL_SCANCODE_KP_PERIOD, VK_DECIMAL, 0x53),
    Key(SDL_SCANCODE_APPLICATION, VK_APPS, 0x5D, true),
    Key(SDL_SCANCODE_LCTRL, VK_CONTROL, 0x1D, false, VK_LCONTROL),
    Key(SDL_SCANCODE_RCTRL, VK_CONTROL, 0x1D, true, VK_RCONTROL),
    Key(SDL_SCANCODE_LSHIFT, VK_SHIFT, 0x2A, false, VK_LSHIFT),
    Key(SDL_SCANCODE_RSHIFT, VK_SHIFT, 0x36, false, VK_RSHIFT),
    Key(SDL_SCANCODE_LALT, VK_MENU, 0x38, false, VK_LMENU),
    Key(SDL_SCANCODE_RALT, VK_MENU, 0x38, true, VK_RMENU),
    Key(SDL_SCANCODE_LGUI, VK_LWIN, 0x5B, true),
    Key(SDL_SCANCODE_RGUI, VK_RWIN, 0x5C, true),
};

using KeyLookup = std::array<KeyInfo, SDL_NUM_SCANCODES>;

// Entries start zeroed, and a vk of 0 is what FindKey takes as an unknown key. A new row therefore
// needs a nonzero code.
KeyLookup BuildLookup()
{
    KeyLookup table{};
    for (int i = 0; i < 26; ++i) {
        // Relies on SDL numbering A to Z in one run and on letter codes being their capital ASCII
        // letters: i = 2 gives 'C' with scan 0x2E.
        table[SDL_SCANCODE_A + i] = {static_cast<uint8_t>('A' + i), 0, kLetterScan[i], false};
    }
    // The last step, i = 9, gives '0' with scan 0x0B.
    for (int i = 0; i < 10; ++i) {
        // SDL orders the digit row 1..9, 0; their scan codes run 0x02..0x0B.
        table[SDL_SCANCODE_1 + i] = {static_cast<uint8_t>(i == 9 ? '0' : '1' + i), 0,
                                     static_cast<uint8_t>(0x02 + i), false};
    }
    // SDL numbers F13 to F24 in a run apart from F1 to F12, while the virtual-key codes go
    // straight on, hence two base scancodes but a single VK_F1 base.
    for (int i = 0; i < 12; ++i) {
        table[SDL_SCANCODE_F1 + i] = {static_cast<uint8_t>(VK_F1 + i), 0, kFunctionScan[i], false};
        table[SDL_SCANCODE_F13 + i] = {static_cast<uint8_t>(VK_F1 + 12 + i), 0,
                                       kHighFunctionScan[i], false};
    }
    for (const KeyRow& row : kOtherKeys) {
        table[row.scancode] = row.info;
    }
    return table;
}

} // namespace

const KeyInfo* FindKey(SDL_Scancode scancode)
{
    // Built once and kept until the program ends, so callers may hold on to the returned pointer.
    // The range is tested before the array is indexed.
    static const KeyLookup table = BuildLookup();
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES || table[scancode].vk == 0) {
        return nullptr;
    }
    return &table[scancode];
}

// Letters go by the symbol wherever the key sits: on a French layout the key in the Q position has
// the symbol 'a' and returns 'A', although info.vk is 'Q'.
uint32_t VirtualKeyFor(const SDL_Keysym& key, const KeyInfo& info)
{
    if (key.sym >= 'a' && key.sym <= 'z') {
        return static_cast<uint32_t>(key.sym - 'a' + 'A');
    }
    // A digit symbol counts only on the digit row. Where a layout puts something else there, as
    // the French one has '&' on the first key, the position decides and the result is '1'.
    bool digitRow = info.vk >= '0' && info.vk <= '9';
    if (digitRow && key.sym >= '0' && key.sym <= '9') {
        return static_cast<uint32_t>(key.sym);
    }
    return info.vk;
}

} // namespace platform
