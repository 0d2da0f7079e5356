#pragma once

#include <memory>
#include <string>

#include "engine/app/App.h"
#include "platform/system/SingleInstance.h"
#include "platform/window/Cursor.h"
#include "platform/window/Icon.h"
#include "platform/window/Messages.h"

// The application frame's one record: the window, its placement and the
// input state the window procedure keeps. Main thread only.
struct AppState {
    std::u16string identifier; // also the window class name
    std::u16string title;
    platform::WindowHandle window = platform::WindowHandle::None;
    std::unique_ptr<platform::SingleInstance> mutex;
    AppMessageCallback messageCallback = nullptr;
    bool loopRunning = false;
    int active = 1;
    int alwaysActive = 0;
    int fullScreen = 0; // kept current by the graphics start
    int x = -1;
    int y = -1;
    int xs = 640;
    int ys = 480;
    int simulateMultitouch = 0;
    platform::CursorHandle cursor = platform::CursorHandle::None;
    std::string cursorFile;
    platform::IconHandle bigIcon = platform::IconHandle::None;
    platform::IconHandle smallIcon = platform::IconHandle::None;
    bool systemCursorShown = true;
    bool pointerInClient = true;
    bool lastShowCursorArgument = false;
};

extern AppState gAppState;

// Longest cursor file name kept for reloading.
constexpr size_t kAppCursorFileMax = 1023;
