// Birds: the manager's check against the level's settings, each kind's
// flight set-up in its order of draws, the wing beats that lead to glides,
// and a bird leaving the level off the screen.
#include "../support/LevelFixture.h"

#include "environment/Bird.h"
#include "environment/BirdsManager.h"
#include "framework/core/New.h"
#include "framework/core/ObjectTable.h"
#include "framework/render/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr float kBirdStep = 0.017f;

uint32_t& BirdsRandom()
{
    return ObjectTable::Instance->randomState;
}

class BirdsTest : public leveltest::LevelFixture {
protected:
    // Level 1 with these BirdsSettings fields (name, value) and no other birds'
    // settings.
    void Load(const std::string& fields)
    {
        WriteLevelMetadata(1, R"(<field name="BirdsSettings">)" + fields + "</field>");
        LoadLevel(1);
    }
    static std::string Field(const char* name, const char* value)
    {
        return std::string(R"(<simplefield name=")") + name + R"(" value=")" + value + R"("/>)";
    }
    static Game::BirdsManager& Manager() { return *ObjectsOf<Game::BirdsManager>().at(0); }
    static size_t Birds() { return ObjectsOf<Game::Bird>().size(); }
};

TEST_F(BirdsTest, TheFirstUpdateChecksAndAFlockOfValueBirdsComes)
{
    Load(Field("Owl", "true") + Field("Bat", "true") + Field("Time", "30") +
         Field("Chance", "100") + Field("Value", "3"));
    ASSERT_EQ(ObjectsOf<Game::BirdsManager>().size(), 1u) << "the level makes one";
    Manager().Update(kBirdStep);
    EXPECT_EQ(Birds(), 3u) << "dt < Time, yet the first update checks";
    Manager().Update(kBirdStep);
    Manager().Update(1.0f);
    EXPECT_EQ(Birds(), 3u) << "no check until elapsed passes 30";
    Manager().Update(29.0f);
    EXPECT_EQ(Birds(), 6u);
}

// The chance is drawn even when no kind is allowed or no bird is asked for:
// exactly one Random::Int(0, 100) per check, and nothing else.
TEST_F(BirdsTest, WithoutKindsOrBirdsTheChanceIsStillDrawnButNoBirdComes)
{
    struct Case {
        const char* name;
        std::string fields;
        bool draws;
    };
    const std::string always = Field("Time", "1") + Field("Chance", "100");
    const Case cases[] = {
        {"no flags", always + Field("Value", "2"), true},
        {"value 0", always + Field("Eagle", "true"), true},
        {"time 0", Field("Eagle", "true") + Field("Chance", "100") + Field("Value", "2"), false},
        {"chance 0", Field("Eagle", "true") + Field("Time", "1") + Field("Value", "2"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.fields);
        const uint32_t before = BirdsRandom();
        Manager().Update(kBirdStep);
        EXPECT_EQ(Birds(), 0u);
        const uint32_t after = BirdsRandom();
        BirdsRandom() = before;
        if (c.draws) {
            Random::Int(0, 100);
        }
        EXPECT_EQ(after, BirdsRandom());
    }
}

// Each kind draws the default speed first; the eagle and the bats draw
// again, the diagonal kinds divide by 1.4 and sink as fast as they drift.
TEST_F(BirdsTest, EachKindDrawsItsSpeedAndRouteInOrder)
{
    Load("");
    struct Case {
        int32_t kind;
        float low;
        float high;
        bool diagonal;
    };
    const Case cases[] = {{0, 80, 100, false}, {1, 130, 150, false}, {2, 80, 100, true},
                          {3, 80, 100, true},  {4, 110, 130, false}, {5, 110, 130, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const uint32_t before = BirdsRandom();
        float speed = Random::Float(80.0f, 100.0f);
        if (c.low != 80.0f) {
            speed = Random::Float(c.low, c.high);
        }
        if (c.diagonal) {
            speed /= 1.4f;
        }
        BirdsRandom() = before;
        HandleOf<Game::Bird> bird = New<Game::Bird>(c.kind);
        EXPECT_FLOAT_EQ(std::fabs(bird->velocityX), speed);
        EXPECT_FLOAT_EQ(bird->velocityY, c.diagonal ? speed : 0.0f);
        EXPECT_EQ(bird->animation->mirrorX, bird->velocityX < 0.0f) << "mirrored flying left";
        EXPECT_EQ(bird->layer, 10);
        EXPECT_NEAR(bird->animation->frameTime, 0.1f * 50.0f / speed, 1e-6f);
        if (c.diagonal) {
            EXPECT_EQ(bird->y, 0.0f) << "from the top";
        } else {
            EXPECT_TRUE(bird->x == -171.0f || bird->x == 1195.0f) << bird->x;
        }
    }
    EXPECT_EQ(Birds(), 6u) << "each bird adds itself";
}

// A beat starts when the wings go from frame 0 to 1: the first three only
// count, then each draw of Random::Int(3, 4) decides between a fourth count
// and a glide. Updates without a new beat draw nothing.
TEST_F(BirdsTest, BeatsCountAgainstADrawnLimitAndThenGlide)
{
    Load("");
    HandleOf<Game::Bird> owl = New<Game::Bird>(0);
    // Held in the middle of the screen, so that it never leaves.
    owl->x = 300.0f;
    owl->velocityX = 0.0f;
    int beats = 0;
    int glides = 0;
    for (int i = 0; i < 400; ++i) {
        const uint32_t before = BirdsRandom();
        const int32_t flaps = owl->flapCount;
        const bool gliding = owl->glideTimer > 0.0f;
        const float bob = owl->bobAmplitude;
        owl->Update(kBirdStep);
        const uint32_t after = BirdsRandom();
        const bool beat =
            !gliding && owl->animation->previousFrame == 0 && owl->animation->frame == 1;
        BirdsRandom() = before;
        if (!beat) {
            ASSERT_EQ(after, before) << "update " << i;
            if (gliding) {
                EXPECT_LE(owl->bobAmplitude, bob) << "the bobbing fades while gliding";
            }
            continue;
        }
        ++beats;
        const int32_t limit = Random::Int(3, 4);
        ASSERT_EQ(after, BirdsRandom()) << "one draw per beat";
        if (flaps < limit) {
            EXPECT_EQ(owl->flapCount, flaps + 1);
        } else {
            EXPECT_EQ(owl->flapCount, flaps);
            EXPECT_EQ(owl->glideTimer, 0.5f);
            ++glides;
        }
    }
    EXPECT_GE(beats, 5);
    EXPECT_GE(glides, 1);
    EXPECT_GE(owl->flapCount, 3);
}

TEST_F(BirdsTest, ABirdOffTheScreenLeavesTheLevel)
{
    Load("");
    HandleOf<Game::Bird> bat = New<Game::Bird>(4);
    bat->glideTimer = 0.0f;
    bat->x = -170.0f;
    bat->velocityX = -100.0f;
    bat->Update(kBirdStep);
    EXPECT_EQ(Birds(), 0u);
    EXPECT_EQ(bat->glideTimer, 0.0f) << "a bat never glides";
}

} // namespace
