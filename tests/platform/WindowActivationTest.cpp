// A window on a real X display that a click focuses, as a desktop does that
// gives the focus on a click: the click that activates the window reaches it,
// as the system delivers it, rather than only the focus. The window runs on
// the x11 driver in a process of its own, on a display server of its own.
#include "platform/window/Display.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"
#include "support/TempDir.h"
#include "support/XServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <unistd.h>

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

bool g_pressed = false;

LResult NotePress(WindowHandle window, uint32_t message, WParam wParam, LParam lParam)
{
    g_pressed = g_pressed || message == WM_LBUTTONDOWN;
    return DefWindowProc(window, message, wParam, lParam);
}

// Takes and dispatches the messages that come in the time.
void PumpFor(std::chrono::milliseconds time)
{
    const Clock::time_point until = Clock::now() + time;
    while (Clock::now() < until) {
        Msg msg;
        while (PeekMessage(msg, true)) {
            DispatchMessage(msg);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Ends the process: status 0 when the window got the press, 2 when it did
// not, 3 when the display or the window could not be had. The user folders
// the test program made for this process of its own go with it.
[[noreturn]] void ExitWithTheActivatingClick()
{
    int status = 3;
    {
        testsupport::TempDir temp;
        testsupport::XServer server(temp.Path(), "640x480x24");
        setenv("DISPLAY", server.Display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        const WindowHandle window = !server.Display().empty() && EnsureVideo()
                                        ? CreateWindow(u"ActivationTest", u"Activation", WS_POPUP,
                                                       0, 0, 320, 240, &NotePress)
                                        : WindowHandle::None;
        if (window != WindowHandle::None) {
            ShowWindow(window, SW_SHOW);
            PumpFor(std::chrono::milliseconds(500));
            testsupport::FocusNothing(server.Display());
            PumpFor(std::chrono::milliseconds(300));
            const bool clicked = testsupport::FocusAndClick(server.Display(), "Activation", 20, 20);
            PumpFor(std::chrono::milliseconds(500));
            status = !clicked ? 3 : g_pressed ? 0 : 2;
            DestroyWindow(window);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(
        std::filesystem::temp_directory_path() / ("kelvors-test-" + std::to_string(getpid())), ec);
    std::_Exit(status);
}

TEST(WindowActivationDeathTest, TheClickThatFocusesTheWindowReachesIt)
{
    if (!testsupport::OnPath("Xvfb")) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithTheActivatingClick(), testing::ExitedWithCode(0), "");
}

} // namespace
