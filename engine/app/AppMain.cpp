#include "engine/app/App.h"

#include "engine/app/AppExit.h"
#include "engine/app/AppJoystick.h"
#include "engine/app/AppMessages.h"
#include "engine/app/AppState.h"
#include "engine/app/EventsQueue.h"
#include "engine/config/Config.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextConvert.h"
#include "platform/system/Clock.h"
#include "platform/system/Folders.h"
#include "platform/window/Display.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"

namespace {

constexpr uint32_t kInactiveSleepMs = 100;

constexpr const char* kNoDisplay =
    "No display: neither DISPLAY nor WAYLAND_DISPLAY is set and no video driver is asked for "
    "(SDL_VIDEODRIVER), so no window can be shown.";

// Dispatches every waiting message; false once the quit message comes.
bool DispatchWaitingMessages()
{
    platform::Msg msg;
    while (platform::PeekMessage(msg, true)) {
        if (msg.message == platform::WM_QUIT) {
            return false;
        }
        platform::DispatchMessage(msg);
    }
    return true;
}

void RunFrame(AppFrameCallback frame)
{
    appJoystickPoll();
    sndUpdate(false);
    appDispatchEvents();
    if (frame == nullptr || frame() == 0) {
        return;
    }
    // Closing destroys the window, whose procedure posts the quit message.
    if (platform::IsWindow(gAppState.window)) {
        platform::SendMessage(gAppState.window, platform::WM_CLOSE, 0, 0);
    } else {
        platform::PostQuitMessage(0);
    }
}

// The one way out once the engine has started, early or not: the game's
// release, then the engine's.
void EndRun(const GameCallbacks& game)
{
    if (game.done != nullptr) {
        game.done();
    }
    appDone();
}

} // namespace

int appMain(const char* identifier, const GameCallbacks& game)
{
    // The video start would fall back to a driver that shows nothing, and the
    // program would run unseen, holding the single-instance lock.
    if (!platform::HasVideoTarget()) {
        appWarning(kNoDisplay, "Error", 0);
        return 1;
    }
    if (identifier != nullptr && *identifier != '\0') {
        gAppState.identifier = NarrowToWide(identifier);
        if (appCheckSingleInstance(gAppState.identifier)) {
            return 0;
        }
    }
    if (appCreateWindow(game.onMessage) != 0) {
        // The lock listens on the message queue, which static destruction ends first.
        gAppState.mutex.reset();
        return 0;
    }
    int status = 0;
    try {
        if (game.init != nullptr) {
            game.init();
        }
        appMessageLoop(game.frame);
    } catch (const AppExit& exit) {
        status = exit.Status();
    } catch (...) {
        EndRun(game);
        throw;
    }
    EndRun(game);
    return status;
}

bool appCheckSingleInstance(std::u16string_view identifier)
{
    if (identifier.empty()) {
        return false;
    }
    appInitConfigPaths();
    gAppState.mutex =
        platform::SingleInstance::Acquire(identifier, platform::NativePath(appGetUserFolder()));
    return gAppState.mutex == nullptr;
}

void appMessageLoop(AppFrameCallback frame)
{
    gAppState.loopRunning = true;
    if (gAppState.title.empty()) {
        return;
    }
    while (DispatchWaitingMessages()) {
        if (gAppState.active == 0) {
            if (gAppState.alwaysActive == 0) {
                platform::WaitMessage();
                continue;
            }
            platform::SleepMs(kInactiveSleepMs);
        }
        RunFrame(frame);
    }
}
