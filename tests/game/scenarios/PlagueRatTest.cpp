// Rat nests and their rats on level 1's grass, with the plague quest on: the
// exits a rat leaves from, the houses it may run to, its arrival that
// infects, the catch that never does, the reward by mode, the running count
// lowered once per rat, the nest that cannot send rats, and the workers'
// destroying of a revealed nest.
#include "../buildings/QuestLevel.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/DescriptorPoint.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "gamedata/Player.h"
#include "gui/FloatText.h"
#include "gui/GUI.h"
#include "hud/TimePanel.h"
#include "objects/ObjectsInfo.h"
#include "scenarios/LevelScenarioPlague.h"
#include "scenarios/PlagueHouse.h"
#include "scenarios/PlagueRat.h"
#include "scenarios/PlagueRatNest.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Game::PlagueHouse;
using Game::PlagueRat;
using Game::PlagueRatNest;

class PlagueRatTest : public buildingtest::QuestLevel {
protected:
    static constexpr float kNestX = 300.0f;
    static constexpr float kNestY = 500.0f;

    void SetUp() override
    {
        levelObjects = kMainBuilding;
        levelMetadata =
            R"(<field name="PlagueQuest"><simplefield name="EnableQuest" value="true"/></field>)";
        QuestLevel::SetUp();
        OpenWalkMap();
        SetStock(50, 50, 50, 50);
        SetGoal(PlagueRatNest::kDestroyGoal, 1);
    }
    void TearDown() override { QuestLevel::TearDown(); }

    static Game::LevelScenarioPlague& Plague()
    {
        return *Game::ObjectAs<Game::LevelScenarioPlague>(Level().scenario);
    }
    // A nest of kind 0 at (300, 500) whose descriptor has the worker points
    // given, and the same enter points when workers are to walk to it, made
    // by the factory as a level would, on the level.
    static HandleOf<PlagueRatNest> NestWith(std::initializer_list<Game::DescriptorPoint> points,
                                            int32_t variant = 0, bool enterPoints = false)
    {
        static Game::PlagueRatNestEditor type;
        static Game::GameObjectEditor placed;
        type.Name = String("Objects\\plague\\made_here");
        type.Variant = variant;
        type.WorkerPoints.Clear();
        type.EnterPoints.Clear();
        for (const Game::DescriptorPoint& point : points) {
            type.WorkerPoints.Add(point);
            if (enterPoints) {
                type.EnterPoints.Add(point);
            }
        }
        placed.X = static_cast<int32_t>(kNestX);
        placed.Y = static_cast<int32_t>(kNestY);
        HandleOf<PlagueRatNest> nest(Level().CreateObject(&type, &placed));
        if (nest) {
            Game::GameScreen::Add(gGame->currentLevel, nest);
        }
        return nest;
    }
    // A healthy house 40 by 40 at the point, its work point at its top left,
    // on its producing row.
    HandleOf<PlagueHouse> HouseAt(float x, float y)
    {
        return Put<PlagueHouse>({x, y, 40.0f, 40.0f}, &gGame->objectsInfo.PlagueHouseProfit);
    }
    static PlagueRat* Rat(size_t i = 0)
    {
        const std::vector<PlagueRat*> rats = ObjectsOf<PlagueRat>();
        return i < rats.size() ? rats[i] : nullptr;
    }
    static FloatPoint HotSpot(const PlagueRat& rat)
    {
        return {rat.x + rat.w * rat.typeDescriptor->HotSpotX,
                rat.y + rat.h * rat.typeDescriptor->HotSpotY};
    }
    static Game::TimePanel& Clock()
    {
        return *Game::ObjectAs<Game::GUI>(Level().hud)->goalsPanel->timePanel;
    }
};

// With two worker points every rat leaves from point 1, its hot spot on it;
// with three it never leaves from point 0.
TEST_F(PlagueRatTest, RatsLeaveFromAWorkerPointOtherThanTheFirst)
{
    HouseAt(700.0f, 500.0f);
    const HandleOf<PlagueRatNest> two = NestWith({{32, 70}, {6, 60}});
    ASSERT_TRUE(two);
    for (int i = 0; i < 3; ++i) {
        two->SpawnRat();
        const PlagueRat& rat = *ObjectsOf<PlagueRat>().back();
        EXPECT_EQ(HotSpot(rat).x, kNestX + 6.0f);
        EXPECT_EQ(HotSpot(rat).y, kNestY + 60.0f);
        ObjectsOf<PlagueHouse>()[0]->targeted = false;
    }
    const HandleOf<PlagueRatNest> three = NestWith({{32, 70}, {6, 60}, {58, 62}});
    bool second = false;
    bool third = false;
    for (int i = 0; i < 20; ++i) {
        ObjectsOf<PlagueHouse>()[0]->targeted = false;
        three->SpawnRat();
        const float at = HotSpot(*ObjectsOf<PlagueRat>().back()).x;
        EXPECT_NE(at, kNestX + 32.0f) << "point 0 is never an exit";
        second = second || at == kNestX + 6.0f;
        third = third || at == kNestX + 58.0f;
    }
    EXPECT_TRUE(second && third);
}

// A rat runs only to a house that is healthy, untargeted and without work;
// with none free no rat is made. Each rat counts as running and marks its
// house.
TEST_F(PlagueRatTest, RatsRunOnlyToFreeHouses)
{
    const HandleOf<PlagueRatNest> nest = NestWith({{32, 70}, {6, 60}});
    HandleOf<PlagueHouse> infected = HouseAt(500.0f, 400.0f);
    infected->infected = true;
    HandleOf<PlagueHouse> targeted = HouseAt(560.0f, 400.0f);
    targeted->targeted = true;
    HandleOf<PlagueHouse> worked = HouseAt(620.0f, 400.0f);
    worked->workProgress = 0.0f;
    nest->SpawnRat();
    EXPECT_EQ(Rat(), nullptr);
    EXPECT_EQ(Plague().runningRats, 0);

    HandleOf<PlagueHouse> free = HouseAt(680.0f, 400.0f);
    nest->SpawnRat();
    ASSERT_NE(Rat(), nullptr);
    EXPECT_TRUE(free->targeted);
    EXPECT_EQ(Plague().runningRats, 1);
    EXPECT_EQ(Rat()->walkSpeed, PlagueRat::kWalkSpeed);
    nest->SpawnRat();
    EXPECT_EQ(ObjectsOf<PlagueRat>().size(), 1u) << "the free house is taken now";
}

// A rat that reaches its house infects it, "rat_infected" sounds, the count
// falls once and the rat fades out and leaves.
TEST_F(PlagueRatTest, ARatThatArrivesInfectsItsHouseAndCountsOnce)
{
    const HandleOf<PlagueRatNest> nest = NestWith({{32, 70}, {6, 60}});
    const HandleOf<PlagueHouse> house = HouseAt(420.0f, 560.0f);
    nest->SpawnRat();
    const int started =
        PlaysStartedUntil("rat_infected", 10 * kStepsPerSecond, [&] { return house->infected; });
    EXPECT_TRUE(house->infected);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(house->targeted);
    EXPECT_EQ(Plague().runningRats, 0);
    EXPECT_TRUE(StepUntil(kStepsPerSecond, [] { return Rat() == nullptr; }));
    Step(kStepsPerSecond);
    EXPECT_EQ(Plague().runningRats, 0);
}

// A caught rat frees its house, counts once, and never infects: its arrival
// does nothing. A second click on the fading rat gives nothing more. Any
// button catches.
TEST_F(PlagueRatTest, ACaughtRatNeverInfectsAndCountsOnce)
{
    const HandleOf<PlagueRatNest> nest = NestWith({{32, 70}, {6, 60}});
    const HandleOf<PlagueHouse> house = HouseAt(700.0f, 560.0f);
    nest->SpawnRat();
    Step(10);
    PlagueRat& rat = *Rat();
    const HandleOf<PlagueRat> held(Handle(rat.ownIndex));
    const FloatPoint at{rat.x, rat.y};
    ClickAt(static_cast<int>(rat.x + rat.w / 2.0f), static_cast<int>(rat.y + rat.h / 2.0f), true);
    ASSERT_FALSE(held->visible);
    EXPECT_FALSE(house->targeted);
    EXPECT_EQ(Plague().runningRats, 0);
    EXPECT_TRUE(held->burst->playing);
    EXPECT_NEAR(held->burst->anchor.x, at.x, PlagueRat::kWalkSpeed * 0.05f);
    const std::array<int32_t, 4> after = Level().ResourceAmounts();
    held->OnTouchDown({}, 0);
    EXPECT_EQ(Level().ResourceAmounts(), after);
    EXPECT_EQ(Plague().runningRats, 0);

    // Its wait at the house would infect, were it to begin.
    HandleOf<Game::Task> arrival =
        New<Game::Task>(Handle(held->ownIndex), String("idle"), false, 1.0f);
    arrival->currentTarget = house;
    nest->OnRatArrived(arrival);
    EXPECT_FALSE(house->infected);
    EXPECT_EQ(Plague().runningRats, 0);
    EXPECT_TRUE(StepUntil(kStepsPerSecond, [] { return Rat() == nullptr; }));
}

// The reward: one silver in the relax mode, else 1 % of the time limit
// given back; the cyan text on the rat's hot spot either way.
TEST_F(PlagueRatTest, ACatchGivesSilverWhenRelaxedElseOnePercentOfTheTime)
{
    const HandleOf<PlagueRatNest> nest = NestWith({{32, 70}, {6, 60}});
    HouseAt(700.0f, 560.0f);
    Clock().timeLimit = 600.0f;
    for (const bool relaxed : {true, false}) {
        SCOPED_TRACE(relaxed);
        HandleOf<Game::Player> player = Game::NewPlayer();
        player->SelectedMode = relaxed ? Game::Player::Relax : Game::Player::Normal;
        const Handle before = gGame->currentPlayer;
        gGame->currentPlayer = player;
        ObjectsOf<PlagueHouse>()[0]->targeted = false;
        nest->SpawnRat();
        PlagueRat& rat = *ObjectsOf<PlagueRat>().back();
        SetStock(0, 0, 0, 0);
        Clock().pendingGain = 0.0f;
        rat.OnTouchDown({}, 0);
        gGame->currentPlayer = before;
        EXPECT_EQ(Level().ResourceAmounts()[3], relaxed ? 1 : 0);
        EXPECT_FLOAT_EQ(Clock().pendingGain, relaxed ? 0.0f : 6.0f);
        const Game::FloatText& text = *ObjectsOf<Game::FloatText>().back();
        EXPECT_TRUE(Spells(text, relaxed ? WString(u"+1") : WString(u"-1")));
        EXPECT_EQ(text.colour.r, 0);
        EXPECT_EQ(text.colour.g, 255);
        EXPECT_EQ(text.colour.b, 255);
        EXPECT_TRUE(text.icon);
    }
}

// A nest with fewer than two worker points says so when it is made, sends no
// rat and still stands.
TEST_F(PlagueRatTest, ANestWithoutARatExitLogsSendsNothingAndStands)
{
    HouseAt(700.0f, 500.0f);
    for (const auto& points : {std::initializer_list<Game::DescriptorPoint>{{32, 70}},
                               std::initializer_list<Game::DescriptorPoint>{}}) {
        const HandleOf<PlagueRatNest> nest = NestWith(points);
        ASSERT_TRUE(nest);
        nest->SpawnRat();
        EXPECT_EQ(Rat(), nullptr);
        EXPECT_EQ(Plague().runningRats, 0);
        EXPECT_EQ(nest->alpha, 1.0f);
    }
    EXPECT_NE(Log().find("rats need a second one"), std::string::npos);
}

// Hidden, a nest sends rats but cannot be clicked; revealed it is, with its
// particles and goal 125. The workers' work fades it from its first step, so
// that it stops standing at once; the end advances the goal and leaves it
// unclickable at alpha 0.
TEST_F(PlagueRatTest, WorkersDestroyARevealedNest)
{
    Game::ObjectInfo& row = gGame->objectsInfo.PlagueRatNest0;
    row.PeopelsCost = 1;
    row.TimeCost = 2.0f;
    const HandleOf<PlagueRatNest> nest = NestWith({{32, 70}, {6, 60}}, 0, true);
    HouseAt(700.0f, 500.0f);
    Step();
    EXPECT_FALSE(nest->selectable || nest->acceptsTouch);
    nest->SpawnRat();
    EXPECT_NE(Rat(), nullptr) << "hidden nests send rats too";

    nest->Unlock();
    EXPECT_EQ(Played("rat_nest"), 1);
    EXPECT_TRUE(nest->particles->playing);
    EXPECT_EQ(nest->goalLink, Handle(Game::LevelGoal(PlagueRatNest::kDestroyGoal)));
    Step(kStepsPerSecond);
    EXPECT_TRUE(nest->acceptsTouch);
    EXPECT_FLOAT_EQ(nest->particlesFade, 1.0f);

    nest->DoAction();
    EXPECT_EQ(nest->workProgress, 0.0f);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return nest->workProgress > 0.0f; }));
    EXPECT_LT(nest->alpha, 1.0f) << "a nest being destroyed no longer stands";
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return nest->workProgress < 0.0f; }));
    EXPECT_EQ(nest->alpha, 0.0f);
    EXPECT_FALSE(nest->particles->playing);
    EXPECT_FALSE(nest->goalLink);
    EXPECT_EQ(Goal(PlagueRatNest::kDestroyGoal).current, 1);
    Step(kStepsPerSecond);
    EXPECT_FALSE(nest->acceptsTouch);
}

// The kinds: kind 2 alone has the deck and the dust; a variant with no
// pictures is not made.
TEST_F(PlagueRatTest, TheKindsAndAnUnknownVariant)
{
    for (int32_t variant = 0; variant < PlagueRatNest::kKinds; ++variant) {
        const HandleOf<PlagueRatNest> nest = NestWith({{32, 70}, {6, 60}}, variant);
        ASSERT_TRUE(nest) << variant;
        EXPECT_TRUE(nest->image->sprite) << variant;
        EXPECT_EQ(static_cast<bool>(nest->deckImage), variant == 2);
        EXPECT_EQ(static_cast<bool>(nest->dust), variant == 2);
        EXPECT_EQ(nest->textKey, String("plague rat nest info"));
    }
    EXPECT_TRUE(Handle(NestWith({{32, 70}, {6, 60}}, 4)).IsNull());
}

} // namespace
