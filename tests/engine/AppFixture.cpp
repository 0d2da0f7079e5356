/*
 * Supports tests that drive the real engine window and message loop. SetUp prepares a private
 * folder and a manual clock, Start writes game.ini and creates the window, and Run feeds test
 * steps to the loop one frame at a time. Input helpers build SDL events for that window and push
 * them on SDL's queue; what the engine passes on is gathered by Record and read back through Got.
 * TearDown shuts the engine down and restores the system clock.
 */
#include "AppFixture.h"

#include <algorithm>

#include "engine/app/AppState.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"

namespace apptest {

// Static because Record, the callback handed to the engine, has no test object to write to; SetUp
// empties it for each test.
std::vector<Received> AppTest::received;

namespace {

// Kept outside the fixture because StepFrame is passed as a plain function.
std::vector<std::function<void()>> g_steps;
size_t g_frame = 0;

int StepFrame()
{
    if (g_frame >= g_steps.size()) {
        return 1;
    }
    // The counter moves on before the step runs, so a step that fails early still counts as
    // reached.
    g_steps[g_frame++]();
    return 0;
}

} // namespace

void AppTest::SetUp()
{
    EngineFolderTest::SetUp();
    SetEnv("XDG_RUNTIME_DIR", (temp.Path() / "run").string());
    std::filesystem::create_directories(temp.Path() / "run");
    platform::UseManualClock(1000);
    received.clear();
}

void AppTest::TearDown()
{
    // Tests that ran appMain set done, as it has already called appDone.
    if (!done) {
        appDone();
    }
    // Destroying the window leaves a quit message behind.
    platform::Msg msg;
    // Emptied so that the next test's loop does not meet the old quit message and end at once.
    while (platform::PeekMessage(msg, true)) {
    }
    platform::UseSystemClock();
    EngineFolderTest::TearDown();
}

void AppTest::WriteGameIniText(const std::string& text)
{
    WriteWork("game.ini", text);
    // Open ini files are dropped first, so the new text is what gets read.
    IniCloseAll();
    appInitConfigPaths();
}

void AppTest::WriteGameIni(const std::string& extra)
{
    // Extra comes last and still inside [main], so it can add keys there and then open sections of
    // its own.
    WriteGameIniText("[main]\nname=App Test\nxs=" + std::to_string(kWidth) +
                     "\nys=" + std::to_string(kHeight) + "\nx=" + std::to_string(kX) +
                     "\ny=" + std::to_string(kY) + "\n" + extra);
}

void AppTest::Start(const std::string& extra)
{
    WriteGameIni(extra);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(appCreateWindow(&Record), 0);
    ASSERT_TRUE(platform::IsWindow(gAppState.window));
}

void AppTest::Restart(const std::string& extra)
{
    appDone();
    Start(extra);
}

void AppTest::Run(std::vector<std::function<void()>> steps)
{
    g_steps = std::move(steps);
    g_frame = 0;
    appMessageLoop(&StepFrame);
    // Catches a loop that quits early, which would otherwise skip the remaining steps and their
    // checks in silence.
    EXPECT_EQ(g_frame, g_steps.size()) << "the loop ended before its last step";
    g_steps.clear();
}

std::vector<Received> AppTest::Got(std::initializer_list<uint32_t> messages) const
{
    std::vector<Received> kept;
    std::copy_if(received.begin(), received.end(), std::back_inserter(kept),
                 [&](const Received& r) {
                     // An empty list keeps everything.
                     return messages.size() == 0 || std::find(messages.begin(), messages.end(),
                                                              r.message) != messages.end();
                 });
    return kept;
}

std::vector<Received> AppTest::Notifications() const
{
    // Notifications arrive as message 0, with their code in wParam.
    return Got({0});
}

int AppTest::Record(uint32_t message, uint32_t wParam, int32_t lParam)
{
    received.push_back({message, wParam, lParam});
    return 0;
}

int32_t AppTest::Point(int x, int y)
{
    return platform::MakePointLParam(x, y);
}

void AppTest::ForgetProfile()
{
    // Removing a file that does not exist is no error here, so this may be called before a profile
    // was saved.
    std::filesystem::remove(Native(appGetProfileIniPath()));
    IniCloseAll();
}

int AppTest::ProfileInt(const char* key) const
{
    IniCloseAll();
    // -12345 marks a missing key, so tests can tell it from a saved 0.
    return IniGetInt(appGetProfileIniPath().c_str(), "main", key, -12345);
}

uint32_t AppTest::SdlId() const
{
    return SDL_GetWindowID(platform::GetSdlWindow(gAppState.window));
}

void AppTest::Key(SDL_Scancode scancode, SDL_Keycode sym, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SdlId();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    Push(event);
}

void AppTest::Text(const char* utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SdlId();
    // The event holds a small fixed buffer: longer text is cut, and still ends in a zero.
    SDL_strlcpy(event.text.text, utf8, sizeof(event.text.text));
    Push(event);
}

void AppTest::Motion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SdlId();
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

void AppTest::Button(uint8_t button, bool down, int x, int y, uint8_t clicks)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SdlId();
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void AppTest::Wheel(int notches)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SdlId();
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(event);
}

void AppTest::WindowEvent(SDL_WindowEventID id)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SdlId();
    event.window.event = static_cast<uint8_t>(id);
    Push(event);
}

void AppTest::Push(SDL_Event event)
{
    // SDL gives 1 for a queued event, 0 for a filtered one and a negative number for an error, so
    // a filtered event fails too.
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

} // namespace apptest
