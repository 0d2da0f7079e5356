// A lightning strike: its flash along the flash curve, the thunder after it
// and the strike leaving the level when the thunder is over.
#include "../support/LevelFixture.h"

#include "engine/graphics/CRenderTarget.h"
#include "engine/graphics/CSurfaceTexture.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "environment/Lightning.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/Renderer.h"
#include "platform/graphics/GraphicsDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace leveltest {
namespace {

// Watches a strike in two ways: by the pixels it draws and by its flash value, which runs from 0
// to 1. The handles held by the tests let a strike be examined after it has left the level.
class LightningTest : public LevelFixture {
protected:
    void SetUp() override
    {
        // The level file must be written before it is loaded, and the level must be there before a
        // test calls NewLightning, which puts the strike on it without being told where.
        LevelFixture::SetUp();
        WriteLevel(1, "");
        LoadLevel(1);
    }
    // The flash drawn alone onto black: the red it adds at the middle.
    static int FlashRed(Game::Lightning& strike)
    {
        const ResourceRef<Image> target = Image::CreateRenderTarget(8, 8);
        gRenderer->BeginFrame();
        // The virtual screen onto the whole target, as the game's frame sets it.
        gRenderer->SetTransform(Game::Game::ScreenMatrix(*gRenderer));
        gRenderer->SetRenderTarget(target);
        // Cleared to black, so the red read back is the strike's own light and nothing else.
        grClearRenderTarget(target->renderTarget, Color::Black.ToArgb());
        strike.Draw(gRenderer);
        // Drawing is batched, so it has to be flushed while the small target is still set; after
        // the switch back it would land elsewhere and the pixel would stay black.
        gRenderer->Flush();
        gRenderer->SetRenderTarget(ResourceRef<Image>());
        gRenderer->EndFrame(false);
        return grGetDevice()
            ->ReadSurface(*target->renderTarget->ColourSurface()->GetD3DSurface())
            .At(4, 4)[0];
    }
    static bool OnLevel(const Game::Lightning& strike)
    {
        // Compares addresses, as several strikes can be on the level at once.
        const std::vector<Game::Lightning*> strikes = ObjectsOf<Game::Lightning>();
        return std::find(strikes.begin(), strikes.end(), &strike) != strikes.end();
    }
    // Steps until the flash has run its course; the number of steps.
    int StepToFullFlash(const Game::Lightning& strike)
    {
        int steps = 0;
        // The limit ends the loop for a strike that never flashes; the count of 100 then fails a
        // test that expects 40.
        while (strike.flash < 1.0f && steps < 100) {
            Step();
            ++steps;
        }
        return steps;
    }
};

TEST_F(LightningTest, TheFlashIsBrightestAfterFourStepsAndDarkAtItsEnd)
{
    HandleOf<Game::Lightning> strike = Game::NewLightning(0.0f);
    ASSERT_TRUE(OnLevel(*strike));
    EXPECT_EQ(FlashRed(*strike), 0) << "nothing before the first update";
    std::vector<int> reds;
    // Twelve steps take the flash to about 0.31, well past the peak. Each step adds 0.0255, so the
    // third reaches 0.0765 and the fourth 0.102, the first beyond 0.1. That picture is at index 3,
    // hence the + 1 below.
    for (int i = 0; i < 12; ++i) {
        Step();
        reds.push_back(FlashRed(*strike));
    }
    const auto brightest = std::max_element(reds.begin(), reds.end());
    EXPECT_EQ(brightest - reds.begin() + 1, 4) << "the flash passes 0.1 in the fourth step";
    EXPECT_GE(*brightest, 186) << "192 at the curve's top, less a step past it";
    EXPECT_GT(reds[0], 0) << "a strike without delay flashes in its first update";
    StepToFullFlash(*strike);
    EXPECT_EQ(FlashRed(*strike), 0) << "the curve ends at 0";
}

TEST_F(LightningTest, ADelayedStrikeWaitsDark)
{
    HandleOf<Game::Lightning> strike = Game::NewLightning(0.5f);
    Step(29);
    EXPECT_EQ(strike->flash, 0.0f) << "0.493 s of the delay";
    EXPECT_EQ(FlashRed(*strike), 0);
    // The 30th step brings the time to 0.510 s, past the delay. The 31st leaves room for a flash
    // that begins in the step after.
    Step(2);
    EXPECT_GT(strike->flash, 0.0f);
}

TEST_F(LightningTest, TheThunderStartsTheStepAfterTheFullFlashAndTheStrikeGoesWithIt)
{
    HandleOf<Game::Lightning> strike = Game::NewLightning(0.0f);
    // Both strikes advance in the same steps, so stepping until the first is full brings the twin
    // there too.
    HandleOf<Game::Lightning> twin = Game::NewLightning(0.0f);
    EXPECT_EQ(StepToFullFlash(*strike), 40) << "1.5 x 0.017 per step";
    // Forty steps of 0.0255 would make 1.02, so the exact 1 shows that the flash is capped.
    EXPECT_EQ(twin->flash, 1.0f);
    // Still silent at full flash: the thunder waits for the next step.
    EXPECT_EQ(Played("lightning_strike"), 0);
    Step();
    EXPECT_EQ(Played("lightning_strike"), 2) << "each strike its own thunder";
    EXPECT_TRUE(OnLevel(*strike)) << "while the thunder rolls";
    int steps = 0;
    // The predicate counts its own calls as steps, and five seconds bound the wait should the
    // strike never leave.
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] {
        ++steps;
        return !OnLevel(*strike);
    }));
    EXPECT_GT(steps, kStepsPerSecond) << "the thunder rolls for over a second";
    EXPECT_FALSE(strike->thunder->IsPlaying()) << "gone with the thunder";
}

TEST_F(LightningTest, WithoutAThunderSoundTheStrikeGoesInTheStepTheThunderWouldStart)
{
    HandleOf<Game::Lightning> strike = Game::NewLightning(0.0f);
    // Replaced before the flash is over, because the thunder is made from this sample when it
    // starts. With no sound behind it the thunder is not playing even in its first step, so the
    // strike leaves at once.
    strike->thunderSample =
        ResourceRef<SoundSample>(Resources::GetSound(String("no_such_thunder")));
    StepToFullFlash(*strike);
    ASSERT_TRUE(OnLevel(*strike));
    Step();
    EXPECT_FALSE(OnLevel(*strike));
    EXPECT_TRUE(strike->thunder) << "an instance without an engine sound";
}

} // namespace
} // namespace leveltest
