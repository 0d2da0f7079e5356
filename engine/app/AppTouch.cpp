/*
 * Keeps the list of current touches and reports each change to the game, either from real
 * positions or simulated from the mouse. A touch must go down before its moves and its release
 * count. The primary touch also plays the left mouse button, so a game that knows only the mouse
 * still works with it.
 */
#include "engine/app/AppTouch.h"

#include "engine/app/AppInput.h"
#include "engine/app/AppState.h"
#include "engine/graphics/Graphics.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"

TouchList gTouches;

namespace {

constexpr uint32_t kNoKey = 0;
constexpr uint32_t kTouchKeys[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};

void Touch(uint32_t message, uint32_t key, int x, int y)
{
    switch (message) {
    case platform::WM_LBUTTONDOWN:
        appOnTouchDown(key, x, y);
        break;
    case platform::WM_LBUTTONUP:
        appOnTouchUp(key, x, y);
        break;
    case platform::WM_MOUSEMOVE:
        appOnTouchMove(key, x, y);
        break;
    default:
        break;
    }
}

} // namespace

void appSimulateTouches(uint32_t message, int32_t lParam)
{
    if (gAppState.simulateMultitouch == 0) {
        return;
    }
    platform::Point point;
    grScreenToVirtual(point, {platform::PointLParamX(lParam), platform::PointLParamY(lParam)},
                      true);
    // Mode 1 makes one touch from the left button. Any other nonzero mode sends the same event for
    // every digit held, so holding 1 and 2 moves two touches together.
    if (gAppState.simulateMultitouch == 1) {
        Touch(message, kNoKey, point.x, point.y);
        return;
    }
    for (uint32_t key : kTouchKeys) {
        if (platform::IsKeyHeld(key)) {
            Touch(message, key, point.x, point.y);
        }
    }
}

void appOnTouchDown(uint32_t key, int x, int y)
{
    TouchList::Touch& touch = gTouches.FindOrAdd(key);
    touch.x = x;
    touch.y = y;
    int32_t position = platform::MakePointLParam(x, y);
    if (touch.primary) {
        // The move goes first, so the game's pointer is already in place when the press arrives.
        appPostInputEvent(platform::WM_MOUSEMOVE, platform::VK_LBUTTON, position);
        appPostInputEvent(platform::WM_KEYDOWN, platform::VK_LBUTTON, position);
    }
    appPollGameInput(kAppTouchDown, static_cast<uint32_t>(touch.id), position);
}

void appOnTouchUp(uint32_t key, int x, int y)
{
    TouchList::Touch* touch = gTouches.Find(key);
    // A release with no matching touch is ignored, as when a digit was first pressed after the
    // button went down.
    if (touch == nullptr) {
        return;
    }
    // Copied because the entry is gone after Remove, while its id and primary flag are still
    // needed.
    TouchList::Touch removed = *touch;
    gTouches.Remove(key);
    int32_t position = platform::MakePointLParam(x, y);
    if (removed.primary) {
        appPostInputEvent(platform::WM_KEYUP, platform::VK_LBUTTON, position);
    }
    appPollGameInput(kAppTouchUp, static_cast<uint32_t>(removed.id), position);
}

void appOnTouchMove(uint32_t key, int x, int y)
{
    TouchList::Touch* touch = gTouches.Find(key);
    // Plain mouse moves with no touch down end here.
    if (touch == nullptr) {
        return;
    }
    touch->x = x;
    touch->y = y;
    int32_t position = platform::MakePointLParam(x, y);
    if (touch->primary) {
        appPostInputEvent(platform::WM_MOUSEMOVE, platform::VK_LBUTTON, position);
    }
    appPollGameInput(kAppTouchMove, static_cast<uint32_t>(touch->id), position);
}
