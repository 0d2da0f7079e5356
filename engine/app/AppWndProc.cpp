/*
 * Handles the engine window's messages: it keeps gAppState's activity, placement and pointer flags
 * current and turns input into calls on the game's callback. Most cases break out of the switch
 * and so still get the default handling; those that return replace it. Mouse messages may feed the
 * simulated touches as well as the ordinary button events, and destroying the window posts the
 * quit message that ends the main loop.
 */
#include "engine/app/AppWndProc.h"

#include "engine/app/AppCursor.h"
#include "engine/app/AppInput.h"
#include "engine/app/AppState.h"
#include "engine/app/AppTouch.h"
#include "engine/app/DebugWords.h"
#include "engine/graphics/Graphics.h"
#include "engine/sound/Sound.h"
#include "platform/window/Display.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"

namespace {

using namespace platform;

// One button's three messages and the virtual key that stands for it, both in key state queries
// and in what the game receives.
struct MouseButton {
    uint32_t down;
    uint32_t doubleClick;
    uint32_t up;
    uint32_t button;
};

constexpr MouseButton kButtonMessages[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP, VK_LBUTTON},
    {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP, VK_RBUTTON},
    {WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP, VK_MBUTTON},
};

// Sound pauses while the window is inactive. True when the flag changed.
bool StoreActive(int active)
{
    bool changed = active != gAppState.active;
    gAppState.active = active;
    sndPauseAll(active != 0);
    return changed;
}

void OnActivate(WParam state)
{
    int active = state == WA_ACTIVE || state == WA_CLICKACTIVE ? 1 : 0;
    bool changed = StoreActive(active);
    if (active == 0) {
        grPresent(nullptr, nullptr);
    }
    // Minimising can arrive both as an activation and as a size change. Only the first to alter
    // the flag is reported, so the game hears of it once.
    if (changed) {
        appNotifyGame(kAppNotifyActive, active);
    }
}

void OnSize(WParam state)
{
    int active = state == SIZE_MINIMIZED || state == SIZE_MAXHIDE ? 0 : 1;
    if (StoreActive(active)) {
        appNotifyGame(kAppNotifyActive, active);
    }
    if (state == SIZE_MAXIMIZED) {
        appNotifyGame(kAppNotifyMaximised, 0);
    }
}

void OnDestroy(WindowHandle window)
{
    Rect rect;
    // Read while the window still exists, for appDone to save later. A full-screen position is
    // left out so that it does not replace the windowed one.
    if (GetWindowRect(window, rect) && gAppState.fullScreen == 0) {
        gAppState.x = rect.left;
        gAppState.y = rect.top;
    }
    grOnWindowDestroy(window);
    PostQuitMessage(0);
}

void OnChar(WParam wParam, LParam lParam)
{
    gDebugWords.Push(static_cast<char>(wParam & 0xFF));
    // A character that makes RunMatchingWord succeed is kept from the game; those typed before it
    // have already been posted.
    if (!gDebugWords.RunMatchingWord()) {
        appPostCharEvent(wParam, lParam);
    }
}

void OnAwakeTimer()
{
    // Repeated at each timer tick while the game is active in full screen, and left alone
    // otherwise.
    if (gAppState.fullScreen != 0 && gAppState.active != 0) {
        SetScreenSaverEnabled(false);
    }
}

bool OutsideVirtualScreen(int x, int y)
{
    int width = 0, height = 0, bits = 0;
    bool fullScreen = false;
    grGetVideoMode(width, height, bits, fullScreen);
    // Without a video mode there is nothing to compare with, so the point counts as inside.
    if (width < 1 || height < 1) {
        return false;
    }
    Point point;
    // Not clamped, since a clamped point could never lie outside. The edge itself is inside: at
    // width 640, 640 passes and 641 does not.
    grScreenToVirtual(point, {x, y}, false);
    return point.x < 0 || point.x > width || point.y < 0 || point.y > height;
}

void OnMouseMove(WParam wParam, LParam lParam)
{
    // Pointer state and simulated touches are updated even before the loop runs; the rest is only
    // for the running game.
    appSetPointerInClient(true);
    appSimulateTouches(WM_MOUSEMOVE, lParam);
    if (!gAppState.loopRunning) {
        return;
    }
    int x = PointLParamX(lParam);
    int y = PointLParamY(lParam);
    // Dragged out of a window: the game would never see the release.
    if (gAppState.fullScreen == 0 && OutsideVirtualScreen(x, y)) {
        ReleaseCapture();
        // Each held button gets its own release, and the move itself is not posted.
        for (const MouseButton& b : kButtonMessages) {
            if (IsKeyHeld(b.button)) {
                appOnMouseButtonUp(b.button, x, y);
            }
        }
        return;
    }
    appOnMouseMove(wParam, x, y);
}

const MouseButton* FindButton(uint32_t message)
{
    for (const MouseButton& b : kButtonMessages) {
        if (message == b.down || message == b.doubleClick || message == b.up) {
            return &b;
        }
    }
    return nullptr;
}

// A double click is one more press: the game tells double taps itself.
void OnMouseButton(WindowHandle window, uint32_t message, LParam lParam)
{
    // Never null here, because appWndProc sends only messages listed in kButtonMessages. A new
    // button case there needs a row in the table too.
    const MouseButton* b = FindButton(message);
    bool left = b->button == VK_LBUTTON;
    int x = PointLParamX(lParam);
    int y = PointLParamY(lParam);
    if (message == b->up) {
        ReleaseCapture();
        if (left) {
            appSimulateTouches(WM_LBUTTONUP, lParam);
        }
        appOnMouseButtonUp(b->button, x, y);
        return;
    }
    if (message == b->down) {
        if (left) {
            appSimulateTouches(WM_LBUTTONDOWN, lParam);
        }
        // Capture keeps moves coming after the pointer leaves the window, which OnMouseMove needs
        // to notice a drag going outside.
        SetCapture(window);
    }
    appOnMouseButtonDown(b->button, x, y);
}

void OnWheel(WindowHandle window, WParam wParam, LParam lParam)
{
    Point point{PointLParamX(lParam), PointLParamY(lParam)};
    // Wheel messages carry screen coordinates, unlike the other mouse messages, so they are
    // converted first.
    ScreenToClient(window, point);
    // The cast keeps the sign: a high word of 0xFF88 gives -120.
    appOnMouseWheel(static_cast<int16_t>(wParam >> 16), point.x, point.y);
}

void OnPowerBroadcast(WParam event)
{
    if (event == PBT_APMSUSPEND) {
        appNotifyGame(kAppNotifySuspend, 0);
    } else if (event == PBT_APMRESUMEAUTOMATIC) {
        appNotifyGame(kAppNotifyResume, 0);
    }
}

} // namespace

LResult appWndProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam)
{
    switch (message) {
    case WM_DESTROY:
        OnDestroy(window);
        break;
    case WM_SIZE:
        OnSize(wParam);
        break;
    case WM_ACTIVATE:
        OnActivate(wParam);
        break;
    case WM_PAINT:
    case WM_ERASEBKGND:
        // Answered here so that the default handling does not erase what the frame has drawn.
        return 0;
    case WM_DISPLAYCHANGE:
        if (!gAppState.cursorFile.empty()) {
            appLoadCursor(gAppState.cursorFile.c_str());
        }
        break;
    case WM_NCHITTEST: {
        // The default handling finds the area under the pointer, and its answer is returned
        // directly so that it does not run twice. HTNOWHERE leaves the pointer state as it was.
        LResult hit = DefWindowProc(window, message, wParam, lParam);
        if (hit != HTNOWHERE) {
            appSetPointerInClient(hit == HTCLIENT);
        }
        return hit;
    }
    case WM_NCMOUSEMOVE:
        appSetPointerInClient(false);
        break;
    case WM_KEYDOWN:
        appPostKeyDown(wParam, lParam);
        break;
    case WM_SYSKEYDOWN:
        appPostKeyDown(wParam, lParam);
        // The game has the key already; stopping here keeps Alt alone from opening the window
        // menu. Other system keys go on to the default handling.
        if (wParam == VK_MENU) {
            return 0;
        }
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        appPostKeyUp(wParam, lParam);
        break;
    case WM_CHAR:
        OnChar(wParam, lParam);
        break;
    case WM_IME_CHAR:
        // Input method characters skip the debug words.
        appPostCharEvent(wParam, lParam);
        break;
    case WM_SYSCOMMAND:
        if (wParam == SC_SIZE || wParam == SC_MOVE || wParam == SC_MONITORPOWER) {
            // Returning without the default handling cancels the command, so the monitor is not
            // switched off.
            return 1;
        }
        break;
    case WM_TIMER:
        if (wParam == kAppAwakeTimer) {
            OnAwakeTimer();
        }
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        OnMouseButton(window, message, lParam);
        break;
    case WM_MOUSEWHEEL:
        OnWheel(window, wParam, lParam);
        break;
    case WM_POWERBROADCAST:
        OnPowerBroadcast(wParam);
        break;
    case WM_DEVICECHANGE:
        sndCreateDevice();
        break;
    default:
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}
