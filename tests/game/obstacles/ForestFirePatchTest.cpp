// Fire patches on the ground of a burning forest on level 1's grass: raised
// and lowered by the forest fire for their group only, brightening towards
// their stage's brightness and never dimming by themselves, fading out when
// healed, drawn with the square of their brightness.
#include "BurningForestLevel.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kFirePatches =
    R"(<editor name="Objects\ForestFirePatch" type="3" x="300" y="500" order="1"/>
       <editor name="Objects\ForestFirePatch_2" type="3" x="600" y="500" order="2"/>)";

class ForestFirePatchTest : public obstacletest::BurningForestLevel {
protected:
    void SetUp() override { SetUpWith(kFirePatches); }

    // Seconds of the patch's own updates, in steps of 0.05 s.
    static void Run(Game::ForestFirePatch& patch, float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 20.0f + 0.5f); ++i) {
            patch.Update(0.05f);
        }
    }
};

TEST_F(ForestFirePatchTest, TheFireCountsTheBurningObjectsOfTheGroupOnly)
{
    Game::ForestFirePatch& first = Patch(1);
    EXPECT_EQ(first.layer, -10) << "under the other map objects";
    EXPECT_EQ(first.brightness, 0.0f);
    Fire().AddPatchRef(1);
    Fire().AddPatchRef(1);
    Fire().AddPatchRef(7);
    EXPECT_EQ(Fire().patches.Count(), 2);
    EXPECT_EQ(first.stage, 2);
    EXPECT_EQ(Patch(2).stage, 0);
    Fire().ReleasePatchRef(1);
    EXPECT_EQ(first.stage, 1);
}

TEST_F(ForestFirePatchTest, ItBrightensAtATwentiethPerSecondToItsStage)
{
    struct Case {
        int32_t stage;
        float seconds;
        float brightness;
    };
    for (const Case& c :
         {Case{1, 5.0f, 0.25f}, Case{1, 12.0f, 0.25f}, Case{2, 8.0f, 0.4f}, Case{3, 20.0f, 0.75f},
          Case{4, 20.0f, 1.0f}, Case{9, 30.0f, 1.0f}, Case{0, 10.0f, 0.0f}}) {
        Game::ForestFirePatch& patch = Patch(1);
        patch.brightness = 0.0f;
        patch.stage = c.stage;
        Run(patch, c.seconds);
        EXPECT_NEAR(patch.brightness, c.brightness, 1e-4f) << c.stage << " " << c.seconds;
    }
}

// Only the healing dims it: from full brightness to dark in five seconds,
// with its count forgotten.
TEST_F(ForestFirePatchTest, ALowerStageNeverDimsItOnlyTheFadeDoes)
{
    Game::ForestFirePatch& patch = Patch(1);
    patch.stage = 4;
    Run(patch, 20.0f);
    patch.stage = 1;
    Run(patch, 10.0f);
    EXPECT_NEAR(patch.brightness, 1.0f, 1e-4f);

    patch.fading = true;
    Run(patch, 4.9f);
    EXPECT_GT(patch.brightness, 0.0f);
    EXPECT_EQ(patch.stage, 1);
    Run(patch, 0.15f);
    EXPECT_EQ(patch.brightness, 0.0f);
    EXPECT_EQ(patch.stage, 0);
    EXPECT_FALSE(patch.fading);
    patch.stage = 1;
    Run(patch, 1.0f);
    EXPECT_NEAR(patch.brightness, 0.05f, 1e-4f) << "a new fire in the group lights it again";
}

// At brightness 0.5 the glow shows at alpha 63 of 255: a quarter of the way
// from the bare grass to the full glow.
TEST_F(ForestFirePatchTest, ItIsDrawnWithTheSquareOfItsBrightness)
{
    Step();
    Game::ForestFirePatch& patch = Patch(1);
    // The brightest spot of the patch picture.
    const int x = static_cast<int>(patch.x) + 88;
    const int y = static_cast<int>(patch.y) + 70;
    const auto redAt = [&](float brightness) {
        patch.brightness = brightness;
        return static_cast<float>(leveltest::Pixel(DrawFrame(), x, y).r);
    };
    const float dark = redAt(0.0f);
    const float full = redAt(1.0f);
    const float half = redAt(0.5f);
    ASSERT_GT(full - dark, 100.0f);
    EXPECT_NEAR((half - dark) / (full - dark), 63.0f / 255.0f, 0.03f);
}

} // namespace
