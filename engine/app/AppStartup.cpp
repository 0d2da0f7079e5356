/*
 * Brings the engine up to the point where the game can initialise: services, configuration, then
 * the window with its icons, timer, cursor and joystick. Settings are read into gAppState before
 * the window is made from them. The game's name in game.ini decides whether there is a window at
 * all, and a window already open under the same class and title ends the start early.
 */
#include "engine/app/App.h"

#include "engine/app/AppFps.h"
#include "engine/app/AppJoystick.h"
#include "engine/app/AppState.h"
#include "engine/app/AppWndProc.h"
#include "engine/config/Config.h"
#include "engine/config/CrashHandler.h"
#include "engine/config/Ini.h"
#include "engine/config/Log.h"
#include "engine/files/ResourcePack.h"
#include "engine/files/cFileManager.h"
#include "engine/fonts/cFontManager.h"
#include "engine/graphics/cResManager.h"
#include "engine/text/Localisation.h"
#include "engine/text/TextConvert.h"
#include "platform/window/Display.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"

namespace {

using namespace platform;

// There is no sizing border, so the frame cannot be dragged to another size; appWndProc also
// refuses the size and move commands.
constexpr uint32_t kWindowedStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION |
                                    WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// No caption: a borderless window, which the graphics start spreads over the desktop.
constexpr uint32_t kFullScreenStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_MINIMIZEBOX;

void appInitEngine()
{
    cLocalisation::Instance();
    cResManager::Instance();
    cFontManager::Instance();
    appTimerInit();
    appInitConfigPaths();
    // Emptied at every start, so nothing kept there survives into the next run.
    appClearFolder(appGetTempFolder().c_str());
}

// Layered settings with the current values as defaults, log and AlwaysActive
// from game.ini's [main] alone; a position off the primary screen centres the
// window on it.
void ReadPlacement()
{
    gAppState.xs = appConfigGetInt("main", "xs", gAppState.xs);
    gAppState.ys = appConfigGetInt("main", "ys", gAppState.ys);
    gAppState.x = appConfigGetInt("main", "x", gAppState.x);
    gAppState.y = appConfigGetInt("main", "y", gAppState.y);
    gAppState.fullScreen = appConfigGetInt("main", "FullScreen", gAppState.fullScreen);
    LogSetEnabled(IniGetInt("game.ini", "main", "log", 0) != 0);
    gAppState.alwaysActive = IniGetInt("game.ini", "main", "AlwaysActive", gAppState.alwaysActive);
    ScreenMode screen = GetScreenSize();
    // The default of -1 fails this test, so a first start is centred: 640 by 480 on a 1920 by 1080
    // screen lands at 640, 300.
    if (gAppState.x < 0 || gAppState.x >= screen.width) {
        gAppState.x = (screen.width - gAppState.xs) / 2;
    }
    if (gAppState.y < 0 || gAppState.y >= screen.height) {
        gAppState.y = (screen.height - gAppState.ys) / 2;
    }
}

// A window of this class and title already open comes forward instead.
bool RaiseExistingWindow(const std::u16string& className)
{
    WindowHandle existing = FindWindow(className, gAppState.title);
    if (existing == WindowHandle::None) {
        return false;
    }
    ShowWindow(existing, SW_RESTORE);
    SetForegroundWindow(existing);
    return true;
}

void CreateEngineWindow(const std::u16string& className)
{
    uint32_t style = gAppState.fullScreen != 0 ? kFullScreenStyle : kWindowedStyle;
    // xs and ys are the size of the client area. The rectangle grows by the frame and caption, and
    // the window is created with that outer size so that the drawing area keeps the configured
    // one.
    Rect outer{0, 0, gAppState.xs, gAppState.ys};
    AdjustWindowRect(outer, style | WS_VISIBLE);
    // x and y place the outer corner, which is also what OnDestroy stores, so a saved position
    // comes back without drifting by the frame's width.
    gAppState.window =
        CreateWindow(className, gAppState.title, style, gAppState.x, gAppState.y,
                     outer.right - outer.left, outer.bottom - outer.top, &appWndProc);
    if (gAppState.window == WindowHandle::None) {
        return;
    }
    // Icons set before the window existed were only stored, so they are applied here.
    SetWindowIcon(gAppState.window, gAppState.bigIcon, ICON_BIG);
    SetWindowIcon(gAppState.window, gAppState.smallIcon, ICON_SMALL);
    SetTimer(gAppState.window, kAppAwakeTimer, kAppAwakePeriodMs);
    gAppState.cursor = LoadStandardCursor();
    SetCursor(gAppState.cursor);
    appJoystickInit(gAppState.window);
}

} // namespace

int appCreateWindow(AppMessageCallback onMessage)
{
    // Stored before the window exists, but CallGame does not use it until the main loop runs.
    gAppState.messageCallback = onMessage;
    cFileManager::Instance();
    appReadLogVerbosity();
    appInitEngine();
    appInitResourcePack();
    appInstallCrashHandler("dump", "", "0.0");
    // The bare name goes through the search paths, so a localised game.ini wins.
    gAppState.title = NarrowToWide(IniGetString("game.ini", "main", "name", "").c_str());
    // Without a name the start still returns 0, but appMessageLoop then ends at once and appDone
    // skips the window steps.
    if (!gAppState.title.empty()) {
        ReadPlacement();
        std::u16string className =
            gAppState.identifier.empty() ? gAppState.title : gAppState.identifier;
        // The result 1 makes appMain leave without running the game or appDone.
        if (RaiseExistingWindow(className)) {
            return 1;
        }
        CreateEngineWindow(className);
    }
    gAppState.simulateMultitouch = appConfigGetInt("engine", "SimulateMultitouch", 0);
    appSetShowFps(appConfigGetBool("engine", "ShowFPS", false));
    appChooseLanguage();
    return 0;
}
