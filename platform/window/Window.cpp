/*
 * Implements the desktop-style window calls on top of SDL. Calls that act on a window look its
 * NativeWindow up in the shared table by handle and give up when it is gone, so a stale handle
 * does no harm there. CreateWindow fills the table and DestroyWindow empties it, while focus and
 * mouse capture are two handles kept here for the whole program. Some calls send messages to the
 * window procedure before they return, and that procedure may call back into these functions, so
 * state is updated before the message goes out.
 */
#include "platform/window/Window.h"

#include "platform/window/Display.h"
#include "platform/window/InputTranslator.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/NativeWindow.h"
#include "platform/window/Utf16.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>

namespace platform {
namespace {

// Changed only through SetFocusWindow, and cleared when the focused window is destroyed.
WindowHandle g_focus = WindowHandle::None;
WindowHandle g_capture = WindowHandle::None;

SDL_Window* CreateSdlWindow(const std::string& title, uint32_t style, int x, int y, int width,
                            int height)
{
    // Starts hidden whatever the style says; CreateWindow shows the window once it has a handle.
    uint32_t flags = SDL_WINDOW_HIDDEN;
    flags |= (style & WS_CAPTION) == 0 ? SDL_WINDOW_BORDERLESS : 0;
    flags |= (style & WS_MAXIMIZEBOX) != 0 ? SDL_WINDOW_RESIZABLE : 0;
    SDL_Window* sdl =
        SDL_CreateWindow(title.c_str(), x, y, width, height, flags | SDL_WINDOW_OPENGL);
    if (sdl == nullptr) {
        // Without OpenGL the window and its messages still work; drawing reports its own error.
        sdl = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
    }
    return sdl;
}

} // namespace

WindowHandle CreateWindow(std::u16string_view className, std::u16string_view title, uint32_t style,
                          int x, int y, int width, int height, WindowProc proc)
{
    if (!EnsureVideo()) {
        return WindowHandle::None;
    }
    SDL_Window* sdl = CreateSdlWindow(Utf16ToUtf8(title), style, x, y, width, height);
    if (sdl == nullptr) {
        std::fprintf(stderr, "window creation failed: %s\n", SDL_GetError());
        return WindowHandle::None;
    }
    // The table takes the window over here, and ShowWindow below can find it only after this.
    WindowHandle handle = WindowTable().Add(std::make_unique<NativeWindow>(
        sdl, std::u16string(className), std::u16string(title), style, proc));
    // SDL reports typed characters as text events only while text input is on.
    SDL_StartTextInput();
    if ((style & WS_VISIBLE) != 0) {
        ShowWindow(handle, SW_SHOW);
    }
    return handle;
}

bool DestroyWindow(WindowHandle window)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr || native->destroying) {
        return false;
    }
    // Set before the message, so a DestroyWindow call made by the WM_DESTROY handler returns false
    // instead of destroying twice.
    native->destroying = true;
    SendMessage(window, WM_DESTROY, 0, 0);
    // The capture ends without WM_CAPTURECHANGED here, unlike in ReleaseCapture, as the window has
    // already had its WM_DESTROY.
    if (g_capture == window) {
        g_capture = WindowHandle::None;
        SDL_CaptureMouse(SDL_FALSE);
    }
    if (g_focus == window) {
        g_focus = WindowHandle::None;
    }
    // Comes after WM_DESTROY, so messages and timers its handler added for this window are dropped
    // as well.
    MessageQueue::Instance().RemoveWindow(window);
    WindowTable().Remove(window);
    return true;
}

bool IsWindow(WindowHandle window)
{
    return FindNativeWindow(window) != nullptr;
}

// Both texts must match exactly; without a title the class name alone decides.
WindowHandle FindWindow(std::u16string_view className, std::optional<std::u16string_view> title)
{
    return WindowTable().FindIf([&](const NativeWindow& w) {
        return w.ClassName() == className && (!title || w.Title() == *title);
    });
}

std::u16string GetClassName(WindowHandle window)
{
    NativeWindow* native = FindNativeWindow(window);
    return native != nullptr ? native->ClassName() : std::u16string();
}

bool SetWindowText(WindowHandle window, std::u16string_view title)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr) {
        return false;
    }
    native->SetTitle(std::u16string(title));
    return true;
}

bool ShowWindow(WindowHandle window, int command)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr) {
        return false;
    }
    SDL_Window* sdl = native->Sdl();
    // Read before anything changes, since the result is the earlier visibility. An unknown handle
    // gives false too, just like a hidden window.
    bool wasVisible = (SDL_GetWindowFlags(sdl) & SDL_WINDOW_SHOWN) != 0;
    if (command == SW_HIDE) {
        SDL_HideWindow(sdl);
        return wasVisible;
    }
    SDL_ShowWindow(sdl);
    switch (command) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        SDL_MinimizeWindow(sdl);
        break;
    case SW_SHOWMAXIMIZED:
        SDL_MaximizeWindow(sdl);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        SDL_RestoreWindow(sdl);
        break;
    // The remaining commands, such as SW_SHOW, need no more than the plain show above.
    default:
        break;
    }
    return wasVisible;
}

bool SetForegroundWindow(WindowHandle window)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr) {
        return false;
    }
    SDL_RaiseWindow(native->Sdl());
    return true;
}

WindowHandle GetFocus()
{
    return g_focus;
}

void SetFocusWindow(WindowHandle window)
{
    g_focus = window;
}

uint32_t GetWindowStyle(WindowHandle window)
{
    NativeWindow* native = FindNativeWindow(window);
    return native != nullptr ? native->Style() : 0;
}

bool SetWindowStyle(WindowHandle window, uint32_t style)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr) {
        return false;
    }
    native->SetStyle(style);
    return true;
}

void AdjustWindowRect(Rect& rect, uint32_t style) {}

bool MoveWindow(WindowHandle window, int x, int y, int width, int height)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr) {
        return false;
    }
    SDL_Window* sdl = native->Sdl();
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    bool borderless = (native->Style() & WS_CAPTION) == 0;
    // All four values must match: on a 1920x1080 display at 0,0 a borderless 1920x1079 window
    // stays an ordinary one.
    bool coversDisplay =
        borderless && x == display.x && y == display.y && width == display.w && height == display.h;
    bool fullScreen = (SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // Full screen is left before the move and entered after it, so position and size are set on an
    // ordinary window. When it already covers the display in full screen, neither switch happens.
    if (fullScreen && !coversDisplay) {
        SDL_SetWindowFullscreen(sdl, 0);
    }
    SDL_SetWindowPosition(sdl, x, y);
    SDL_SetWindowSize(sdl, width, height);
    if (coversDisplay && !fullScreen) {
        SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    return true;
}

bool SetWindowTopmost(WindowHandle window, bool topmost)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr) {
        return false;
    }
    SDL_SetWindowAlwaysOnTop(native->Sdl(), topmost ? SDL_TRUE : SDL_FALSE);
    return true;
}

bool GetWindowRect(WindowHandle window, Rect& rect)
{
    NativeWindow* native = FindNativeWindow(window);
    if (native == nullptr) {
        return false;
    }
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(native->Sdl(), &x, &y);
    SDL_GetWindowSize(native->Sdl(), &w, &h);
    // Right and bottom lie just past the last pixel: x = 100 with w = 800 gives right = 900.
    rect = {x, y, x + w, y + h};
    return true;
}

bool GetClientRect(WindowHandle window, Rect& rect)
{
    Rect outer;
    if (!GetWindowRect(window, outer)) {
        return false;
    }
    // Same size moved to the origin, so right and bottom are the width and height.
    rect = {0, 0, outer.right - outer.left, outer.bottom - outer.top};
    return true;
}

bool ScreenToClient(WindowHandle window, Point& point)
{
    Rect outer;
    if (!GetWindowRect(window, outer)) {
        return false;
    }
    // With the window at 100,50 the screen point 130,70 becomes 30,20. The point is left alone
    // when the handle is unknown.
    point.x -= outer.left;
    point.y -= outer.top;
    return true;
}

WindowHandle SetCapture(WindowHandle window)
{
    WindowHandle previous = g_capture;
    // An unknown window, or the one that already has the capture, changes nothing and sends no
    // message.
    if (!IsWindow(window) || previous == window) {
        return previous;
    }
    // Stored before the message, so a handler that calls GetCapture already sees the new owner.
    // The old owner gets the new handle in lParam.
    g_capture = window;
    SDL_CaptureMouse(SDL_TRUE);
    SendMessage(previous, WM_CAPTURECHANGED, 0, static_cast<LParam>(window));
    return previous;
}

bool ReleaseCapture()
{
    WindowHandle previous = g_capture;
    if (previous == WindowHandle::None) {
        return true;
    }
    g_capture = WindowHandle::None;
    SDL_CaptureMouse(SDL_FALSE);
    SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    // Looked up only after the message, because its handler may have destroyed the window. A leave
    // held back during the capture is now posted.
    NativeWindow* native = FindNativeWindow(previous);
    if (native != nullptr && native->leavePending) {
        PostPointerLeft(previous);
    }
    return true;
}

WindowHandle GetCapture()
{
    return g_capture;
}

bool IsKeyHeld(uint32_t vk)
{
    return InputTranslator::Instance().IsKeyHeld(vk);
}

SDL_Window* GetSdlWindow(WindowHandle window)
{
    NativeWindow* native = FindNativeWindow(window);
    return native != nullptr ? native->Sdl() : nullptr;
}

} // namespace platform
