// The splash on the demo logos: how long it shows them, that it cannot be
// skipped, and its square-root fade.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "screens/SplashScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace screenstest {
namespace {

using leveltest::Near;
using leveltest::Pixel;
using leveltest::Rgb;

class SplashScreenTest : public leveltest::LevelFixture {
protected:
    // A case takes logo files away before the start's splash screen reads them.
    SplashScreenTest() { freshStart = true; }

    // Only the named logo files stay in data/logo.
    void KeepLogos(const std::vector<std::string>& kept)
    {
        const std::filesystem::path folder = WriteWork("data/logo/readme.txt", "").parent_path();
        for (const char* name : {"dunmeli.jpg", "publisher.jpg"}) {
            if (std::find(kept.begin(), kept.end(), name) == kept.end()) {
                std::filesystem::remove(folder / name);
            }
        }
    }

    // A fresh splash as the current screen, as the start-up makes it.
    Game::SplashScreen& NewSplash()
    {
        gGame->currentScreen = New<Game::SplashScreen>();
        return *Game::ObjectAs<Game::SplashScreen>(gGame->currentScreen);
    }

    // Seconds of steps until the splash asks for the start screen, clicking
    // now and then; -1 when it never does within 12 s.
    float SecondsUntilStartRequested()
    {
        for (int step = 1; step <= 12 * kStepsPerSecond; ++step) {
            if (step % 100 == 0) {
                Click(500, 400);
            }
            Step();
            if (gGame->pendingScreen != Game::Game::kNoScreen) {
                EXPECT_EQ(gGame->pendingScreen, Game::ScreenCode::Start);
                return static_cast<float>(step) * 0.017f;
            }
        }
        return -1.0f;
    }
};

TEST_F(SplashScreenTest, EachLogoFadesInHoldsAndFadesOutInFiveSecondsAndClicksDoNothing)
{
    struct Case {
        std::vector<std::string> logos;
        int count;
        float seconds;
    };
    const Case cases[] = {
        {{"dunmeli.jpg", "publisher.jpg"}, 2, 10.0f},
        {{"publisher.jpg"}, 1, 5.0f},
        {{}, 0, 0.017f},
    };
    for (const Case& c : cases) {
        KeepLogos(c.logos);
        EXPECT_EQ(NewSplash().logos.Count(), c.count);
        // A logo rests one step at each turn of its fades.
        EXPECT_NEAR(SecondsUntilStartRequested(), c.seconds, 0.1f) << c.count << " logos";
        gGame->pendingScreen = Game::Game::kNoScreen;
        gGame->fade = -1.0f;
    }
}

TEST_F(SplashScreenTest, TheLogoBrightensWithTheSquareRootOfItsFade)
{
    Game::SplashScreen& splash = NewSplash();
    // The maker's emblem, a golden disc about the middle of the screen, beside
    // the leaf on it.
    const Rgb gold{0xd8, 0xa0, 0x40};
    const auto emblemAt = [&](float fade) {
        splash.fade = fade;
        return Pixel(DrawFrame(), 547, 270);
    };
    EXPECT_TRUE(Near(emblemAt(1.0f), gold, 8));
    const Rgb quarter = emblemAt(0.25f);
    EXPECT_TRUE(Near(quarter, {gold.r / 2, gold.g / 2, gold.b / 2}, 8))
        << quarter.r << " " << quarter.g << " " << quarter.b;
    EXPECT_TRUE(Near(emblemAt(0.0f), {0, 0, 0}, 2));
    splash.DropFirstLogo();
    // The publisher's emblem, in its own blue, once the maker's has gone.
    const Rgb blue = emblemAt(1.0f);
    EXPECT_TRUE(Near(blue, {0x80, 0xb0, 0xd8}, 24)) << blue.r << " " << blue.g << " " << blue.b;
    splash.DropFirstLogo();
    splash.fade = 1.0f;
    EXPECT_TRUE(Near(Pixel(DrawFrame(), 547, 270), {0, 0, 0}, 2)) << "no logo left";
}

} // namespace
} // namespace screenstest
