// The whole program on the demo content, in-process: start-up, frames on the
// manual clock, a click, closing the window, shut-down.
#include "engine/app/App.h"
#include "engine/app/AppState.h"
#include "engine/config/Config.h"
#include "engine/graphics/Graphics.h"
#include "flow/Game.h"
#include "framework/main/FixedSteps.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"
#include "platform/graphics/GraphicsDevice.h"
#include "platform/system/Clock.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

Rgb At(const platform::PixelImage& image, int x, int y)
{
    const uint8_t* p = image.At(uint32_t(x), uint32_t(y));
    return Rgb{p[0], p[1], p[2]};
}

bool Near(const Rgb& a, const Rgb& b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// What the test does before and after the frame of that number (counted
// from 1); messages posted after a frame are handled before the next one.
std::map<int, std::function<void()>> g_before;
std::map<int, std::function<void()>> g_script;
int g_frame = 0;

// One step of 17 ms per frame, except the first frame, which comes before
// any step is due. Only the first frame, which starts the graphics, and the
// frames a script acts on are drawn: drawing is most of a frame's time.
int ScriptedFrame()
{
    ++g_frame;
    const auto before = g_before.find(g_frame);
    if (before != g_before.end()) {
        before->second();
    }
    if (g_frame > 1) {
        platform::AdvanceManualClock(17);
    }
    if (g_frame > 1 && before == g_before.end() && !g_script.contains(g_frame)) {
        UpdateFixedSteps();
        return gQuitRequested ? 1 : 0;
    }
    const int result = GameFrame();
    if (auto action = g_script.find(g_frame); action != g_script.end()) {
        action->second();
    }
    return result;
}

class FirstScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::UseManualClock(0);
        g_frame = 0;
        g_before.clear();
        g_script.clear();
    }
    void TearDown() override { platform::UseSystemClock(); }

    int RunProgram()
    {
        testsupport::ScopedCurrentDir folder{fs::path(KELVORS_GAME_DIR)};
        InitGlobalTables();
        const int result =
            appMain("", GameCallbacks{GameInit, ScriptedFrame, OnWindowMessage, GameDone});
        ReleaseGlobalTables();
        return result;
    }
};

TEST_F(FirstScreenTest, ShowsTheMakersLogoIgnoresAClickAndEndsWhenTheWindowCloses)
{
    uint64_t drawsBeforeFirstStep = 1;
    platform::PixelImage shown;
    g_script[1] = [&] { drawsBeforeFirstStep = grGetDevice()->DrawCallCount(); };
    g_script[60] = [&] { shown = grGetDevice()->ReadBackBuffer(); };
    g_script[61] = [] {
        platform::PostMessage(gAppState.window, platform::WM_LBUTTONDOWN, 1,
                              int32_t(400 << 16 | 100));
        platform::PostMessage(gAppState.window, platform::WM_LBUTTONUP, 0,
                              int32_t(400 << 16 | 100));
    };
    int pendingAfterClick = 0;
    g_before[63] = [&] { pendingAfterClick = gGame->pendingScreen; };
    g_script[63] = [] { platform::PostMessage(gAppState.window, platform::WM_CLOSE, 0, 0); };

    EXPECT_EQ(RunProgram(), 0);
    EXPECT_EQ(drawsBeforeFirstStep, 0u) << "nothing is drawn before the first step";
    ASSERT_EQ(shown.width, 1024u);
    ASSERT_EQ(shown.height, 768u);
    EXPECT_TRUE(Near(At(shown, 4, 4), {0x10, 0x14, 0x1c}, 12)) << "the maker's logo, faded in";
    EXPECT_EQ(pendingAfterClick, Game::Game::kNoScreen) << "the splash cannot be skipped";
    EXPECT_EQ(g_frame, 63) << "closing the window ends the program";
    std::string profile = appGetProfileIniPath();
    std::replace(profile.begin(), profile.end(), '\\', '/');
    EXPECT_TRUE(fs::exists(profile)) << profile;
}

TEST_F(FirstScreenTest, TheClosingScreenEndsTheProgramWithStatusZero)
{
    g_script[2] = [] { gGame->RequestScreen(9999); };
    EXPECT_EQ(RunProgram(), 0);
    // Half a second's screen fade, which holds the closing screen's clock but
    // for the step of the switch, six seconds shown and one fading out.
    EXPECT_NEAR(g_frame * 0.017, 7.5, 0.05);
}

} // namespace
