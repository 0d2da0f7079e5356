/*
 * Turns window messages into calls on the game, its current screen and its focused object.
 * OnWindowMessage sorts them by kind; mouse buttons arrive as key messages and split off in
 * OnPress. Held buttons and the last tap live in gInput, key states in gKeyStates, and these are
 * updated even while a transition keeps the screen and the focus from being called. Pointer moves
 * depend on the held flags that earlier button messages set.
 */
#include "framework/main/GameInput.h"

#include "engine/app/App.h"
#include "engine/app/AppInput.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/main/TypedWords.h"
#include "framework/main/VideoMode.h"
#include "objects/GameObject.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

#include <algorithm>

InputState gInput;
uint8_t gKeyStates[kKeyCount] = {};
FloatPoint gPointerPosition = kNoPointer;

namespace {

constexpr float kDoubleTapMs = 500.0f;
constexpr int32_t kLeftTouch = 0;
constexpr int32_t kRightTouch = -1;
constexpr int kWheelStep = 120;
// Bit 29 of a key message's lParam is set while Alt is down.
constexpr int32_t kAltFlag = 1 << 29;
constexpr uint32_t kLastTypedCode = 128;

// Both readiness tests fail while a screen transition runs.
bool Transition()
{
    return gGame->fade >= 0.0f;
}

Game::GameScreen* ReadyScreen()
{
    if (Transition()) {
        return nullptr;
    }
    return static_cast<Game::GameScreen*>(static_cast<__BaseClass__*>(gGame->currentScreen.Get()));
}

Game::GameObject* ReadyFocus()
{
    if (Transition()) {
        return nullptr;
    }
    return static_cast<Game::GameObject*>(static_cast<__BaseClass__*>(gGame->focus.Get()));
}

struct Press {
    FloatPoint point;
    int32_t x = 0;
    int32_t y = 0;
};

// lParam packs x and y as signed 16-bit values; x moves onto the 1024-wide
// virtual screen, negative on the left bar.
Press PositionOf(int32_t lParam)
{
    Press press;
    // The cast restores the sign: a low word of 0xFFF6 becomes -10, not 65526.
    press.x = static_cast<int16_t>(lParam & 0xFFFF);
    press.y = static_cast<int16_t>((static_cast<uint32_t>(lParam) >> 16) & 0xFFFF);
    if (gWidescreen) {
        press.x -= gWidescreenOffset;
    }
    press.point = {static_cast<float>(press.x), static_cast<float>(press.y)};
    return press;
}

// Every press becomes the last tap, double tap or not.
bool TakeTap(const Press& press, int32_t id)
{
    const float now = appGetTime();
    // Button and position must match exactly. With taps at 0, 300 and 600 ms on one spot, the
    // second and the third both count as double, each measured from the one before.
    const bool twice = now - gInput.lastTapTime < kDoubleTapMs && id == gInput.lastTapId &&
                       press.x == gInput.lastTapX && press.y == gInput.lastTapY;
    gInput.lastTapTime = now;
    gInput.lastTapId = id;
    gInput.lastTapX = press.x;
    gInput.lastTapY = press.y;
    return twice;
}

// The held flag changes before the screen is looked up, so a release during a transition still
// ends the drag although no screen hears of it.
void OnButton(bool down, int32_t id, const Press& press)
{
    (id == kLeftTouch ? gInput.leftHeld : gInput.rightHeld) = down;
    if (!down) {
        if (Game::GameScreen* screen = ReadyScreen()) {
            screen->OnTouchUp(press.point, id);
        }
        return;
    }
    // Taken before the screen is tested, so a press during a transition can still be the first
    // half of a double tap.
    const bool twice = TakeTap(press, id);
    if (Game::GameScreen* screen = ReadyScreen()) {
        screen->OnTouchDown(press.point, id);
    }
    if (twice) {
        // Looked up again, because OnTouchDown may have started a transition or changed the
        // current screen.
        if (Game::GameScreen* screen = ReadyScreen()) {
            screen->OnDoubleTap(press.point, id);
        }
    }
}

void OnPress(uint32_t message, uint32_t wParam, int32_t lParam)
{
    const bool down = message == platform::WM_KEYDOWN;
    // For the two buttons lParam holds a position, not key flags, so they must not reach OnKeyDown
    // or OnKeyUp.
    if (wParam == platform::VK_LBUTTON || wParam == platform::VK_RBUTTON) {
        OnButton(down, wParam == platform::VK_LBUTTON ? kLeftTouch : kRightTouch,
                 PositionOf(lParam));
    } else if (down) {
        OnKeyDown(wParam, lParam);
    } else {
        OnKeyUp(wParam, lParam);
    }
}

void OnPointerMove(int32_t lParam)
{
    const FloatPoint point = PositionOf(lParam).point;
    // With no button held the move is a hover and updates gPointerPosition; a drag leaves that
    // position as it was.
    if (!gInput.leftHeld && !gInput.rightHeld) {
        OnPointerHover(point);
        return;
    }
    if (gInput.leftHeld) {
        if (Game::GameScreen* screen = ReadyScreen()) {
            screen->OnTouchMove(point, kLeftTouch);
        }
    }
    // Not an else: with both buttons held, one move is reported twice, once for each touch id.
    if (gInput.rightHeld) {
        if (Game::GameScreen* screen = ReadyScreen()) {
            screen->OnTouchMove(point, kRightTouch);
        }
    }
}

void OnWheel(uint32_t wParam)
{
    // The high word is signed: 0xFF88 gives -120, a turn of one notch backwards.
    const int delta = static_cast<int16_t>(wParam >> 16);
    if (Game::GameScreen* screen = ReadyScreen()) {
        // Whole notches only, as the integer division drops the rest: 240 gives 2, while 60 gives
        // 0 and is still passed on.
        screen->OnWheel(static_cast<float>(delta / kWheelStep));
    }
}

void OnChar(uint32_t wParam, int32_t lParam)
{
    if (Game::GameObject* focus = ReadyFocus()) {
        focus->OnChar(static_cast<int32_t>(wParam), lParam);
    }
    const uint32_t code = wParam & 0xFFFF;
    // The focus gets every character, but typed words see only codes up to and including 128.
    if (code <= kLastTypedCode) {
        OnCharTyped(static_cast<char16_t>(code));
    }
}

void OnNotification(uint32_t code)
{
    // Maximising can only enter full screen; when already there, nothing is toggled.
    if (code == kAppNotifyMaximised && !gVideoMode.fullScreen) {
        SetFullscreen(true);
    }
}

} // namespace

int OnWindowMessage(uint32_t message, uint32_t wParam, int32_t lParam)
{
    switch (message) {
    case platform::WM_NULL:
        OnNotification(wParam);
        break;
    case platform::WM_KEYDOWN:
    case platform::WM_KEYUP:
        OnPress(message, wParam, lParam);
        break;
    case platform::WM_CHAR:
        OnChar(wParam, lParam);
        break;
    case platform::WM_MOUSEMOVE:
        OnPointerMove(lParam);
        break;
    case platform::WM_MOUSEWHEEL:
        OnWheel(wParam);
        break;
    default:
        break;
    }
    return 0;
}

void OnKeyDown(uint32_t key, int32_t lParam)
{
    // Larger codes have no entry in the array but are still handled below.
    if (key < kKeyCount) {
        gKeyStates[key] = 1;
    }
    if (key == platform::VK_RETURN && (lParam & kAltFlag) != 0) {
        SetFullscreen(!gVideoMode.fullScreen);
    }
    // Goes to the game even during a transition, unlike the key release, which needs a ready
    // focus. Alt+Enter is passed on too, after the mode switch.
    gGame->OnKeyDown(static_cast<int32_t>(key), lParam);
}

void OnKeyUp(uint32_t key, int32_t lParam)
{
    if (key < kKeyCount) {
        gKeyStates[key] = 0;
    }
    if (Game::GameObject* focus = ReadyFocus()) {
        focus->OnKeyUp(static_cast<int32_t>(key), lParam);
    }
}

void OnPointerHover(const FloatPoint& point)
{
    // Stored before the screen test, so the position stays current through a transition.
    gPointerPosition = point;
    if (Game::GameScreen* screen = ReadyScreen()) {
        screen->OnMouseMove(point);
    }
}

void ClearKeyStates()
{
    // Marks keys as up without calling OnKeyUp; the held buttons in gInput keep their state.
    std::fill(std::begin(gKeyStates), std::end(gKeyStates), uint8_t{0});
}
