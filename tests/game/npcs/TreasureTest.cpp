// Treasure tokens on level 1's grass: where the seeded draws send them, how
// they hop, bounce off the screen's sides and wait, what a click gives, and
// the gate key's flashes.
#include "../buildings/QuestLevel.h"

#include "buildings/BuildingEvents.h"
#include "framework/core/ObjectTable.h"
#include "framework/render/Widescreen.h"
#include "gui/FloatText.h"
#include "npcs/TreasureFood.h"
#include "npcs/TreasureKey.h"
#include "npcs/TreasureStone.h"
#include "npcs/TreasureWood.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Game::Treasure;
using Game::TreasureKey;

class TreasureTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = kMainBuilding;
        QuestLevel::SetUp();
        SetGoal(TreasureKey::kGateKeyGoal, 3);
        SetGoal(TreasureKey::kQuestTreasureGoal, 3);
        Step();
    }
    void TearDown() override
    {
        gWidescreenOffset = 0;
        owner.Release();
        QuestLevel::TearDown();
    }
    // The spot a token pops out of: an object without a type descriptor,
    // so its position is its hot spot.
    const Handle& OwnerAt(float x, float y)
    {
        owner = New<Game::MapObject>();
        owner->x = x;
        owner->y = y;
        return owner;
    }
    template <class T> static T* Newest() { return ObjectsOf<T>().back(); }

    // The game's generator, written out: state x 214013 + 2531011.
    static uint32_t NextState(uint32_t& state)
    {
        state = state * 214013u + 2531011u;
        return state;
    }

    HandleOf<Game::MapObject> owner;
};

// The first arc ends between 75 points above and 75 below the start, kept
// off the bottom bar and the top strip; the offset is L + r mod (U - L + 1)
// of the raw draw, the drift a float in -6..6 of the next one.
TEST_F(TreasureTest, LandingOffsetAndDriftComeFromTheDraws)
{
    struct Case {
        float ownerY;
        int32_t lower;
        int32_t upper;
    };
    // A 32-point token starts 16 points above its owner's hot spot.
    const Case cases[] = {{300.0f, -75, 75}, {700.0f, -75, 2}, {80.0f, 14, 75}};
    for (const Case& c : cases) {
        const Handle& from = OwnerAt(400.0f, c.ownerY);
        uint32_t state = ObjectTable::Instance->randomState;
        New<Game::TreasureWood>(from, 0.0f);
        const Treasure& token = *Newest<Game::TreasureWood>();
        ASSERT_EQ(token.y, c.ownerY - 16.0f);
        uint32_t r = NextState(state);
        r ^= r >> 15;
        const auto span = static_cast<uint32_t>(c.upper - c.lower + 1);
        EXPECT_EQ(token.landingOffset, static_cast<float>(c.lower + static_cast<int32_t>(r % span)))
            << c.ownerY;
        const float u = static_cast<float>(NextState(state) >> 16) / 65535.0f;
        EXPECT_FLOAT_EQ(token.driftSpeed, -6.0f + 12.0f * u) << c.ownerY;
        EXPECT_EQ(token.liftSpeed, Treasure::kLaunchLift);
    }
}

// Waiting out its delay a token neither moves nor shows nor fades in; then
// it rises, comes down past its landing line, bounces twice at half the lift
// each time and rests where the last arc ended.
TEST_F(TreasureTest, ADelayedTokenWaitsThenHopsAndBouncesTwice)
{
    New<Game::TreasureFood>(OwnerAt(400.0f, 400.0f), 0.3f);
    Treasure& token = *Newest<Game::TreasureFood>();
    const FloatPoint start{token.x, token.y};
    Step(15);
    EXPECT_EQ(token.x, start.x);
    EXPECT_EQ(token.y, start.y);
    EXPECT_EQ(token.fade, 0.0f);
    EXPECT_EQ(token.flightTime, 0.0f);

    float highest = token.y;
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] {
        highest = std::min(highest, token.y);
        return token.bounces == 1;
    }));
    EXPECT_NEAR(start.y - highest, 100.0f, 2.0f) << "140 up against 98 down";
    EXPECT_EQ(token.fade, 1.0f);
    EXPECT_GE(token.y, start.y + std::max(token.landingOffset, 0.0f));
    EXPECT_EQ(token.liftSpeed, Treasure::kLaunchLift / 2.0f);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return token.bounces == 2; }));
    EXPECT_EQ(token.liftSpeed, Treasure::kLaunchLift / 4.0f);
    Step(kStepsPerSecond);
    const FloatPoint rest{token.x, token.y};
    Step(10);
    EXPECT_EQ(token.x, rest.x) << "at rest";
    EXPECT_EQ(token.y, rest.y);
}

// A token drifting out of sight turns back at the side: at 1024 on a
// narrow screen, only at 1024 + 171 on a 1366-point one.
TEST_F(TreasureTest, ATokenBouncesOffTheWideScreensSide)
{
    struct Case {
        int offset;
        float fromX;
        bool turns;
    };
    const Case cases[] = {
        {0, 1000.0f, false}, {0, 1020.0f, true}, {171, 1100.0f, false}, {171, 1180.0f, true}};
    for (const Case& c : cases) {
        gWidescreenOffset = c.offset;
        New<Game::TreasureWood>(OwnerAt(c.fromX, 400.0f), 0.0f);
        Treasure& token = *Newest<Game::TreasureWood>();
        token.driftSpeed = 5.0f;
        Step();
        EXPECT_EQ(token.driftSpeed, c.turns ? -5.0f : 5.0f) << c.offset << " " << c.fromX;
        if (c.turns) {
            EXPECT_EQ(token.flightTime, 0.0f) << "the arc starts again";
        }
    }
    gWidescreenOffset = 171;
    New<Game::TreasureWood>(OwnerAt(-160.0f, 400.0f), 0.0f);
    Treasure& left = *Newest<Game::TreasureWood>();
    left.driftSpeed = -5.0f;
    Step();
    EXPECT_EQ(left.driftSpeed, 5.0f) << "the left margin too";
}

// A click gives 3 of the kind's resource once, with a "+3" at the token's
// top centre rounded half down; the token fades out while it still flies
// and is gone after a sixth of a second.
TEST_F(TreasureTest, AClickGivesThreeWithATextAtTheTopCentre)
{
    SetStock(0, 0, 0, 0);
    New<Game::TreasureStone>(OwnerAt(400.0f, 400.0f), 0.0f);
    Treasure& half = *Newest<Game::TreasureStone>();
    New<Game::TreasureStone>(OwnerAt(400.0f, 400.0f), 0.0f);
    Treasure& whole = *Newest<Game::TreasureStone>();
    Step(3);
    // Centres 116.5 and 416, tops 200.5 and 200: both texts land alike, 300
    // points apart (apart, so that the second does not stack under the first).
    half.x = 100.5f;
    half.y = 200.5f;
    whole.x = 400.0f;
    whole.y = 200.0f;
    half.OnTouchDown({}, 0);
    const Game::FloatText& halfText = *ObjectsOf<Game::FloatText>().back();
    whole.OnTouchDown({}, 0);
    const Game::FloatText& wholeText = *ObjectsOf<Game::FloatText>().back();
    EXPECT_TRUE(Spells(halfText, u"+3"));
    EXPECT_EQ(halfText.x + 300.0f, wholeText.x);
    EXPECT_EQ(halfText.y, wholeText.y);
    EXPECT_EQ(Level().ResourceAmounts()[2], 6);
    EXPECT_FALSE(half.acceptsTouch) << "a token is taken once";
    EXPECT_EQ(Played("star_end"), 2);

    const float y = half.y;
    Step();
    EXPECT_NE(half.y, y) << "it flies on while it fades";
    Step(10);
    EXPECT_TRUE(ObjectsOf<Game::TreasureStone>().empty());
}

// Variant 1 is the quest treasure of goal 76; 0 and any other variant is
// the gate key of goal 55. A click counts one and drops the goal.
TEST_F(TreasureTest, KeysServeTheirGoals)
{
    struct Case {
        int32_t variant;
        int32_t goal;
        const char* image;
    };
    const Case cases[] = {{0, 55, "gate_key"}, {1, 76, "quest_treasure"}, {2, 55, "gate_key"}};
    for (const Case& c : cases) {
        New<TreasureKey>(OwnerAt(400.0f, 400.0f), c.variant, 0.0f);
        TreasureKey& key = *Newest<TreasureKey>();
        EXPECT_EQ(key.image->sprite,
                  Game::NewAnimation(
                      (std::string("data\\images\\objects\\questitems\\") + c.image).c_str())
                      ->sprite)
            << c.variant;
        ASSERT_EQ(Handle(key.goalItem), Handle(Game::LevelGoal(c.goal))) << c.variant;
        const int32_t before = Goal(c.goal).current;
        key.OnTouchDown({}, 0);
        EXPECT_EQ(Goal(c.goal).current, before + 1) << c.variant;
        EXPECT_FALSE(key.goalItem);
    }
}

// The gate key's goal asks for its objects: every key flashes white twice,
// about two thirds of a second each, then has no glow. A request during a
// flash counts anew without restarting the flash.
TEST_F(TreasureTest, AKeyFlashesTwicePerHighlight)
{
    New<TreasureKey>(OwnerAt(400.0f, 400.0f), 0, 0.0f);
    TreasureKey& key = *Newest<TreasureKey>();
    Goal(TreasureKey::kGateKeyGoal).HighlightGoalObjects();
    EXPECT_EQ(key.pulse, 0.0f);
    EXPECT_TRUE(key.pulseRising);
    int peaks = 0;
    int frames = 0;
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] {
        ++frames;
        peaks += key.hoverFade == 1.0f ? 1 : 0;
        return key.pulse == -1.0f;
    }));
    EXPECT_EQ(peaks, 2);
    EXPECT_EQ(key.pulseCount, 2);
    EXPECT_NEAR(frames * 0.017f, 4.0f / 3.0f, 0.1f);
    Step();
    EXPECT_LE(key.hoverFade, 0.0f);

    Goal(TreasureKey::kGateKeyGoal).HighlightGoalObjects();
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return key.pulseCount == 1; }));
    Step(5);
    const float mid = key.pulse;
    Goal(TreasureKey::kGateKeyGoal).HighlightGoalObjects();
    EXPECT_EQ(key.pulse, mid) << "the flash goes on";
    EXPECT_EQ(key.pulseCount, 0) << "the count starts again";
}

} // namespace
