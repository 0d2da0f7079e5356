#pragma once

#include "platform/window/Messages.h"

#include <cstdint>

// Posting, sending and taking messages, and window timers (main thread only).
namespace platform {

// Queues a message for the window; false when the window is gone.
bool PostMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);
// Calls the window's procedure at once and returns its result (0 when gone).
LResult SendMessage(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);
// Queues WM_QUIT (no window; wParam the exit code).
void PostQuitMessage(int exitCode);

// Takes (or only looks at) the next message; false when none waits.
bool PeekMessage(Msg& msg, bool remove);
// Waits for the next message; false when it is WM_QUIT.
bool GetMessage(Msg& msg);
// Blocks until a message waits.
void WaitMessage();
LResult DispatchMessage(const Msg& msg);

// What a window does with a message its procedure does not handle: WM_CLOSE
// destroys the window, WM_NCHITTEST tells whether the screen point is over the
// client area, WM_RAISE_REQUEST restores and raises the window.
LResult DefWindowProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam);

// WM_TIMER with wParam `id` every `periodMs` of platform::TickCount, from the
// message pump. Setting an id again restarts it. Returns the id (0 when the
// window is gone).
uint32_t SetTimer(WindowHandle window, uint32_t id, uint32_t periodMs);
bool KillTimer(WindowHandle window, uint32_t id);

} // namespace platform
