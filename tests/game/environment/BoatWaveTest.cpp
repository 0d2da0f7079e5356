// The boat wake: its strength and loop clock, and its ripples read back from
// the frame under a ship's own transform.
#include "../objects/MapObjectLevel.h"

#include "environment/BoatWave.h"
#include "framework/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mapobjecttest {
namespace {

using leveltest::Near;
using leveltest::Pixel;

// Drawn by a ship of its own, as the wake's owners do.
class WakeOwner : public Game::GameObject {
public:
    // The wake is not put on the screen by itself; this call brings it into the frame.
    void Draw(Renderer* renderer) override { wave->Draw(renderer); }

    HandleOf<Game::BoatWave> wave = New<Game::BoatWave>();
};

class BoatWaveTest : public MapObjectLevel {};

TEST_F(BoatWaveTest, StrengthFollowsTheMovingFlagAndTheLoopRestartsOnceStill)
{
    HandleOf<Game::BoatWave> held = New<Game::BoatWave>();
    Game::BoatWave& wave = *held;
    EXPECT_EQ(wave.w, 50.0f);
    wave.Update(0.5f);
    EXPECT_EQ(wave.phase, 0.0f) << "still: the loop holds at its start";
    wave.moving = true;
    // Strength climbs by one a second and the loop by half a unit a second, so this half second
    // gives 0.5 and 0.25.
    wave.Update(0.5f);
    EXPECT_FLOAT_EQ(wave.intensity, 0.5f);
    EXPECT_FLOAT_EQ(wave.phase, 0.25f);
    wave.Update(1.0f);
    EXPECT_FLOAT_EQ(wave.intensity, 1.0f);
    wave.moving = false;
    // Strength falls as fast as it rose: 1.0 - 0.75 = 0.25. The loop has now run 0.5 + 1.0 + 0.75
    // = 2.25 seconds at half speed, which is 1.125, so the field is not wrapped at 1.
    wave.Update(0.75f);
    EXPECT_FLOAT_EQ(wave.intensity, 0.25f);
    EXPECT_FLOAT_EQ(wave.phase, 1.125f) << "the loop runs on while the wake fades";
    // 0.25 - 0.5 is held at zero, and with the strength gone the loop goes back to its start.
    wave.Update(0.5f);
    EXPECT_EQ(wave.intensity, 0.0f);
    EXPECT_EQ(wave.phase, 0.0f);
}

TEST_F(BoatWaveTest, RipplesShowAtMidLoopByTheStrengthAndNotBeforeTheLoop)
{
    HandleOf<WakeOwner> owner = New<WakeOwner>();
    Game::GameScreen::Add(gGame->currentLevel, owner);
    Game::BoatWave& wave = *owner->wave;
    wave.SetPosition({500.0f, 400.0f});
    Step();
    // The right-hand ripple at mid-loop (pivot (537.5, 400), drift 0.5, scale
    // 0.875, turned by -0.25) has its crest about (546, 388).
    const auto changed = [](const platform::PixelImage& a, const platform::PixelImage& b) {
        int count = 0;
        for (int y = 378; y < 398; ++y) {
            for (int x = 534; x < 558; ++x) {
                count += Near(Pixel(a, x, y), Pixel(b, x, y), 20) ? 0 : 1;
            }
        }
        return count;
    };
    wave.phase = 0.5f;
    wave.intensity = 0.0f;
    const platform::PixelImage still = DrawFrame();
    wave.intensity = 1.0f;
    EXPECT_GT(changed(still, DrawFrame()), 10) << "an opaque ripple at mid-loop";
    // Strength stays at 1 here, so only the phase can keep the ripples out of the frame.
    wave.phase = -0.1f;
    EXPECT_EQ(changed(still, DrawFrame()), 0) << "nothing before the loop";
}

// Where the ripple's frame takes a point.
FloatPoint Apply(const Transform2D& t, FloatPoint p)
{
    // Points are row vectors: m[0], m[1] is where the x axis goes, m[3], m[4] the y axis, and
    // m[6], m[7] the translation.
    return {p.x * t.m[0] + p.y * t.m[3] + t.m[6], p.x * t.m[1] + p.y * t.m[4] + t.m[7]};
}

TEST_F(BoatWaveTest, RipplesSlideGrowAndOnlyTheRightHandOnesShiftPastHalfATurn)
{
    HandleOf<Game::BoatWave> held = New<Game::BoatWave>();
    Game::BoatWave& wave = *held;
    wave.SetPosition({100.0f, 200.0f});
    struct Case {
        bool rightHand;
        float angle, loop;
        // The ripple's own offset from its pivot, and its scale.
        FloatPoint shift;
        float scale;
    };
    for (const Case& c : {
             // Half a loop slides a right-hand ripple by (15, 15), from (15, -30) to (30, -15),
             // and a left-hand one by (-15, 15). Angle 4 is past pi: there the right-hand one
             // gains a further (25, -25), giving (40, -55), while the left-hand (-8, -15) is still
             // just (7, -30) plus its slide.
             Case{true, 1.0f, 0.0f, {15.0f, -30.0f}, 0.5f},
             Case{false, 1.0f, 0.0f, {7.0f, -30.0f}, 0.5f},
             Case{true, 1.0f, 0.5f, {30.0f, -15.0f}, 0.875f},
             Case{true, 4.0f, 0.0f, {40.0f, -55.0f}, 0.5f},
             Case{false, 4.0f, 0.5f, {-8.0f, -15.0f}, 0.875f},
         }) {
        wave.angle = c.angle;
        const FloatPoint pivot{100.0f + (c.rightHand ? 37.5f : 12.5f), 200.0f};
        const float turn = c.angle + (c.rightHand ? -0.25f : 0.25f);
        const Transform2D frame = wave.RippleTransform(c.rightHand, c.loop);
        // Turn and scale act about the pivot, so the pivot's own image shows the slide alone,
        // rotated by the turn but not scaled.
        const FloatPoint at = Apply(frame, pivot);
        EXPECT_NEAR(at.x, pivot.x + c.shift.x * std::cos(turn) - c.shift.y * std::sin(turn), 1e-3f)
            << c.rightHand << ' ' << c.angle << ' ' << c.loop;
        EXPECT_NEAR(at.y, pivot.y + c.shift.x * std::sin(turn) + c.shift.y * std::cos(turn), 1e-3f)
            << c.rightHand << ' ' << c.angle << ' ' << c.loop;
        // Rotation and translation keep lengths, so the images of two points one unit apart lie
        // exactly the scale apart.
        const FloatPoint step = Apply(frame, {pivot.x + 1.0f, pivot.y});
        EXPECT_NEAR(std::hypot(step.x - at.x, step.y - at.y), c.scale, 1e-4f);
    }
}

TEST_F(BoatWaveTest, TheOwnersTransformComesBackAfterTheFourRipples)
{
    HandleOf<WakeOwner> owner = New<WakeOwner>();
    Game::BoatWave& wave = *owner->wave;
    wave.phase = 0.3f;
    wave.angle = 4.0f;
    // Not the identity, so a draw that merely reset the transform would be caught.
    Transform2D own = Transform2D::Rotation(0.5f);
    gRenderer->BeginFrame();
    gRenderer->transform2D = own;
    wave.Draw(gRenderer);
    EXPECT_EQ(gRenderer->transform2D, own);
    gRenderer->transform2D = Transform2D::Identity;
    gRenderer->EndFrame(false);
}

} // namespace
} // namespace mapobjecttest
