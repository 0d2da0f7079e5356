// Placed waves and water lilies on level 1: a wave's run at its clock
// values, its variants, its rest, and the lilies' looks and bob.
#include "../support/LevelFixture.h"

#include "descriptors/KindEditor.h"
#include "environment/Lily.h"
#include "environment/Wave.h"
#include "flow/Level.h"
#include "framework/render/Math.h"
#include "framework/render/SpriteAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace leveltest {
namespace {

// Loads a level with three waves and two lilies and checks their fields and drawn pixels against
// worked-out values. The fixture collects both kinds after the load, and the tests index them in
// the order of the XML, so inserting or moving an entry there changes which object waves[1] or
// lilies[0] is. Where a picture depends on a wave's clock, the test sets the clock by hand and
// draws without stepping. The look over time is checked without a level, through the static
// LookAt.
constexpr const char* kWaterDecorations =
    R"(<editor name="Obejcts\Wave" type="3" x="400" y="300" refreshtime="6"
               deltarefreshtime="4"/>
       <editor name="Obejcts\wave_type1_1" type="3" x="600" y="300" size="0.5"
               refreshtime="6"/>
       <editor name="Obejcts\wave_type2_1" type="3" x="700" y="300" refreshtime="6"/>
       <editor name="Obejcts\Lily1" type="3" x="300" y="500"/>
       <editor name="Obejcts\Lily2" type="3" x="340" y="500"/>)";

class WaterDecorationsTest : public LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        WriteLevel(1, kWaterDecorations);
        LoadLevel(1);
        waves = ObjectsOf<Game::Wave>();
        lilies = ObjectsOf<Game::Lily>();
        // The tests index these lists without checking, so a wrong count has to stop here; a fatal
        // failure in SetUp keeps the test body from running.
        ASSERT_EQ(waves.size(), 3u);
        ASSERT_EQ(lilies.size(), 2u);
    }
    // Pixels about the first wave that differ between two frames.
    static int Changed(const platform::PixelImage& a, const platform::PixelImage& b)
    {
        int count = 0;
        // The window is 90 by 70 points and covers the 64-point wave placed at (400, 300) along
        // with its upward drift of up to 15. The other waves start at x 600 and beyond, outside
        // it.
        for (int y = 270; y < 340; ++y) {
            for (int x = 390; x < 480; ++x) {
                count += Near(Pixel(a, x, y), Pixel(b, x, y), 12) ? 0 : 1;
            }
        }
        return count;
    }

    // The shared sprite of an animation path.
    static const SpriteAnimation* SpriteOf(const std::string& path)
    {
        // The raw pointer holds no count; the tests compare it for identity and never read through
        // it.
        return Game::NewAnimation(path.c_str())->sprite.Get();
    }

    std::vector<Game::Wave*> waves;
    std::vector<Game::Lily*> lilies;
};

TEST(WaveLook, SwellsDriftsAndFadesOverItsRun)
{
    struct Case {
        float t, rotation;
        float driftX, driftY, alpha, scale, fade;
    };
    // The drift follows 15 sin(30 degrees x t): 7.5 at t 1, 15 cos30 at 2 and the full 15 at 3. A
    // rotation of a quarter turn sends the upward (0, -15) to (15, 0).
    const float cos30 = std::sqrt(3.0f) / 2.0f;
    for (const Case& c : {
             Case{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.75f, 1.0f},
             Case{2.0f, 0.0f, 0.0f, -15.0f * cos30, 1.0f, 0.9375f, 0.75f},
             Case{3.0f, 0.0f, 0.0f, -15.0f, 0.0f, 1.0f, 0.0f},
             Case{3.0f, Math::HalfPi, 15.0f, 0.0f, 0.0f, 1.0f, 0.0f},
             Case{1.0f, 0.0f, 0.0f, -7.5f, 0.5f, 0.75f + 0.25f * 0.25f, 1.0f},
         }) {
        const Game::Wave::Look look = Game::Wave::LookAt(c.t, c.rotation);
        EXPECT_NEAR(look.drift.x, c.driftX, 1e-4f) << c.t;
        EXPECT_NEAR(look.drift.y, c.driftY, 1e-4f) << c.t;
        EXPECT_NEAR(look.alpha, c.alpha, 1e-5f) << c.t;
        EXPECT_NEAR(look.scale, c.scale, 1e-5f) << c.t;
        EXPECT_NEAR(look.fade, c.fade, 1e-5f) << c.t;
    }
}

TEST_F(WaterDecorationsTest, WavesTakeTheirVariantsLooksClocksAndBounds)
{
    const std::string objects = "data\\images\\objects\\";
    const char* const primaries[] = {"wave", "wave_type1_1", "wave_type2_1"};
    for (size_t i = 0; i < waves.size(); ++i) {
        EXPECT_EQ(waves[i]->primaryAnimation->sprite.Get(), SpriteOf(objects + primaries[i])) << i;
        EXPECT_EQ(waves[i]->clockRate, 1.5f);
    }
    EXPECT_EQ(waves[1]->secondaryAnimation->sprite.Get(), SpriteOf(objects + "wave_type1_2"));
    // The start is spread at random below the deltarefreshtime of 4, so the test keeps the value
    // it finds and later checks the advance from it.
    const float start = waves[0]->primaryAnimation->elapsed;
    EXPECT_GE(start, 0.0f);
    EXPECT_LT(start, 4.0f);
    EXPECT_EQ(waves[2]->primaryAnimation->elapsed, 0.0f) << "no spread: in step";
    // The half-size wave keeps the centre of its 32-point sprite.
    EXPECT_EQ(waves[1]->w, 16.0f);
    // Halving 32 to 16 frees 16 points, half of them on the left: 600 + 8 = 608.
    EXPECT_EQ(waves[1]->x, 608.0f);
    EXPECT_EQ(waves[0]->w, 64.0f);
    EXPECT_EQ(waves[0]->x, 400.0f);

    waves[0]->Update(0.017f);
    // One step of 0.017 at the clock rate of 1.5 adds 0.0255.
    EXPECT_NEAR(waves[0]->primaryAnimation->elapsed, start + 0.0255f, 1e-5f);

    Game::WaveEditor other;
    // A variant without pictures of its own falls back to the plain wave instead of failing.
    other.Variant = 7;
    Game::GameObjectEditor placement;
    const Handle made = Level().CreateObject(&other, &placement);
    EXPECT_EQ(Game::ObjectAs<Game::Wave>(made)->primaryAnimation->sprite.Get(),
              SpriteOf(objects + "wave"));
}

TEST_F(WaterDecorationsTest, AWaveShowsMidRunAndRestsWithoutARepeatTime)
{
    Step(); // objects draw once they have been updated
    for (Game::Wave* wave : waves) {
        wave->primaryAnimation->elapsed = 8.0f; // clock 4 of 6: resting
    }
    // The reference picture. Each later frame differs from it just by the first wave's state, as
    // nothing steps between the draws.
    const platform::PixelImage resting = DrawFrame();
    Game::Wave& wave = *waves[0];
    wave.primaryAnimation->elapsed = 0.0f;
    EXPECT_EQ(Changed(resting, DrawFrame()), 0) << "clock 0: not yet visible";
    wave.primaryAnimation->elapsed = 4.0f;
    EXPECT_GT(Changed(resting, DrawFrame()), 40) << "clock 2: the crest at full strength";
    // The elapsed time stays at 4, which has just shown the crest, so an unchanged picture means
    // that the repeat time alone hides the wave.
    wave.instanceDescriptor->RefreshTime = 0.0f;
    EXPECT_EQ(Changed(resting, DrawFrame()), 0) << "no repeat time: no clock";
    wave.instanceDescriptor->RefreshTime = -1.0f;
    EXPECT_EQ(Changed(resting, DrawFrame()), 0);
}

TEST_F(WaterDecorationsTest, LiliesBobUnderTheObjectsAndOtherVariantsStayEmpty)
{
    EXPECT_EQ(lilies[0]->animation->sprite.Get(),
              SpriteOf("data\\images\\objects\\water_lily\\leaf"));
    EXPECT_EQ(lilies[1]->animation->sprite.Get(),
              SpriteOf("data\\images\\objects\\water_lily\\flower"));
    for (Game::Lily* lily : lilies) {
        EXPECT_EQ(lily->layer, -3);
        EXPECT_GE(lily->bobPhase, 0.0f);
        EXPECT_LT(lily->bobPhase, 10.0f);
        EXPECT_EQ(lily->w, 32.0f);
        // 500 less the 16 points by which the sprite reaches above its placement.
        EXPECT_EQ(lily->y, 484.0f) << "placed by the sprite's offset";
    }
    const float phase = lilies[0]->bobPhase;
    lilies[0]->Update(0.017f);
    // The phase runs in plain seconds, without the wave's factor of 1.5.
    EXPECT_FLOAT_EQ(lilies[0]->bobPhase, phase + 0.017f);

    Game::LilyEditor other;
    other.Variant = 2;
    Game::GameObjectEditor placement;
    placement.X = 100;
    placement.Y = 100;
    const Handle made = Level().CreateObject(&other, &placement);
    auto* bare = Game::ObjectAs<Game::Lily>(made);
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->animation);
    EXPECT_EQ(bare->w, 0.0f);
    EXPECT_EQ(bare->h, 0.0f);
    // The placement at 100 is not taken over: without a sprite there are no bounds to move.
    EXPECT_EQ(bare->x, 0.0f) << "an empty rectangle";
    // With no animation, Draw must return without using the renderer, which is null here.
    bare->Draw(nullptr);
}

} // namespace
} // namespace leveltest
