/*
 * Turns SDL keyboard, text and pointer events into messages on the window's queue. Translate looks
 * up the window from the event's SDL id and passes both to a handler, which updates the held state
 * first and then posts, so a message's flags already include the event that caused it. Held keys
 * are kept by SDL scancode and buttons as MK_ bits, and IsKeyHeld answers from both. The pointer's
 * last client position lives in the NativeWindow, where the wheel and leave messages find it, as
 * their SDL events are not used for a position.
 */
#include "platform/window/InputTranslator.h"

#include "platform/window/KeyTable.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/NativeWindow.h"
#include "platform/window/Utf16.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace platform {
namespace {

// Ties an SDL button to its MK_ bit, which is also its bit in m_buttons, and to its two messages.
struct ButtonInfo {
    uint8_t sdlButton;
    WParam flag;
    uint32_t downMessage;
    uint32_t upMessage;
};

constexpr ButtonInfo kButtons[] = {
    {SDL_BUTTON_LEFT, MK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP},
    {SDL_BUTTON_RIGHT, MK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP},
    {SDL_BUTTON_MIDDLE, MK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP},
};

// Null for a button outside the table, such as the side buttons; OnButton drops those.
const ButtonInfo* FindButton(uint8_t sdlButton)
{
    auto it = std::find_if(std::begin(kButtons), std::end(kButtons),
                           [sdlButton](const ButtonInfo& b) { return b.sdlButton == sdlButton; });
    return it == std::end(kButtons) ? nullptr : it;
}

// Keys the system also types as a character when pressed.
bool TypesControlCharacter(uint32_t vk)
{
    // SDL sends no text event for these keys, so OnKeyDown posts their WM_CHAR itself. Their
    // virtual-key codes equal the character codes (Tab is 9 as both), so the code can be posted
    // unchanged.
    return vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE;
}

// The pointer's last position in screen coordinates, packed.
LParam ScreenPointer(WindowHandle window, const NativeWindow& native)
{
    Rect outer;
    GetWindowRect(window, outer);
    // A window at (100, 50) with the pointer at (20, 30) gives (120, 80).
    return MakePointLParam(outer.left + native.pointerX, outer.top + native.pointerY);
}

void NotePointer(WindowHandle window, int x, int y)
{
    if (NativeWindow* native = FindNativeWindow(window)) {
        native->pointerX = x;
        native->pointerY = y;
    }
}

} // namespace

InputTranslator& InputTranslator::Instance()
{
    static InputTranslator translator;
    return translator;
}

// True means the event was input, even if its handler posted nothing, for instance for an unknown
// key.
bool InputTranslator::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        OnKeyDown(WindowFromSdlId(event.key.windowID), event.key);
        return true;
    case SDL_KEYUP:
        OnKeyUp(WindowFromSdlId(event.key.windowID), event.key);
        return true;
    case SDL_TEXTINPUT:
        OnText(WindowFromSdlId(event.text.windowID), event.text.text);
        return true;
    case SDL_MOUSEMOTION:
        OnMotion(WindowFromSdlId(event.motion.windowID), event.motion);
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnButton(WindowFromSdlId(event.button.windowID), event.button);
        return true;
    case SDL_MOUSEWHEEL:
        OnWheel(WindowFromSdlId(event.wheel.windowID), event.wheel);
        return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
            OnPointerLeft(WindowFromSdlId(event.window.windowID));
            return true;
        }
        if (event.window.event == SDL_WINDOWEVENT_ENTER) {
            if (NativeWindow* native = FindNativeWindow(WindowFromSdlId(event.window.windowID))) {
                // The pointer is back, so a leave put off during capture no longer applies.
                native->leavePending = false;
            }
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Answers from the events translated so far, not from the keyboard's state at this moment. A
// modifier matches by its general and its sided code: with left Shift down, both VK_SHIFT and
// VK_LSHIFT are held. Because the search goes over physical keys, letting go of one Shift while
// the other is down leaves VK_SHIFT held.
bool InputTranslator::IsKeyHeld(uint32_t vk) const
{
    switch (vk) {
    case VK_LBUTTON:
        return (m_buttons & MK_LBUTTON) != 0;
    case VK_RBUTTON:
        return (m_buttons & MK_RBUTTON) != 0;
    case VK_MBUTTON:
        return (m_buttons & MK_MBUTTON) != 0;
    default:
        break;
    }
    for (size_t sc = 0; sc < m_heldVk.size(); ++sc) {
        if (m_heldVk[sc] == 0) {
            continue;
        }
        const KeyInfo* info = FindKey(static_cast<SDL_Scancode>(sc));
        if (m_heldVk[sc] == vk || (info != nullptr && info->sideVk == vk)) {
            return true;
        }
    }
    return false;
}

void InputTranslator::OnKeyDown(WindowHandle window, const SDL_KeyboardEvent& key)
{
    const KeyInfo* info = FindKey(key.keysym.scancode);
    // A key that FindKey knows has a scancode within the table's range, so it can index m_heldVk
    // below.
    if (info == nullptr || window == WindowHandle::None) {
        return;
    }
    uint32_t vk = VirtualKeyFor(key.keysym, *info);
    // Must be read before the next line overwrites it: an auto-repeat finds the code of the
    // earlier press here and is marked as previously down.
    bool wasDown = m_heldVk[key.keysym.scancode] != 0;
    m_heldVk[key.keysym.scancode] = static_cast<uint8_t>(vk);
    // The new key is already recorded, so pressing Alt itself counts as Alt held and goes out as
    // WM_SYSKEYDOWN. Ctrl together with Alt, which is also how AltGr can appear, stays an ordinary
    // key.
    bool ctrl = IsKeyHeld(VK_CONTROL);
    bool sys = (IsKeyHeld(VK_MENU) && !ctrl) || vk == VK_F10;
    LParam data = KeyData(*info, false, wasDown);
    PostMessage(window, sys ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, data);
    if (!sys && !ctrl && TypesControlCharacter(vk)) {
        PostMessage(window, WM_CHAR, vk, data);
    }
}

void InputTranslator::OnKeyUp(WindowHandle window, const SDL_KeyboardEvent& key)
{
    const KeyInfo* info = FindKey(key.keysym.scancode);
    if (info == nullptr) {
        return;
    }
    uint8_t& held = m_heldVk[key.keysym.scancode];
    // Reports the code given at the press, so a layout change while the key is down cannot make
    // the release name another key. The lookup serves only a release whose press was not recorded.
    uint32_t vk = held != 0 ? held : VirtualKeyFor(key.keysym, *info);
    // Cleared before the window test, so a release that arrives without a window does not leave
    // the key held.
    held = 0;
    if (window == WindowHandle::None) {
        return;
    }
    // Alt's own release needs the last test, because its held entry has just been cleared.
    bool sys = (IsKeyHeld(VK_MENU) && !IsKeyHeld(VK_CONTROL)) || vk == VK_F10 || vk == VK_MENU;
    PostMessage(window, sys ? WM_SYSKEYUP : WM_KEYUP, vk, KeyData(*info, true, true));
}

LParam InputTranslator::KeyData(const KeyInfo& info, bool released, bool wasDown) const
{
    // The low word is a repeat count of 1 and the scan code starts at bit 16: a first press of A
    // (scan 0x1E) without Alt gives 0x001E0001.
    uint32_t data = 1u | (static_cast<uint32_t>(info.scan) << 16);
    data |= info.extended ? KEYDATA_EXTENDED : 0;
    data |= IsKeyHeld(VK_MENU) ? KEYDATA_ALT : 0;
    data |= wasDown ? KEYDATA_PREVIOUS_DOWN : 0;
    data |= released ? KEYDATA_RELEASED : 0;
    return static_cast<LParam>(data);
}

void InputTranslator::OnText(WindowHandle window, const char* text)
{
    // One message per UTF-16 unit: a character beyond the first plane arrives
    // as its two surrogates, high first.
    for (char16_t unit : Utf8ToUtf16(text)) {
        PostMessage(window, WM_CHAR, unit, 1);
    }
}

void InputTranslator::OnMotion(WindowHandle window, const SDL_MouseMotionEvent& motion)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr) {
        return;
    }
    // Comes before the hit test, because ScreenPointer reads the position stored here.
    NotePointer(window, motion.x, motion.y);
    // While captured the pointer may be anywhere; the system asks no hit test then.
    if (GetCapture() != window) {
        PostMessage(window, WM_NCHITTEST, 0, ScreenPointer(window, *native));
    }
    PostMessage(window, WM_MOUSEMOVE, MouseKeyFlags(), MakePointLParam(motion.x, motion.y));
}

void InputTranslator::OnButton(WindowHandle window, const SDL_MouseButtonEvent& button)
{
    const ButtonInfo* info = FindButton(button.button);
    if (info == nullptr || !IsWindow(window)) {
        return;
    }
    // A second click of a double click is another press, like every press.
    bool down = button.type == SDL_MOUSEBUTTONDOWN;
    // Changed before MouseKeyFlags runs, so a press message carries its own button's flag and a
    // release message does not.
    m_buttons = down ? (m_buttons | info->flag) : (m_buttons & ~info->flag);
    NotePointer(window, button.x, button.y);
    PostMessage(window, down ? info->downMessage : info->upMessage, MouseKeyFlags(),
                MakePointLParam(button.x, button.y));
}

void InputTranslator::OnWheel(WindowHandle window, const SDL_MouseWheelEvent& wheel)
{
    NativeWindow* native = FindNativeWindow(window);
    // A flipped wheel reports the opposite sign, and negating it restores the usual direction.
    int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (native == nullptr || notches == 0) {
        return;
    }
    // The distance has to fit the signed high word of wParam; the low word holds the key and
    // button flags.
    int delta = std::clamp(notches * WHEEL_DELTA, -32768, 32767);
    WParam wParam = (static_cast<WParam>(delta) << 16) | MouseKeyFlags();
    PostMessage(window, WM_MOUSEWHEEL, wParam, ScreenPointer(window, *native));
}

void InputTranslator::OnPointerLeft(WindowHandle window)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr) {
        return;
    }
    // While captured the window still owns the pointer, so the leave is only noted here.
    // PostPointerLeft sends it later, unless the pointer enters again first.
    if (GetCapture() == window) {
        native->leavePending = true;
        return;
    }
    PostPointerLeft(window);
}

// m_buttons already holds MK_ bits, so only Shift and Ctrl need adding.
WParam InputTranslator::MouseKeyFlags() const
{
    WParam flags = m_buttons;
    flags |= IsKeyHeld(VK_SHIFT) ? MK_SHIFT : 0;
    flags |= IsKeyHeld(VK_CONTROL) ? MK_CONTROL : 0;
    return flags;
}

void PostPointerLeft(WindowHandle window)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr) {
        return;
    }
    // Cleared first, so a leave that was put off is not still marked as pending once its messages
    // are queued.
    native->leavePending = false;
    PostMessage(window, WM_NCMOUSEMOVE, static_cast<WParam>(HTNOWHERE),
                ScreenPointer(window, *native));
    PostMessage(window, WM_MOUSELEAVE, 0, 0);
}

} // namespace platform
