/*
 * Takes the application frame down after a run and leaves its globals ready for another start.
 * appDone warns about subsystems still running, saves the placement, frees the window and its
 * resources, shuts down the services and only then drops the lock and resets the state that the
 * earlier steps read.
 */
#include "engine/app/App.h"

#include "engine/app/AppFps.h"
#include "engine/app/AppJoystick.h"
#include "engine/app/AppMessages.h"
#include "engine/app/AppState.h"
#include "engine/app/AppTouch.h"
#include "engine/app/DebugWords.h"
#include "engine/config/Config.h"
#include "engine/config/Ini.h"
#include "engine/graphics/Graphics.h"
#include "engine/sound/Sound.h"
#include "engine/text/Singleton.h"
#include "platform/window/Window.h"

namespace {

void WarnAboutRunningSubsystems()
{
    if (sndIsInited()) {
        appWarning("Program inited sound with sndInit()",
                   "Program must deinited sound with sndDone()", 0);
    }
    if (grIsInitialised()) {
        appWarning("Program inited graphics with grInit()",
                   "Program must deinited graphics with grDone()", 0);
    }
}

void SavePlacement()
{
    // The position is the one OnDestroy stored while the window still existed.
    appConfigSetInt("main", "FullScreen", gAppState.fullScreen, true);
    appConfigSetInt("main", "x", gAppState.x, true);
    appConfigSetInt("main", "y", gAppState.y, true);
    appConfigSetInt("main", "xs", gAppState.xs, true);
    appConfigSetInt("main", "ys", gAppState.ys, true);
}

// After a normal exit the window is already gone.
void DestroyWindowAndResources()
{
    if (platform::IsWindow(gAppState.window)) {
        platform::DestroyWindow(gAppState.window);
    }
    // The handles are cleared once freed, so nothing later in the shutdown can use or free them
    // again.
    gAppState.window = platform::WindowHandle::None;
    platform::DestroyCursor(gAppState.cursor);
    platform::DestroyIcon(gAppState.bigIcon);
    platform::DestroyIcon(gAppState.smallIcon);
    gAppState.cursor = platform::CursorHandle::None;
    gAppState.bigIcon = platform::IconHandle::None;
    gAppState.smallIcon = platform::IconHandle::None;
}

void appShutdown()
{
    IniCloseAll();
    appDestroySingletons();
    appTimerDone();
    // Closes whatever the steps since the first call may have opened again.
    IniCloseAll();
}

// Everything back to its start values, so the engine can start again.
void ResetFrameState()
{
    gAppState = AppState{};
    gJoystick = JoystickState{};
    gFpsCounter = FpsCounter{};
    gTouches.Clear();
    gDebugWords.Clear();
}

} // namespace

void appDone()
{
    // An id below 0 makes appJoystickPoll return at once, so no more keys go to the window.
    gJoystick.id = -1;
    WarnAboutRunningSubsystems();
    // An empty title means that no window was created, so there is no placement to save.
    if (!gAppState.title.empty()) {
        SavePlacement();
        DestroyWindowAndResources();
    }
    appShutdown();
    // Released after the settings are written, so a new instance cannot start while this one is
    // still saving.
    gAppState.mutex.reset();
    ResetFrameState();
}
