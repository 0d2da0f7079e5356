#pragma once

#include "platform/system/Rect.h"
#include "platform/window/Messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Window;

// The program's windows, shaped like the desktop window calls the engine was
// written against. Positions and sizes are those of the client area: the
// window manager draws any frame outside it.
namespace platform {

struct Point {
    int x = 0;
    int y = 0;
};

// Window styles. A caption gives a framed window; without one the window is
// borderless. The maximise box lets the window manager maximise (and resize) it.
constexpr uint32_t WS_POPUP = 0x80000000u;
constexpr uint32_t WS_VISIBLE = 0x10000000u;
constexpr uint32_t WS_CLIPSIBLINGS = 0x04000000u;
constexpr uint32_t WS_CLIPCHILDREN = 0x02000000u;
constexpr uint32_t WS_CAPTION = 0x00C00000u;
constexpr uint32_t WS_SYSMENU = 0x00080000u;
constexpr uint32_t WS_MINIMIZEBOX = 0x00020000u;
constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000u;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

// Creates the window, shown only when the style has WS_VISIBLE. Every message
// for it goes to `proc`. None (with a line on standard error) on failure.
WindowHandle CreateWindow(std::u16string_view className, std::u16string_view title, uint32_t style,
                          int x, int y, int width, int height, WindowProc proc);
// Sends WM_DESTROY, then destroys the window. False for a handle that is gone.
bool DestroyWindow(WindowHandle window);
bool IsWindow(WindowHandle window);

// A window of this program with the class name (and the title, when given).
WindowHandle FindWindow(std::u16string_view className,
                        std::optional<std::u16string_view> title = std::nullopt);
std::u16string GetClassName(WindowHandle window);
bool SetWindowText(WindowHandle window, std::u16string_view title);

// Returns whether the window was visible before.
bool ShowWindow(WindowHandle window, int command);
// Raises the window and asks for the keyboard focus (activation follows as
// WM_ACTIVATE once the window manager grants it).
bool SetForegroundWindow(WindowHandle window);
// The window that has the keyboard focus, as the activation messages told.
WindowHandle GetFocus();

uint32_t GetWindowStyle(WindowHandle window);
bool SetWindowStyle(WindowHandle window, uint32_t style);
// Outer rectangle for a client rectangle: the same, since positions and sizes
// here are the client area's.
void AdjustWindowRect(Rect& rect, uint32_t style);
// A borderless window moved over the whole primary display becomes the
// desktop-sized full-screen window; any other placement leaves that state.
bool MoveWindow(WindowHandle window, int x, int y, int width, int height);
bool SetWindowTopmost(WindowHandle window, bool topmost);

bool GetWindowRect(WindowHandle window, Rect& rect);
bool GetClientRect(WindowHandle window, Rect& rect);
bool ScreenToClient(WindowHandle window, Point& point);

// Mouse capture: pointer messages keep going to the window while a button is
// held outside it. Releasing sends WM_CAPTURECHANGED to the window that had it.
WindowHandle SetCapture(WindowHandle window);
bool ReleaseCapture();
WindowHandle GetCapture();

// Whether a key or mouse button (by virtual-key code, sided modifier codes
// included) is held, as the program's own key messages told it.
bool IsKeyHeld(uint32_t vk);

// The SDL window behind a handle, for the graphics device; null when gone.
SDL_Window* GetSdlWindow(WindowHandle window);

} // namespace platform
