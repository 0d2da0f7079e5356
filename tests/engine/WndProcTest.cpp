/*
 * Feeds SDL input and window events to the running application and checks which messages reach the
 * game. Start brings the application up, Run carries out a list of steps inside its message loop,
 * and the fixture collects what the game received for Got and Notifications to filter. An event
 * sent in one step is handled before the next step, so effects are looked at one step later or
 * after Run. Some tests watch side effects instead: pointer capture, sound, the cursor count and
 * the screen saver.
 */
#include "AppFixture.h"

#include "SoundTestFiles.h"
#include "engine/app/AppInput.h"
#include "engine/app/AppState.h"
#include "engine/config/Config.h"
#include "engine/graphics/Graphics.h"
#include "engine/sound/Sound.h"
#include "platform/system/Clock.h"
#include "platform/window/Display.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"

namespace apptest {
namespace {

using namespace platform;

using WndProc = AppTest;

// Mouse buttons reach the game as key messages too, so these two serve both; wParam holds the key,
// such as VK_LBUTTON or VK_RETURN.
constexpr uint32_t kPress = WM_KEYDOWN;
constexpr uint32_t kRelease = WM_KEYUP;

TEST_F(WndProc, ClickCapturesThePointerUntilTheRelease)
{
    Start();
    WindowHandle captured = WindowHandle::None;
    Run({[&] { Button(SDL_BUTTON_LEFT, true, 10, 20); },
         [&] {
             // Read in the second step because the press must have been handled first, and before
             // the release is sent, which ends the capture.
             captured = GetCapture();
             Button(SDL_BUTTON_LEFT, false, 12, 22);
         }});
    EXPECT_EQ(captured, gAppState.window);
    EXPECT_EQ(GetCapture(), WindowHandle::None);
    EXPECT_EQ(Got(), (std::vector<Received>{{kPress, VK_LBUTTON, Point(10, 20)},
                                            {kRelease, VK_LBUTTON, Point(12, 22)}}));
}

TEST_F(WndProc, ButtonsAreKeysOneTwoAndFour)
{
    Start();
    Run({[&] {
        Button(SDL_BUTTON_RIGHT, true, 1, 2);
        Button(SDL_BUTTON_RIGHT, false, 1, 2);
        Button(SDL_BUTTON_MIDDLE, true, 3, 4);
        Button(SDL_BUTTON_MIDDLE, false, 3, 4);
    }});
    EXPECT_EQ(Got(), (std::vector<Received>{{kPress, VK_RBUTTON, Point(1, 2)},
                                            {kRelease, VK_RBUTTON, Point(1, 2)},
                                            {kPress, VK_MBUTTON, Point(3, 4)},
                                            {kRelease, VK_MBUTTON, Point(3, 4)}}));
}

TEST_F(WndProc, DoubleClickArrivesAsASecondPress)
{
    Start();
    Run({[&] {
        // The last argument is the click count. The second press carries 2 and must still arrive
        // as an ordinary press, not as a separate double-click message.
        Button(SDL_BUTTON_LEFT, true, 5, 6, 1);
        Button(SDL_BUTTON_LEFT, false, 5, 6, 1);
        Button(SDL_BUTTON_LEFT, true, 5, 6, 2);
        Button(SDL_BUTTON_LEFT, false, 5, 6, 2);
    }});
    std::vector<Received> got = Got();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2], (Received{kPress, VK_LBUTTON, Point(5, 6)}));
    EXPECT_EQ(got[3].message, kRelease);
}

TEST_F(WndProc, WheelNotchIsPlusOrMinus120InTheHighWord)
{
    Start();
    // The pointer is moved a step earlier, as the wheel messages are expected to carry its
    // position.
    Run({[&] { Motion(30, 40); },
         [&] {
             Wheel(1);
             Wheel(-1);
         }});
    // The high word is a signed 16-bit distance: one notch down is -120, which is 0x10000 - 0x78 =
    // 0xFF88.
    EXPECT_EQ(Got({WM_MOUSEWHEEL}),
              (std::vector<Received>{{WM_MOUSEWHEEL, 120u << 16, Point(30, 40)},
                                     {WM_MOUSEWHEEL, 0xFF88u << 16, Point(30, 40)}}));
}

TEST_F(WndProc, AltEnterReachesTheGameWithTheAltBit)
{
    Start();
    Run({[&] {
        Key(SDL_SCANCODE_LALT, SDLK_LALT, true);
        Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
        Key(SDL_SCANCODE_RETURN, SDLK_RETURN, false);
        Key(SDL_SCANCODE_LALT, SDLK_LALT, false);
    }});
    std::vector<Received> got = Got({kPress, kRelease});
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].wParam, VK_MENU);
    EXPECT_EQ(got[1].message, kPress);
    EXPECT_EQ(got[1].wParam, VK_RETURN);
    // Bit 29 of lParam is the Windows flag for Alt being held during a key message. It lets the
    // game tell Alt+Enter from a plain Enter, as both arrive as the same press.
    EXPECT_NE(static_cast<uint32_t>(got[1].lParam) & (1u << 29), 0u);
    EXPECT_EQ(got[3].message, kRelease);
    EXPECT_EQ(got[3].wParam, VK_MENU);
    EXPECT_TRUE(Got({WM_CHAR}).empty()) << "Alt+Enter types nothing";
}

TEST_F(WndProc, DebugWordsSwallowTheirLastCharacter)
{
    Start();
    for (const char* word :
         {"grdbgout", "grreload", "snddbgout", "filedbgout", "uibound", "uiedit"}) {
        received.clear();
        // The leading z shows that a word is recognised behind other typing. For "grdbgout" 9
        // characters are typed and 8 arrive, the last being the u at index 7; the final t
        // completes the word and is kept from the game.
        std::string typed = std::string("z") + word;
        Run({[&] { Text(typed.c_str()); }});
        std::vector<Received> chars = Got({WM_CHAR});
        ASSERT_EQ(chars.size(), typed.size() - 1) << word;
        EXPECT_EQ(chars.back().wParam, static_cast<uint8_t>(typed[typed.size() - 2])) << word;
        Restart();
    }
}

TEST_F(WndProc, ShowCursorWordTogglesTheSystemCursorInAnyCase)
{
    Start();
    // The first word hides the cursor and the second shows it again, so the state between them has
    // to be checked in a step of its own.
    Run({[&] { Text("xxShowCURSOR"); }, [&] { EXPECT_FALSE(gAppState.systemCursorShown); },
         [&] { Text("showcursor"); }});
    EXPECT_TRUE(gAppState.systemCursorShown);
    std::string got;
    for (const Received& r : Got({WM_CHAR})) {
        got.push_back(static_cast<char>(r.wParam));
    }
    EXPECT_EQ(got, "xxShowCURSOshowcurso");
}

TEST_F(WndProc, SimulatedTouchAddsToTheButtonMessages)
{
    Start("[engine]\nSimulateMultitouch=1\n");
    Run({[&] {
             Button(SDL_BUTTON_LEFT, true, 10, 20);
             Button(SDL_BUTTON_LEFT, false, 11, 21);
         },
         [&] {
             Button(SDL_BUTTON_LEFT, true, 7, 8);
             Button(SDL_BUTTON_LEFT, false, 7, 8);
         }});
    std::vector<Received> got = Got();
    std::vector<Received> expected = {
        {WM_MOUSEMOVE, VK_LBUTTON, Point(10, 20)}, {kPress, VK_LBUTTON, Point(10, 20)},
        {kAppTouchDown, 1, Point(10, 20)},         {kPress, VK_LBUTTON, Point(10, 20)},
        {kRelease, VK_LBUTTON, Point(11, 21)},     {kAppTouchUp, 1, Point(11, 21)},
        {kRelease, VK_LBUTTON, Point(11, 21)},
    };
    // One click gives seven messages, with the press and the release each sent both before and
    // after the touch message. The second click starts at index 7, so index 9 is its touch-down,
    // with id 2.
    ASSERT_EQ(got.size(), 2 * expected.size());
    EXPECT_EQ(std::vector<Received>(got.begin(), got.begin() + 7), expected);
    EXPECT_EQ(got[9], (Received{kAppTouchDown, 2, Point(7, 8)})) << "every touch a new id";
}

TEST_F(WndProc, DraggingOutOfTheWindowReleasesTheHeldButtons)
{
    Start();
    // The virtual screen that holds the release point is the graphics'.
    appTavoEngineInit(TAVOENGINE_VERSION);
    ASSERT_EQ(grInit(kWidth, kHeight, 32, false, -1), 0);
    Run({[&] {
             Button(SDL_BUTTON_LEFT, true, 10, 20);
             Button(SDL_BUTTON_RIGHT, true, 10, 20);
         },
         [&] { Motion(kWidth, kHeight); }, // the edge is still inside
         [&] { Motion(-5, kHeight + 60); },
         [&] {
             Button(SDL_BUTTON_LEFT, false, -5, kHeight + 60);
             Button(SDL_BUTTON_RIGHT, false, -5, kHeight + 60);
         }});
    std::vector<Received> got = Got();
    ASSERT_GE(got.size(), 5u);
    // Indexes 0 and 1 are the two presses. The move to (kWidth, kHeight) still counts as inside
    // and reports both buttons as held.
    EXPECT_EQ(got[2], (Received{WM_MOUSEMOVE, MK_LBUTTON | MK_RBUTTON, Point(kWidth, kHeight)}));
    // The releases come from leaving the window, before the real buttons go up, and their position
    // is pulled back to the window: -5 becomes 0 and kHeight + 60 becomes kHeight.
    EXPECT_EQ(got[3], (Received{kRelease, VK_LBUTTON, Point(0, kHeight)}));
    EXPECT_EQ(got[4], (Received{kRelease, VK_RBUTTON, Point(0, kHeight)}));
    EXPECT_TRUE(std::none_of(got.begin() + 5, got.end(),
                             [](const Received& r) { return r.message == WM_MOUSEMOVE; }));
    EXPECT_EQ(GetCapture(), WindowHandle::None);
    grDone(false);
}

TEST_F(WndProc, ActivationPausesAndResumesSound)
{
    // Two seconds of silence, looped: it plays until something pauses it.
    WriteWork("data/loop.wav",
              soundfiles::Wav(soundfiles::Pcm16(1, 22050), std::string(88200, '\0')));
    Start("AlwaysActive=1\n"); // frames go on while inactive
    struct Case {
        SDL_WindowEventID event;
        bool paused;
        std::vector<Received> notifications;
    };
    // The cases form a chain, each starting from the state the one before left, so their order
    // matters. Maximising follows minimising and therefore reports activation as well, while the
    // final restore finds the application already active and reports nothing.
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true, {{0, kAppNotifyActive, 0}}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false, {{0, kAppNotifyActive, 1}}},
        {SDL_WINDOWEVENT_MINIMIZED, true, {{0, kAppNotifyActive, 0}}},
        {SDL_WINDOWEVENT_MAXIMIZED, false, {{0, kAppNotifyActive, 1}, {0, kAppNotifyMaximised, 0}}},
        {SDL_WINDOWEVENT_RESTORED, false, {}},
    };
    EngineSound* sound = nullptr;
    std::vector<std::function<void()>> steps = {[&] {
        sndInit(gAppState.window);
        sound = sndLoad("data/loop.wav", kSndGroupEffects);
        sndPlay(sound, 1);
    }};
    // Every case adds two steps, the event and then the check. The steps run later, in Run, so
    // they read sound through its reference after the first step has set it.
    for (const Case& c : cases) {
        steps.push_back([&] {
            received.clear();
            WindowEvent(c.event);
        });
        steps.push_back([&] {
            EXPECT_EQ(sndIsPlaying(sound), !c.paused) << c.event;
            EXPECT_EQ(Notifications(), c.notifications) << c.event;
        });
    }
    steps.push_back([] { sndDone(); });
    Run(steps);
}

TEST_F(WndProc, PointerLeavingAndEnteringTheClientAreaIsNotified)
{
    Start();
    // ShowCursor returns the count after its change, so showing once and subtracting 1 gives the
    // count as it stood. The hide that follows puts it back.
    int shownBefore = ShowCursor(true) - 1;
    ShowCursor(false);
    Run({[&] { Motion(10, 10); }, [&] { WindowEvent(SDL_WINDOWEVENT_LEAVE); },
         [&] {
             // Leaving the client area has raised the count by one, and coming back must lower it
             // again. Unmatched calls would let the count drift with every crossing.
             EXPECT_EQ(ShowCursor(true) - 1, shownBefore + 1);
             ShowCursor(false);
         },
         [&] { Motion(12, 10); }});
    EXPECT_EQ(Notifications(), (std::vector<Received>{{0, kAppNotifyPointerInClient, 0},
                                                      {0, kAppNotifyPointerInClient, 1}}));
    EXPECT_EQ(ShowCursor(true) - 1, shownBefore) << "the shows and hides alternate";
    ShowCursor(false);
}

TEST_F(WndProc, NothingReachesTheGameBeforeTheLoopRuns)
{
    Start();
    Button(SDL_BUTTON_LEFT, true, 1, 1);
    Button(SDL_BUTTON_LEFT, false, 1, 1);
    // The queue is emptied by hand without Run, so the messages do get dispatched and it is the
    // window procedure that must hold them back.
    Msg msg;
    while (PeekMessage(msg, true)) {
        DispatchMessage(msg);
    }
    EXPECT_TRUE(received.empty());
}

TEST_F(WndProc, AwakeTimerKeepsTheDisplayOnOnlyInFullScreenWhileActive)
{
    struct Case {
        const char* ini;
        bool focusLost;
        bool screenSaver;
    };
    for (const Case& c : {Case{"FullScreen=1\n", false, false}, Case{"FullScreen=0\n", false, true},
                          Case{"FullScreen=1\n", true, true}}) {
        // A full-screen round switches the screen saver off, so each round starts by allowing it
        // again.
        SetScreenSaverEnabled(true);
        ForgetProfile();
        Start(std::string(c.ini) + "AlwaysActive=1\n");
        Run({[&] {
                 if (c.focusLost) {
                     WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
                 }
             },
             [&] { AdvanceManualClock(49999); }, [&] { EXPECT_TRUE(IsScreenSaverEnabled()); },
             [&] { AdvanceManualClock(1); }});
        EXPECT_EQ(IsScreenSaverEnabled(), c.screenSaver) << c.ini << c.focusLost;
        appDone();
        received.clear();
    }
    // This setting outlives the application, so it is put back for later tests.
    SetScreenSaverEnabled(true);
}

} // namespace
} // namespace apptest
