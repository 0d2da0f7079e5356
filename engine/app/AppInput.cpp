/*
 * Passes input and notifications to the game's message callback. Every route ends in CallGame, and
 * mouse positions are first turned into virtual points packed into lParam.
 */
#include "engine/app/AppInput.h"

#include "engine/app/AppState.h"
#include "engine/graphics/Graphics.h"
#include "platform/window/Messages.h"

namespace {

int CallGame(uint32_t message, uint32_t wParam, int32_t lParam)
{
    // Messages that come before the loop runs, or without a callback, are dropped and not queued,
    // so the game must not count on hearing of changes made during its init.
    if (!gAppState.loopRunning || gAppState.messageCallback == nullptr) {
        return 0;
    }
    return gAppState.messageCallback(message, wParam, lParam);
}

int32_t VirtualPoint(int x, int y)
{
    platform::Point point;
    grScreenToVirtual(point, {x, y}, true);
    return platform::MakePointLParam(point.x, point.y);
}

} // namespace

void appPostInputEvent(uint32_t message, uint32_t wParam, int32_t lParam)
{
    CallGame(message, wParam, lParam);
}

void appPostKeyDown(uint32_t key, int32_t lParam)
{
    appPostInputEvent(platform::WM_KEYDOWN, key, lParam);
}

void appPostKeyUp(uint32_t key, int32_t lParam)
{
    appPostInputEvent(platform::WM_KEYUP, key, lParam);
}

void appPostCharEvent(uint32_t character, int32_t lParam)
{
    appPostInputEvent(platform::WM_CHAR, character, lParam);
}

int appPollGameInput(uint32_t message, uint32_t wParam, int32_t lParam)
{
    return CallGame(message, wParam, lParam);
}

int appCallGameCallback(uint32_t message, uint32_t wParam, int32_t lParam)
{
    return CallGame(message, wParam, lParam);
}

void appNotifyGame(uint32_t code, int32_t value)
{
    // Message 0 marks a notification, so the code takes the place of wParam and the value that of
    // lParam.
    appCallGameCallback(0, code, value);
}

void appOnMouseButtonDown(uint32_t button, int x, int y)
{
    appPostInputEvent(platform::WM_KEYDOWN, button, VirtualPoint(x, y));
}

void appOnMouseButtonUp(uint32_t button, int x, int y)
{
    appPostInputEvent(platform::WM_KEYUP, button, VirtualPoint(x, y));
}

void appOnMouseMove(uint32_t flags, int x, int y)
{
    appPostInputEvent(platform::WM_MOUSEMOVE, flags, VirtualPoint(x, y));
}

void appOnMouseWheel(int delta, int x, int y)
{
    // The delta travels in the high 16 bits, as in the system message: -120 becomes 0xFF880000.
    appPostInputEvent(platform::WM_MOUSEWHEEL, static_cast<uint32_t>(delta) << 16,
                      VirtualPoint(x, y));
}
