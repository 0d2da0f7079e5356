// The shared fall of dropped things, stepped at the game's 17 ms: where it
// lands, how fast it bounces, how high, and when it lies still.
#include "objects/FallArc.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct FallCase {
    const char* what;
    float height;
    float speed;
    float bounce;
    // When it first lands, within a step.
    float landing;
    float bounceSpeed;
    // The top of the bounce above the ground, and how long it lasts.
    float rise;
    float bounceTime;
};

TEST(FallArc, LandsBouncesOnceAtTheStartSpeedsShareAndRests)
{
    constexpr float kStep = 0.017f;
    const FallCase cases[] = {
        // (-v + sqrt(v^2 + 4000 h)) / 2000; the rise v^2 / 4000; the bounce 2v / 2000.
        {"stone from 600 points", 600.0f, 1000.0f, 0.1f, 0.4196f, -100.0f, 2.5f, 0.1f},
        {"acorn from 632 points", 632.0f, 800.0f, 0.2f, 0.4899f, -160.0f, 6.4f, 0.16f},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.what);
        const float ground = 500.0f;
        Game::FallArc arc;
        arc.Start(ground - c.height, c.speed);
        float y = 0.0f;
        float time = 0.0f;
        Game::FallContact contact = Game::FallContact::None;
        while (contact == Game::FallContact::None && time < 2.0f) {
            contact = Game::AdvanceFall(arc, ground, c.bounce, kStep, y);
            time += kStep;
        }
        ASSERT_EQ(contact, Game::FallContact::Bounce);
        EXPECT_NEAR(time, c.landing, kStep);
        EXPECT_EQ(y, ground);
        EXPECT_FLOAT_EQ(arc.speed, c.bounceSpeed);
        EXPECT_EQ(arc.startY, ground);
        EXPECT_EQ(arc.clock, 0.0f);

        float top = ground;
        time = 0.0f;
        while ((contact = Game::AdvanceFall(arc, ground, c.bounce, kStep, y)) ==
               Game::FallContact::None) {
            top = std::min(top, y);
            time += kStep;
        }
        EXPECT_EQ(contact, Game::FallContact::Rest);
        EXPECT_NEAR(ground - top, c.rise, 0.5f);
        EXPECT_NEAR(time, c.bounceTime, kStep);
        EXPECT_EQ(y, ground);
        EXPECT_FALSE(arc.Moving());
        EXPECT_EQ(arc.bounces, 1);
    }
}

} // namespace
