// The closing screen: six seconds or a click, a one-second fade, then the
// quit flag; the copyright line fades with the picture.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "screens/QuitScreen.h"

#include <gtest/gtest.h>

namespace screenstest {
namespace {

class QuitScreenTest : public leveltest::LevelFixture {
protected:
    void TearDown() override
    {
        gQuitRequested = false;
        LevelFixture::TearDown();
    }

    // Whether a pixel of the copyright line's band is nearly white.
    static bool CopyrightShown(const platform::PixelImage& frame)
    {
        for (int y = 720; y < 748; ++y) {
            for (int x = 200; x < 824; ++x) {
                const leveltest::Rgb pixel = leveltest::Pixel(frame, x, y);
                if (pixel.r > 220 && pixel.g > 220 && pixel.b > 220) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(QuitScreenTest, ItClosesAfterSixSecondsAndASecondsFadeOrASecondAfterAClick)
{
    struct Case {
        int clickAtStep;
        float seconds;
    };
    for (const Case& c : {Case{-1, 7.0f}, Case{118, 3.0f}}) {
        gQuitRequested = false;
        gGame->currentScreen = New<Game::QuitScreen>();
        int step = 0;
        while (!gQuitRequested && step < 10 * kStepsPerSecond) {
            if (step == c.clickAtStep) {
                Click(500, 300);
            }
            Step();
            ++step;
        }
        EXPECT_NEAR(static_cast<float>(step) * 0.017f, c.seconds, 0.05f) << c.clickAtStep;
    }
}

TEST_F(QuitScreenTest, TheCopyrightLineFadesWithThePicture)
{
    gGame->currentScreen = New<Game::QuitScreen>();
    auto* quit = Game::ObjectAs<Game::QuitScreen>(gGame->currentScreen);
    Step();
    EXPECT_TRUE(CopyrightShown(DrawFrame()));
    quit->alpha = 0.0f;
    EXPECT_FALSE(CopyrightShown(DrawFrame()));
}

} // namespace
} // namespace screenstest
