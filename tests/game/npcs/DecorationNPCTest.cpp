// The people of the scenery: their looks and play modes, inert to the
// pointer; the worker who waits a cycle, builds for whole cycles with one
// hammer stroke each at 10 to 30 % of the effects volume, and waits again.
#include "../environment/LivingDecorationLevel.h"

#include "engine/sound/EngineSound.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/media/SoundInstance.h"
#include "gamedata/Player.h"
#include "npcs/DecorationNPC.h"
#include "npcs/DecorationNPCBuilder.h"

#include <gtest/gtest.h>

namespace {

using livingtest::LivingDecorationLevel;

class DecorationNPCTest : public LivingDecorationLevel {};

TEST_F(DecorationNPCTest, IndiansSwingBackAndForthAndNobodyTakesThePointer)
{
    // The flag is the play mode expected of each kind: true demands ping-pong, false any other
    // mode.
    struct Case {
        const char* kind;
        bool pingPong;
    };
    for (const Case& c : {Case{"Objects\\NPC\\Other\\man_w_axe", false},
                          Case{"Objects\\NPC\\Other\\druid_gardener_nw", false},
                          Case{"Objects\\NPC\\NorthIndian_3_se", true},
                          Case{"Objects\\NPC\\SouthIndian_1_sw", true},
                          Case{"Objects\\NPC\\SouthIndian_2_se", true}}) {
        auto* person = Make<Game::DecorationNPC>(c.kind);
        ASSERT_NE(person, nullptr) << c.kind;
        ASSERT_TRUE(person->figure) << c.kind;
        EXPECT_EQ(person->figure->playMode == Game::Animation::PingPong, c.pingPong) << c.kind;
        EXPECT_GT(person->w, 0.0f) << c.kind;
        // The pointer flags are read after an update, so a step that switched them on would show
        // up here too.
        person->Update(kDt);
        EXPECT_FALSE(person->acceptsTouch) << c.kind;
        EXPECT_FALSE(person->hoverHighlight) << c.kind;
    }
}

TEST_F(DecorationNPCTest, TheWorkerFacesNorthWestOnlyForVariantZero)
{
    const auto* northWest = Make<Game::DecorationNPCBuilder>("Objects\\NPC\\Other\\builder_nw");
    const auto* east = Make<Game::DecorationNPCBuilder>("Objects\\NPC\\Other\\builder_e");
    ASSERT_NE(northWest, nullptr);
    ASSERT_NE(east, nullptr);
    // Mirroring and sprite are compared apart: the two workers must differ in their build picture
    // itself, not just in its flip.
    EXPECT_TRUE(northWest->buildAnimation->mirrorX);
    EXPECT_TRUE(northWest->waitAnimation->mirrorX);
    EXPECT_FALSE(east->buildAnimation->mirrorX);
    EXPECT_NE(northWest->buildAnimation->sprite, east->buildAnimation->sprite);
    EXPECT_EQ(east->figure.Get(), east->waitAnimation.Get()) << "waits first";
}

// Waiting one cycle, building whole cycles (one stroke each) until the
// build time is out at a cycle's end, then waiting again.
TEST_F(DecorationNPCTest, OneHammerStrokePerBuildCycle)
{
    HandleOf<Game::Player> player = New<Game::Player>();
    player->EffectsVolume = 0.5f;
    gGame->currentPlayer = player;
    auto* worker = Make<Game::DecorationNPCBuilder>("Objects\\NPC\\Other\\builder_e", 500, 400);
    ASSERT_NE(worker, nullptr);
    Game::Animation& build = *worker->buildAnimation;
    const int32_t frames = build.sprite->FrameCount();
    ASSERT_GT(frames, Game::DecorationNPCBuilder::kHammerFrame);

    // Brings the waiting figure to the brink of its cycle's end, so that the single update below
    // makes the switch to building.
    BeforeCycleEnd(*worker->figure);
    float buildTime = 0.0f;
    // The draw must match the worker's own, range included, and stand right before the update:
    // another random number taken in between would break the comparison of build times.
    Peek([&] { buildTime = Random::Float(5.0f, 8.0f); });
    worker->Update(kDt);
    ASSERT_EQ(worker->figure.Get(), &build);
    EXPECT_FLOAT_EQ(worker->buildTime, buildTime);
    EXPECT_EQ(build.elapsed, 0.0f);

    const int cycles = 3;
    // Ends the time in the middle of the last cycle, away from rounding at a cycle's edge. With 3
    // cycles it is 2.5 cycles long: it runs out halfway through the third, which still plays to
    // its end and gives the third stroke.
    worker->buildTime = (float(cycles) - 0.5f) * float(frames) * build.frameTime;
    const int before = Played("worker_build");
    int strokes = 0;
    int steps = 0;
    // The step limit ends the loop if the worker never goes back to waiting; the checks after it
    // then fail instead of the test hanging.
    while (worker->figure.Get() == &build && steps < 2000) {
        worker->Update(kDt);
        ++steps;
        // The count is compared after each single update, so the frame read here is the one on
        // which the sound started.
        if (Played("worker_build") > before + strokes) {
            ++strokes;
            EXPECT_EQ(build.frame, Game::DecorationNPCBuilder::kHammerFrame);
            for (const SoundInstance* stroke : Playing("worker_build")) {
                ASSERT_NE(stroke->sound, nullptr);
                // At the player's volume of 0.5 the bounds come to 0.05 and 0.15, with a little
                // slack for float rounding.
                EXPECT_GE(stroke->sound->volume, 0.1f * 0.5f - 1e-6f);
                EXPECT_LE(stroke->sound->volume, 0.3f * 0.5f + 1e-6f);
            }
        }
    }
    EXPECT_EQ(strokes, cycles) << "the cycle the time ran out in is finished";
    EXPECT_EQ(worker->figure.Get(), worker->waitAnimation.Get());
    EXPECT_EQ(worker->buildTime, 0.0f);
}

} // namespace
