#pragma once

#include "platform/window/Messages.h"

// The engine window's procedure: keeps the active state, hands input to the
// game's message callback, runs the debug words and the touch simulation,
// and keeps the display awake in full screen.
platform::LResult appWndProc(platform::WindowHandle window, uint32_t message,
                             platform::WParam wParam, platform::LParam lParam);

// Timer that keeps the display awake, and its period.
constexpr uint32_t kAppAwakeTimer = 1001;
constexpr uint32_t kAppAwakePeriodMs = 50000;
