#pragma once

#include <cstdint>
#include <string_view>

// The application frame: one instance of the program, the engine's start-up,
// the window, the main loop and the teardown, with the game's four callbacks.

// Every input message and engine notification for the game (message 0 with a
// notification code in wParam); pointer positions are virtual-screen points.
using AppMessageCallback = int (*)(uint32_t message, uint32_t wParam, int32_t lParam);
// One pass of the main loop; a non-zero result closes the program.
using AppFrameCallback = int (*)();

struct GameCallbacks {
    void (*init)() = nullptr;
    AppFrameCallback frame = nullptr;
    AppMessageCallback onMessage = nullptr;
    void (*done)() = nullptr;
};

// The whole program run: single instance (an empty identifier skips the
// check), engine start-up and window, init, loop, done, teardown. Returns 0,
// or the status of an AppExit thrown by the start-up; 1, with nothing
// started, when there is no display to show a window on. Done and teardown run
// after any end of init or the loop, an exception's too, which then goes on.
int appMain(const char* identifier, const GameCallbacks& game);
// True when another copy runs on the same user data folder (whose place
// game.ini decides, so the configuration paths are set first); it has been
// asked to bring its window forward.
bool appCheckSingleInstance(std::u16string_view identifier);
// Engine start-up and the hidden window from game.ini; 1 when a window of the
// same class and title already exists (it comes forward).
int appCreateWindow(AppMessageCallback onMessage);
// Runs until the quit message.
void appMessageLoop(AppFrameCallback frame);
// Saves the window placement to profgame.ini and shuts the engine down.
void appDone();

// Milliseconds since appTimerInit.
float appGetTime();
void appTimerInit();
void appTimerDone();

// The desktop's display mode.
void appGetDesktopSize(int& width, int& height);
