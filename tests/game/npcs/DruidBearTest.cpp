// The druid bear on level 1's open grass: its playground south-west of the
// main building and the treasure chests it runs to, digs at and calls at,
// with its run and digging sounds and its play.
#include "../buildings/QuestLevel.h"

#include "environment/AmbientSoundManager.h"
#include "npcs/DruidBear.h"
#include "npcs/DruidBearPlayground.h"
#include "npcs/TreasureChest.h"
#include "objects/Animation.h"
#include "objects/OrientedAnimation.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kPlayground =
    R"(<editor name="Objects\Bear_playground" type="3" x="200" y="560"/>)";
constexpr const char* kNearChest =
    R"(<editor name="Objects\Chests\TreasureChestNormal" type="3" x="420" y="520"/>)";
constexpr const char* kFarChest =
    R"(<editor name="Objects\Chests\TreasureChestNormal" type="3" x="700" y="600"/>)";

class DruidBearTest : public buildingtest::QuestLevel {
protected:
    void SetUpWith(const std::string& chests)
    {
        levelObjects = std::string(kMainBuilding) + kPlayground + chests;
        QuestLevel::SetUp();
        OpenWalkMap();
        playground = TheOne<Game::DruidBearPlayground>();
        bear = playground->bear;
    }
    void SetUp() override {}
    void TearDown() override
    {
        bear.Release();
        playground.Release();
        QuestLevel::TearDown();
    }

    const Game::Task* Current() const { return Game::ObjectAs<Game::Task>(bear->currentStep); }
    bool Digs() const { return Current() != nullptr && Current()->action == String("dig"); }
    static Game::AmbientSoundManager& Ambient()
    {
        return *Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    }

    HandleOf<Game::DruidBearPlayground> playground;
    HandleOf<Game::DruidBear> bear;
};

// The bear stands on the playground's first worker point, slower than a
// settler, on the level with its playground, which the level keeps.
TEST_F(DruidBearTest, TheBearLivesOnItsPlayground)
{
    SetUpWith("");
    EXPECT_EQ(Level().bearPlayground, Handle(playground));
    EXPECT_TRUE(Level().objects.IndexOf(bear) >= 0);
    const Game::DescriptorPoint& point = playground->typeDescriptor->WorkerPoints.At(0);
    EXPECT_EQ(bear->x, 200.0f + static_cast<float>(point.X));
    EXPECT_EQ(bear->y, 560.0f + static_cast<float>(point.Y));
    EXPECT_EQ(bear->walkSpeed, Game::DruidBear::kWalkSpeed);
    EXPECT_FALSE(playground->selectable);
    Step();
    EXPECT_TRUE(bear->acceptsTouch) << "at home it takes the pointer";
}

// Both chests become available in the first frame: the bear takes both off
// its list and serves the later one.
TEST_F(DruidBearTest, TwoChestsAtOnceTheLaterOneIsServed)
{
    SetUpWith(std::string(kNearChest) + kFarChest);
    const std::vector<Game::TreasureChest*> chests = ObjectsOf<Game::TreasureChest>();
    ASSERT_EQ(chests.size(), 2u);
    Step();
    ASSERT_EQ(bear->digList.Count(), 2) << "both offered in the same frame";
    Step();
    EXPECT_EQ(bear->digList.Count(), 0);
    EXPECT_EQ(bear->currentChest, Handle(chests.at(1)->ownIndex));
    EXPECT_EQ(bear->runQueue.Count(), 1);
    EXPECT_TRUE(bear->digging);
    EXPECT_FALSE(bear->atPlayground);
    Step();
    EXPECT_FALSE(bear->acceptsTouch) << "away from home";
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->finalTarget, Handle(chests.at(1)->ownIndex));
}

// An entry with nowhere to dig is dropped with a log line and the bear
// goes on with the others.
TEST_F(DruidBearTest, AnEntryWithoutAWorkerPointIsDropped)
{
    SetUpWith(kNearChest);
    Game::ObjectEditor bare;
    HandleOf<Game::MapObject> odd = New<Game::MapObject>();
    odd->typeDescriptor = &bare;
    bear->digList.Add(odd);
    Step(2);
    EXPECT_EQ(bear->digList.Count(), 0);
    EXPECT_TRUE(bear->digging) << "the chest is still served";
    EXPECT_NE(Log().find("no worker point"), std::string::npos);
}

// Kinds with one of the two point lists alone: a worker point puts the bear
// on its playground and marks where it digs; enter points give it neither.
TEST_F(DruidBearTest, TheBearGoesByWorkerPointsAlone)
{
    SetUpWith("");
    Game::DruidBearPlaygroundEditor worked;
    worked.WorkerPoints.Add({30, 40});
    Game::DruidBearPlaygroundEditor entered;
    entered.EnterPoints.Add({30, 40});
    Game::GameObjectEditor placed;
    placed.X = 200;
    placed.Y = 560;
    const HandleOf<Game::DruidBearPlayground> onPoint =
        New<Game::DruidBearPlayground>(&worked, &placed);
    const Game::DruidBear& standing = *onPoint->bear;
    const Game::ObjectEditor& look = *standing.typeDescriptor;
    EXPECT_EQ(standing.x, 230.0f - look.HotSpotX * standing.w);
    EXPECT_EQ(standing.y, 600.0f - look.HotSpotY * standing.h);
    const HandleOf<Game::DruidBearPlayground> nowhere =
        New<Game::DruidBearPlayground>(&entered, &placed);
    EXPECT_EQ(nowhere->bear->x, 0.0f);
    EXPECT_EQ(nowhere->bear->y, 0.0f);

    Game::ObjectEditor chestKind;
    chestKind.WorkerPoints.Add({10, 10});
    HandleOf<Game::MapObject> chest = New<Game::MapObject>();
    chest->typeDescriptor = &chestKind;
    chest->x = 420.0f;
    chest->y = 520.0f;
    bear->digList.Add(chest);
    Step(2);
    EXPECT_EQ(bear->currentChest, Handle(chest)) << "served, not dropped";
    EXPECT_EQ(Log().find("no worker point"), std::string::npos);
}

// At the chest the bear digs 5 s, calls and digs again 5 s later, then
// every 15 s while nobody comes; once workers start it walks home.
TEST_F(DruidBearTest, TheBearRedigsUntilWorkersCome)
{
    SetUpWith(kNearChest);
    auto* chest = ObjectsOf<Game::TreasureChest>().at(0);
    EXPECT_EQ(PlaysStartedUntil("treasure_bear_call", 20 * kStepsPerSecond, [&] { return Digs(); }),
              1)
        << "called as it set off";
    int frames = 0;
    ASSERT_TRUE(StepUntil(8 * kStepsPerSecond, [&] { return ++frames, !bear->digging; }));
    EXPECT_NEAR(frames * 0.017f, Game::DruidBear::kDigSeconds, 0.1f);

    frames = 0;
    EXPECT_EQ(PlaysStartedUntil("treasure_bear_call", 8 * kStepsPerSecond,
                                [&] { return ++frames, Digs(); }),
              1);
    EXPECT_NEAR(frames * 0.017f, Game::DruidBear::kFirstRedigSeconds, 0.1f);
    ASSERT_TRUE(StepUntil(8 * kStepsPerSecond, [&] { return !Digs(); }));
    frames = 0;
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return ++frames, Digs(); }));
    EXPECT_NEAR(frames * 0.017f, Game::DruidBear::kRedigSeconds, 0.1f);

    chest->workProgress = 0.0f;
    Step();
    EXPECT_FALSE(bear->currentChest);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return bear->atPlayground; }));
    EXPECT_NEAR(bear->x, 200.0f + playground->typeDescriptor->WorkerPoints.At(0).X, 2.0f);
}

// The run sound loops while the bear walks, the digging sound while it
// digs, but not while a conversation holds the sounds; the level's pause
// gathers the bear's playing sounds.
TEST_F(DruidBearTest, TheDiggingSoundPausesWithAConversation)
{
    SetUpWith(kNearChest);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return Current() != nullptr; }));
    Step();
    ASSERT_TRUE(bear->playingRun);
    EXPECT_TRUE(bear->playingRun->IsPlaying());
    EXPECT_FALSE(bear->playingDigging);

    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return Digs(); }));
    Step();
    EXPECT_FALSE(bear->playingRun);
    ASSERT_TRUE(bear->playingDigging);

    Game::AmbientSoundManager& ambient = Ambient();
    ambient.PauseObjectSounds(true);
    EXPECT_GE(ambient.heldObjectSounds.IndexOf(bear->playingDigging), 0);
    ambient.ResumeObjectSounds();

    ambient.conversationOpen = true;
    Step();
    EXPECT_FALSE(bear->playingDigging);
    ambient.conversationOpen = false;
    Step();
    ASSERT_TRUE(bear->playingDigging);
    EXPECT_TRUE(bear->playingDigging->IsPlaying());
}

// Hovered at home after its cool-down, the bear plays on the next frame
// for one round of the butterfly, from the butterfly's first frame; during
// the cool-down a hover does nothing.
TEST_F(DruidBearTest, HoveringStartsOneButterflyRound)
{
    SetUpWith("");
    Step();
    bear->OnMouseEnter();
    EXPECT_TRUE(bear->funRequested);
    EXPECT_GE(bear->hoverCooldown, 10.0f);
    bear->butterfly->frame = 3;
    Step();
    EXPECT_EQ(bear->runQueue.Count(), 1) << "on the next frame";
    Step();
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->action, String("fun"));
    const float round =
        static_cast<float>(bear->butterfly->sprite->FrameCount()) * bear->butterfly->frameTime;
    EXPECT_FLOAT_EQ(Current()->duration, round);
    EXPECT_LE(bear->butterfly->frame, 1) << "from the first frame";
    EXPECT_FALSE(bear->funRequested);
    bear->OnMouseLeave();

    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return Current() == nullptr; }));
    bear->OnMouseEnter();
    EXPECT_FALSE(bear->funRequested) << "cooling down";
}

} // namespace
