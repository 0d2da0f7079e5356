/*
 * Pushes SDL events at a window and checks the Windows-style messages that come out of the queue,
 * their order and their parameters. Other tests call the window functions directly and compare the
 * result with the state of the SDL window underneath. The window, the pushing of events and the
 * filtered pumping come from the shared fixture; a test can set a handler to look at messages as
 * they arrive.
 */
#include "WindowFixture.h"

#include "platform/system/EndRequest.h"
#include "platform/window/Display.h"
#include "platform/window/Icon.h"
#include "platform/window/Window.h"

namespace windowtest {
namespace {

using namespace platform;

TEST_F(WindowTest, ActivationComesAppFirstAndLeavesAppLast)
{
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    std::vector<Msg> in = PumpOnly({WM_ACTIVATE, WM_ACTIVATEAPP});
    ASSERT_EQ(in.size(), 2u);
    EXPECT_EQ(in[0].message, WM_ACTIVATEAPP);
    EXPECT_EQ(in[0].wParam, 1u);
    EXPECT_EQ(in[1].message, WM_ACTIVATE);
    EXPECT_EQ(in[1].wParam, WA_ACTIVE);
    EXPECT_EQ(GetFocus(), window);

    // Minimising comes before the loss of focus, so the deactivation can report it: the high word
    // of wParam is 1 for a minimised window.
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    std::vector<Msg> out = PumpOnly({WM_ACTIVATE, WM_ACTIVATEAPP});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].message, WM_ACTIVATE);
    EXPECT_EQ(out[0].wParam, WA_INACTIVE | (1u << 16)); // minimised
    EXPECT_EQ(out[1].message, WM_ACTIVATEAPP);
    EXPECT_EQ(out[1].wParam, 0u);
    EXPECT_EQ(GetFocus(), WindowHandle::None);
}

TEST_F(WindowTest, SizeMessagesFollowTheWindowStateOncePerChange)
{
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_MAXIMIZED);
    // This repeats the size the window already has, which is why five events give four messages.
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, kWidth, kHeight); // nothing new
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    std::vector<Msg> seen = PumpOnly({WM_SIZE});
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].wParam, SIZE_MINIMIZED);
    EXPECT_EQ(seen[0].lParam, 0);
    EXPECT_EQ(seen[1].wParam, SIZE_MAXIMIZED);
    EXPECT_EQ(seen[1].lParam, MakePointLParam(kWidth, kHeight));
    // A new size alone doesn't end the maximised state, so the message still says maximised.
    EXPECT_EQ(seen[2].wParam, SIZE_MAXIMIZED);
    EXPECT_EQ(seen[2].lParam, MakePointLParam(800, 600));
    EXPECT_EQ(seen[3].wParam, SIZE_RESTORED);
}

TEST_F(WindowTest, CloseDestroysTheWindowAndTheLoopEndsOnQuit)
{
    bool rectReadable = false;
    handler = [&](const Msg& msg) -> std::optional<LResult> {
        if (msg.message == WM_DESTROY) {
            // The window must still answer for its rectangle during WM_DESTROY, although the
            // handle is dead once the loop has ended.
            Rect rect;
            rectReadable = GetWindowRect(msg.window, rect) && rect.left == kX;
            PostQuitMessage(3);
        }
        return std::nullopt;
    };
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    Msg msg;
    // GetMessage returns false on WM_QUIT but still fills msg, so the exit code can be read after
    // the loop.
    while (GetMessage(msg)) {
        DispatchMessage(msg);
    }
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_TRUE(rectReadable);
    EXPECT_FALSE(IsWindow(window));
    // The stale handle is refused: destroying and posting fail, and sending returns 0 without
    // reaching a window.
    EXPECT_FALSE(DestroyWindow(window));
    EXPECT_FALSE(PostMessage(window, WM_NULL, 0, 0));
    EXPECT_EQ(SendMessage(window, WM_NCHITTEST, 0, 0), 0);
}

TEST_F(WindowTest, QuitFromOutsideClosesTheWindows)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_FALSE(EndRequested());
    Push(quit);
    EXPECT_EQ(PumpOnly({WM_CLOSE}).size(), 1u);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(EndRequested()) << "no box waits from now on";
    // The request stays set after the window is gone and would be seen by later tests, this one's
    // opening check included.
    ForgetEndRequest();
}

TEST_F(WindowTest, HiddenUntilShownThenPlacedAsAsked)
{
    SDL_Window* sdl = GetSdlWindow(window);
    Rect rect;
    ASSERT_TRUE(GetWindowRect(window, rect));
    EXPECT_EQ(rect.left, kX);
    EXPECT_EQ(rect.top, kY);
    EXPECT_EQ(rect.right, kX + kWidth);
    EXPECT_EQ(rect.bottom, kY + kHeight);
    EXPECT_NE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_HIDDEN, 0u);
    // Returns whether the window was visible before the call, hence false the first time and true
    // the second.
    EXPECT_FALSE(ShowWindow(window, SW_SHOWNORMAL));
    EXPECT_NE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_SHOWN, 0u);
    EXPECT_TRUE(ShowWindow(window, SW_SHOW));

    ASSERT_TRUE(MoveWindow(window, 30, 40, 640, 480));
    GetClientRect(window, rect);
    EXPECT_EQ(rect.right, 640);
    EXPECT_EQ(rect.bottom, 480);
    // Screen coordinates less the window's new origin at 30, 40.
    Point point{35, 47};
    ScreenToClient(window, point);
    EXPECT_EQ(point.x, 5);
    EXPECT_EQ(point.y, 7);
}

TEST_F(WindowTest, BorderlessWindowOverTheDisplayIsFullScreen)
{
    ScreenMode screen = GetScreenSize();
    ASSERT_GT(screen.width, 0);
    WindowHandle full =
        CreateWindow(u"Full", u"Full", WS_POPUP | WS_MINIMIZEBOX, 0, 0, 64, 48, &DefWindowProc);
    SDL_Window* sdl = GetSdlWindow(full);
    EXPECT_NE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_BORDERLESS, 0u);
    EXPECT_EQ(SDL_GetWindowFlags(sdl) & SDL_WINDOW_RESIZABLE, 0u);
    // Covering the whole display is what turns the borderless window full screen; it was created
    // small and windowed.
    MoveWindow(full, 0, 0, screen.width, screen.height);
    // SDL's desktop flag is made of several bits and includes the plain full-screen one, so the
    // masked value is compared with the whole flag.
    EXPECT_EQ(SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              static_cast<uint32_t>(SDL_WINDOW_FULLSCREEN_DESKTOP));
    Rect rect;
    GetWindowRect(full, rect);
    EXPECT_EQ(rect.right, screen.width);

    SetWindowStyle(full, WS_POPUP | WS_CAPTION | WS_MAXIMIZEBOX);
    EXPECT_EQ(GetWindowStyle(full), WS_POPUP | WS_CAPTION | WS_MAXIMIZEBOX);
    // A smaller rectangle takes the window out of full screen again, and its right edge is 10 +
    // 400.
    MoveWindow(full, 10, 10, 400, 300);
    EXPECT_EQ(SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    GetWindowRect(full, rect);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right, 410);
    DestroyWindow(full);
}

TEST_F(WindowTest, FoundByClassAndTitle)
{
    EXPECT_EQ(FindWindow(u"TestWindowClass"), window);
    EXPECT_EQ(FindWindow(u"TestWindowClass", u"Test window"), window);
    // With a title given, class and title both have to match.
    EXPECT_EQ(FindWindow(u"TestWindowClass", u"Other"), WindowHandle::None);
    EXPECT_EQ(GetClassName(window), u"TestWindowClass");

    ASSERT_TRUE(SetWindowText(window, u"Привет"));
    // The title goes in as UTF-16 and reaches SDL as UTF-8.
    EXPECT_STREQ(SDL_GetWindowTitle(GetSdlWindow(window)), "Привет");
    EXPECT_EQ(FindWindow(u"TestWindowClass", u"Привет"), window);
}

TEST_F(WindowTest, IconsTakeTheirSlots)
{
    std::vector<uint8_t> pixels(16 * 16 * 4, 0xFF);
    IconHandle small = CreateIconFromPixels(16, 16, pixels);
    IconHandle big = CreateIconFromPixels(16, 16, pixels);
    ASSERT_NE(small, IconHandle::None);
    // 16 by 15 pixels take 960 bytes, not the 1024 supplied, and the mismatch yields no icon.
    EXPECT_EQ(CreateIconFromPixels(16, 15, pixels), IconHandle::None);
    // Returns the icon the slot held before. The big slot is still empty after the small one is
    // filled, so the two are separate; passing None empties a slot and hands back its icon.
    EXPECT_EQ(SetWindowIcon(window, small, ICON_SMALL), IconHandle::None);
    EXPECT_EQ(SetWindowIcon(window, big, ICON_BIG), IconHandle::None);
    EXPECT_EQ(SetWindowIcon(window, IconHandle::None, ICON_BIG), big);
    EXPECT_TRUE(DestroyIcon(small));
    // A handle can be destroyed once; the second call finds nothing.
    EXPECT_FALSE(DestroyIcon(small));
    DestroyIcon(big);
}

} // namespace
} // namespace windowtest
