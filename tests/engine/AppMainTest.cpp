/*
 * Tests the engine's run from start to shutdown: the order of the game callbacks, early exits, the
 * single-instance lock, saved window placement, activity, joystick keys, timing, cursor and icon.
 * Most cases either pass recorded callbacks to appMain, or call Start and then Run with steps that
 * act inside the loop. Cases that let appMain finish set done, so that TearDown does not shut the
 * engine down again. Results are read from the recorded calls, the received messages, gAppState
 * and the saved profile.
 */
#include "AppFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/app/AppCursor.h"
#include "engine/app/AppExit.h"
#include "engine/app/AppInput.h"
#include "engine/app/AppMessages.h"
#include "engine/app/AppState.h"
#include "engine/app/FpsCounter.h"
#include "engine/text/Localisation.h"
#include "platform/system/Clock.h"
#include "platform/system/MessageBox.h"
#include "platform/system/SingleInstance.h"
#include "platform/window/Display.h"
#include "platform/window/Window.h"

namespace apptest {
namespace {

using namespace platform;

using AppMain = AppTest;

constexpr const char* kIdentifier = "3f1c9a4e-7b2d-4c80-9e51-a6d0c2b7f814";

// The game's side of a run, as the callbacks saw it.
std::vector<std::string> g_calls;
// Set by each test before appMain; the frame callback counts it down.
int g_framesToRun = 0;

// Clears the calls of the previous run, so a test that starts twice with the same callbacks must
// clear them itself.
GameCallbacks RecordingGame()
{
    g_calls.clear();
    GameCallbacks game;
    game.init = [] { g_calls.push_back("init"); };
    game.frame = [] {
        g_calls.push_back("frame");
        // A result of 1 asks the loop to close. With 3 frames to run the counter goes 2, 1, 0 and
        // the third frame ends it.
        return --g_framesToRun <= 0 ? 1 : 0;
    };
    game.onMessage = [](uint32_t, uint32_t, int32_t) { return 0; };
    game.done = [] { g_calls.push_back("done"); };
    return game;
}

bool IsShown(WindowHandle window)
{
    return (SDL_GetWindowFlags(GetSdlWindow(window)) & SDL_WINDOW_SHOWN) != 0;
}

TEST_F(AppMain, RunsInitFramesUntilAskedToCloseThenDone)
{
    WriteGameIni();
    g_framesToRun = 3;
    EXPECT_EQ(appMain("", RecordingGame()), 0);
    done = true;
    EXPECT_EQ(g_calls, (std::vector<std::string>{"init", "frame", "frame", "frame", "done"}));
    EXPECT_EQ(ProfileInt("xs"), kWidth) << "appDone ran";
}

TEST_F(AppMain, WithoutANameThereIsNoWindowAndNoFrame)
{
    WriteGameIniText("[main]\nxs=300\n");
    // One frame would be enough to end the loop, so a missing "frame" entry shows that the loop
    // never ran, not that it was cut short.
    g_framesToRun = 1;
    EXPECT_EQ(appMain("", RecordingGame()), 0);
    done = true;
    EXPECT_EQ(g_calls, (std::vector<std::string>{"init", "done"}));
    EXPECT_EQ(ProfileInt("xs"), -12345) << "nothing saved without a window";
}

// With no display at all the run would go on unseen for ever, holding the
// lock: it ends at once with the message and a failure, having started
// nothing. A driver asked for by name, as every other case here asks for the
// offscreen one, still runs.
TEST_F(AppMain, WithoutAnyDisplayTheRunEndsBeforeItStartsAnything)
{
    WriteGameIni();
    // With the driver's name gone as well, nothing is left that could ask for the offscreen
    // driver.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        UnsetEnv(name);
    }
    testing::internal::CaptureStderr();
    // A real identifier is passed, unlike the empty one in the cases above, so that the empty run
    // folder proves something about the lock.
    EXPECT_EQ(appMain(kIdentifier, RecordingGame()), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    done = true;
    EXPECT_NE(said.find("No display: neither DISPLAY nor WAYLAND_DISPLAY is set"),
              std::string::npos)
        << said;
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(std::filesystem::is_empty(temp / "run")) << "no lock taken";
}

TEST_F(AppMain, AnEarlyEndOfInitStillRunsDoneAndTheTeardown)
{
    WriteGameIni();
    GameCallbacks game = RecordingGame();
    game.init = [] {
        g_calls.push_back("init");
        // AppExit is turned into appMain's return value, while the other exception below passes
        // through to the caller. In both cases the game's done callback and appDone run first.
        throw AppExit("no device", 3);
    };
    EXPECT_EQ(appMain("", game), 3) << "the status the start-up ended with";
    EXPECT_EQ(g_calls, (std::vector<std::string>{"init", "done"}));
    EXPECT_EQ(ProfileInt("xs"), kWidth) << "appDone ran";

    // Without this, the width saved by the first run would satisfy the last check even if the
    // second run saved nothing.
    ForgetProfile();
    game.init = [] {
        g_calls.push_back("init");
        throw std::runtime_error("broken table");
    };
    g_calls.clear();
    EXPECT_THROW(appMain("", game), std::runtime_error);
    done = true;
    EXPECT_EQ(g_calls, (std::vector<std::string>{"init", "done"}));
    EXPECT_EQ(ProfileInt("xs"), kWidth) << "appDone ran before the error went on";
}

TEST_F(AppMain, WindowOfTheSameClassAndTitleComesForwardInstead)
{
    Start();
    WindowHandle first = gAppState.window;
    // The window starts hidden, so its being shown afterwards can only come from the second call.
    ASSERT_FALSE(IsShown(first)) << "the graphics start shows the window";
    EXPECT_EQ(appCreateWindow(nullptr), 1);
    EXPECT_TRUE(IsShown(first));
}

TEST_F(AppMain, SecondStartBringsTheFirstForwardAndExitsWithZero)
{
    WriteGameIni();
    // Static so that the frame lambda, which captures nothing, can reach them. They are set again
    // below because statics outlive a run of the test.
    static int childStatus = -1;
    static WindowHandle window = WindowHandle::None;
    static bool shown = false;
    childStatus = -1;
    shown = false;
    GameCallbacks game = RecordingGame();
    g_framesToRun = 100;
    game.frame = [] {
        window = gAppState.window;
        // -1 means no child has been started yet. waitpid overwrites it with the child's status,
        // so the fork happens only in the first frame.
        if (childStatus == -1) {
            pid_t child = fork();
            if (child == 0) {
                GameCallbacks second;
                // Reaching init means the second start was not refused; the exit status 3 then
                // carries that back to the parent.
                second.init = [] { _exit(3); };
                // _exit ends the child without running the exit handlers and test reporting it
                // inherited from the parent.
                _exit(appMain(kIdentifier, second) == 0 ? 0 : 1);
            }
            waitpid(child, &childStatus, 0);
            return 0;
        }
        shown = IsShown(window);
        // The request to come forward may take some frames to arrive, so up to 100 are allowed
        // before the loop gives up.
        return shown || --g_framesToRun <= 0 ? 1 : 0;
    };
    EXPECT_EQ(appMain(kIdentifier, game), 0);
    done = true;
    ASSERT_TRUE(WIFEXITED(childStatus));
    EXPECT_EQ(WEXITSTATUS(childStatus), 0) << "the second start ran as the first";
    EXPECT_TRUE(shown) << "the first window did not come forward";
}

// The copies share their profiles through the user data folder, whatever
// cache or runtime folders each has: the second is refused.
TEST_F(AppMain, OneCopyRunsPerUserFolderWhateverItsOtherFolders)
{
    WriteGameIni();
    const std::u16string identifier = u"3f1c9a4e-7b2d-4c80-9e51-a6d0c2b7f814";
    ASSERT_FALSE(appCheckSingleInstance(identifier));
    // Held in a local, the first lock stays taken whatever the later checks store in gAppState.
    const std::unique_ptr<SingleInstance> first = std::move(gAppState.mutex);
    SetEnv("XDG_CACHE_HOME", (temp.Path() / "other-cache").string());
    SetEnv("XDG_RUNTIME_DIR", (temp.Path() / "other-run").string());
    EXPECT_TRUE(appCheckSingleInstance(identifier));
    // Only now does the user data folder differ, and with it the result; the cache and runtime
    // folders changed above made no difference.
    SetEnv("XDG_DATA_HOME", (temp.Path() / "other-data").string());
    EXPECT_FALSE(appCheckSingleInstance(identifier)) << "another user folder";
    gAppState.mutex.reset();
}

TEST_F(AppMain, PlacementIsSavedToTheProfileAndUsedAtTheNextStart)
{
    Start();
    // Moved inside the loop, so that the engine handles the move as it would a user's.
    Run({[&] { MoveWindow(gAppState.window, 200, 150, kWidth, kHeight); }});
    appDone();
    EXPECT_EQ(ProfileInt("FullScreen"), 0);
    EXPECT_EQ(ProfileInt("x"), 200);
    EXPECT_EQ(ProfileInt("y"), 150);
    EXPECT_EQ(ProfileInt("xs"), kWidth);
    EXPECT_EQ(ProfileInt("ys"), kHeight);

    // Start writes game.ini again with position 100, 50, so 200, 150 can only have come from the
    // profile.
    Start();
    Rect rect;
    ASSERT_TRUE(GetWindowRect(gAppState.window, rect));
    EXPECT_EQ(rect.left, 200);
    EXPECT_EQ(rect.top, 150);
}

TEST_F(AppMain, FullScreenKeepsThePositionItWasGiven)
{
    Start("FullScreen=1\n");
    // The same move as in the windowed case, but here the profile must keep the position from
    // game.ini.
    Run({[&] { MoveWindow(gAppState.window, 200, 150, kWidth, kHeight); }});
    appDone();
    EXPECT_EQ(ProfileInt("FullScreen"), 1);
    EXPECT_EQ(ProfileInt("x"), kX);
    EXPECT_EQ(ProfileInt("y"), kY);
}

TEST_F(AppMain, PositionOffTheScreenIsCentred)
{
    ScreenMode screen = GetScreenSize();
    ASSERT_GT(screen.width, 0);
    struct Case {
        int x, y;
        int expectedX, expectedY;
    };
    // Each axis is judged by itself: only the one that is off the screen is centred. On a screen
    // 1920 wide, x = -1 becomes (1920 - 400) / 2 = 760 while y stays 10. A position equal to the
    // screen's size is already outside.
    for (const Case& c :
         {Case{-1, 10, (screen.width - 400) / 2, 10},
          Case{5, screen.height, 5, (screen.height - 300) / 2},
          Case{screen.width, -7, (screen.width - 400) / 2, (screen.height - 300) / 2}}) {
        WriteGameIniText("[main]\nname=Centre\nxs=400\nys=300\nx=" + std::to_string(c.x) +
                         "\ny=" + std::to_string(c.y) + "\n");
        // The appDone of the previous round saved a placement, which would win over the new
        // game.ini.
        ForgetProfile();
        ASSERT_EQ(appCreateWindow(nullptr), 0);
        EXPECT_EQ(gAppState.x, c.expectedX) << c.x;
        EXPECT_EQ(gAppState.y, c.expectedY) << c.y;
        appDone();
    }
}

TEST_F(AppMain, InactiveWindowRunsNoFrames)
{
    Start();
    std::vector<int> activeAtFrame;
    std::thread reactivate;
    // Taken before the loop so that the thread needs only the number and does not touch the window
    // itself.
    uint32_t sdlWindow = SDL_GetWindowID(GetSdlWindow(gAppState.window));
    auto record = [&] { activeAtFrame.push_back(gAppState.active); };
    Run({[&] {
             record();
             WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
             // No step runs while the window is inactive, so no step could bring the focus back;
             // another thread has to push the event. The 300 ms of real time give the loop a
             // chance to run a frame wrongly.
             reactivate = std::thread([sdlWindow] {
                 std::this_thread::sleep_for(std::chrono::milliseconds(300));
                 SDL_Event event{};
                 event.type = SDL_WINDOWEVENT;
                 event.window.windowID = sdlWindow;
                 event.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
                 SDL_PushEvent(&event);
             });
         },
         record, record});
    // Joined before the results are checked; a thread still joinable when destroyed would end the
    // whole program.
    reactivate.join();
    // The first frame records before the focus is lost. The other two must also see 1, as they may
    // run only after the focus returns.
    EXPECT_EQ(activeAtFrame, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Notifications(),
              (std::vector<Received>{{0, kAppNotifyActive, 0}, {0, kAppNotifyActive, 1}}));
}

TEST_F(AppMain, AlwaysActiveRunsTenFramesASecondWhileInactive)
{
    Start("AlwaysActive=1\n");
    std::vector<uint32_t> times;
    auto record = [&] {
        EXPECT_EQ(gAppState.active, 0);
        times.push_back(TickCount());
    };
    Run({[&] { WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }, record, record, record});
    ASSERT_EQ(times.size(), 3u);
    // The manual clock makes the gaps exact. Three times give two gaps; the wait after the first
    // step is not measured.
    EXPECT_EQ(times[1] - times[0], 100u);
    EXPECT_EQ(times[2] - times[1], 100u);
}

TEST_F(AppMain, LogAndAlwaysActiveIgnoreThePlatformSection)
{
    // The first two keys land in [main]; the opposite values in [main_win] must have no effect.
    Start("log=0\nAlwaysActive=0\n[main_win]\nlog=1\nAlwaysActive=1\n");
    EXPECT_FALSE(LogIsEnabled());
    EXPECT_EQ(gAppState.alwaysActive, 0);
}

TEST_F(AppMain, TitleComesFromTheGameIniTheSearchFindsFirst)
{
    // Start still writes a game.ini named "App Test" in the working folder, so the title shows
    // which of the two files was found first.
    WriteWork("data/_localization/" + appGetLanguage() + "/game.ini",
              "[main]\nname=Localised Title\n");
    Start();
    EXPECT_EQ(gAppState.title, u"Localised Title");
}

// A virtual joystick stands in for a real one.
class AppJoystickTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // SDL drops joystick input while its windows lack the keyboard focus,
        // which the offscreen driver never gives.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        // Two axes, four buttons and no hats. The index must be 0, so the test fails early on a
        // machine with another joystick connected.
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
        ASSERT_EQ(index, 0) << "another joystick is connected" << SDL_GetError();
        device = SDL_JoystickOpen(index);
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override
    {
        // The engine is shut down first, while the device it may be using still exists.
        AppTest::TearDown();
        SDL_JoystickClose(device);
        SDL_JoystickDetachVirtual(index);
    }

    int index = -1;
    SDL_Joystick* device = nullptr;
};

TEST_F(AppJoystickTest, ButtonsAndAxesBecomeKeys)
{
    Start();
    // Each helper returns a step and sets nothing by itself; the change happens in the frame that
    // runs the step, so the loop sees every state in turn.
    auto axis = [&](int value) {
        return [this, value] { SDL_JoystickSetVirtualAxis(device, 0, value); };
    };
    auto button = [&](bool down) {
        return [this, down] { SDL_JoystickSetVirtualButton(device, 0, down ? 1 : 0); };
    };
    Run({axis(-32768), axis(0), axis(-20000), axis(20000), axis(0), button(true), button(false)});
    // Seven steps give eight messages: going from -20000 straight to 20000 releases key 59 and
    // presses 58 in one step. A released axis key carries 0 in lParam, while the released button
    // carries 15 as its press did.
    EXPECT_EQ(Got(), (std::vector<Received>{{WM_KEYDOWN, 59, 15},
                                            {WM_KEYUP, 59, 0},
                                            {WM_KEYDOWN, 59, 15},
                                            {WM_KEYUP, 59, 0},
                                            {WM_KEYDOWN, 58, 15},
                                            {WM_KEYUP, 58, 0},
                                            {WM_KEYDOWN, 10, 15},
                                            {WM_KEYUP, 10, 15}}));
}

TEST(AppError, OkGivesZeroAndCancelOne)
{
    static int result = -1;
    // The answer is set in advance, so no box waits for a user.
    for (auto [answer, expected] : {std::pair{IDOK, 0}, std::pair{IDCANCEL, 1}}) {
        SetMessageBoxAnswer(answer);
        appError("Caption", "Text", [](int r) { result = r; });
        EXPECT_EQ(result, expected);
    }
    // Cleared so that the canned answer does not reach later tests.
    SetMessageBoxAnswer(std::nullopt);
}

TEST(AppFpsCounter, FirstRateAfter101FrameIntervals)
{
    FpsCounter counter;
    // Ticks at 10 to 1010 ms make 101 calls but only 100 intervals, so the rate is still 0. The
    // tick at 1020 completes the 101st interval, and 10 ms a frame is 100 frames a second.
    for (int frame = 1; frame <= 101; ++frame) {
        counter.Tick(static_cast<float>(frame * 10));
    }
    EXPECT_EQ(counter.Rate(), 0.0f);
    counter.Tick(1020.0f);
    EXPECT_FLOAT_EQ(counter.Rate(), 100.0f);
}

TEST(AppClock, MillisecondsSinceTheTimerStartAcrossTheTickWrap)
{
    // Starts 256 ms before the 32-bit counter wraps. Adding 0x200 leaves it at 0x100, and the
    // unsigned difference is still 512.
    UseManualClock(0xFFFFFF00u);
    appTimerInit();
    AdvanceManualClock(0x200);
    EXPECT_EQ(appGetTime(), 512.0f);
    UseSystemClock();
}

TEST_F(AppMain, CursorFileIsRememberedEvenWhenItCannotBeLoaded)
{
    Start();
    appLoadCursor("data/missing.cur");
    // The name is kept although the file is missing, and the standard cursor is used in its place.
    EXPECT_EQ(gAppState.cursorFile, "data/missing.cur");
    EXPECT_EQ(gAppState.cursor, LoadStandardCursor());
    EXPECT_EQ(GetCursor(), LoadStandardCursor());
    appSetCursor(CursorHandle::None);
    EXPECT_EQ(gAppState.cursorFile, "");
}

// A one-pixel 32-bit icon.
std::string TinyIcon()
{
    // Low byte first, as the icon format stores its numbers.
    auto le16 = [](int v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
    auto le32 = [&](int v) { return le16(v & 0xFFFF) + le16((v >> 16) & 0xFFFF); };
    // A 40-byte bitmap header, one pixel in blue, green, red, alpha order, and one mask row padded
    // to four bytes: 48 bytes in all. The height is 2 because an icon counts its colour rows and
    // mask rows together.
    std::string bitmap = le32(40) + le32(1) + le32(2) + le16(1) + le16(32) + le32(0) + le32(0) +
                         le32(0) + le32(0) + le32(0) + le32(0) +
                         std::string("\x10\x20\x30\xFF", 4) + std::string(4, '\0');
    // The picture starts at byte 22, after the 6-byte file header and one 16-byte entry.
    return le16(0) + le16(1) + le16(1) + std::string{1, 1, 0, 0} + le16(1) + le16(32) +
           le32(static_cast<int>(bitmap.size())) + le32(22) + bitmap;
}

TEST_F(AppMain, ProgramIconComesFromTheContentWhenPresent)
{
    Start();
    // Asked once before the file exists, to show that the icon found afterwards comes from the
    // content.
    EXPECT_EQ(appLoadProgramIcon(), IconHandle::None);
    WriteWork("data/images/icon.ico", TinyIcon());
    IconHandle icon = appLoadProgramIcon();
    ASSERT_NE(icon, IconHandle::None);
    appSetIcon(icon, ICON_BIG);
    // Setting an icon hands back the one set before, so getting the same icon back shows that
    // appSetIcon reached the window.
    EXPECT_EQ(SetWindowIcon(gAppState.window, icon, ICON_BIG), icon) << "not set on the window";
}

} // namespace
} // namespace apptest
