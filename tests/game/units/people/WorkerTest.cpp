// The settler's poses, frame times, balloon drawing numbers and the main
// building's door on a level.
#include "../../objects/MapObjectLevel.h"

#include "buildings/MainBuilding.h"
#include "flow/GameplayFactors.h"
#include "objects/Animation.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

class WorkerTest : public MapObjectLevel {
protected:
    void SetUp() override
    {
        MapObjectLevel::SetUp();
        OpenWalkMap();
        unit = New<Game::Worker>();
        Game::GameScreen::Add(gGame->currentLevel, unit);
    }

    void TearDown() override
    {
        Game::ResetGameplayFactors();
        MapObjectLevel::TearDown();
    }

    HandleOf<Game::Worker> unit;
};

TEST_F(WorkerTest, RunAndCarryFramesFollowTheWalkSpeed)
{
    for (const float speed : {175.0f, 245.0f}) {
        Game::WorkerWalkSpeed = speed;
        unit->UpdateWalkSpeed();
        EXPECT_NEAR(unit->runSet->Slot(2)->frameTime, 175.0f / speed * 0.05f, 1e-6f);
        EXPECT_NEAR(unit->carrySet->Slot(6)->frameTime, 175.0f / speed * 0.05f, 1e-6f);
    }
}

TEST_F(WorkerTest, WaterSetsMirrorTheWestSideEastward)
{
    for (int32_t i = 0; i < 8; ++i) {
        ASSERT_NE(unit->boatSet->Slot(i), nullptr) << i;
        EXPECT_EQ(unit->boatSet->Slot(i)->mirrorX, i >= 1 && i <= 3) << i;
    }
    EXPECT_EQ(unit->boatSet->Slot(1)->sprite.Get(), unit->boatSet->Slot(7)->sprite.Get());
    EXPECT_EQ(unit->airSet->Slot(3)->playMode, Game::Animation::PingPong);
}

TEST_F(WorkerTest, BalloonGrowsBySineAndFadesBySquare)
{
    EXPECT_EQ(Game::Worker::BalloonScale(0.0f), 0.0f);
    EXPECT_NEAR(Game::Worker::BalloonScale(0.5f), 0.70710678f, 1e-6f);
    EXPECT_EQ(Game::Worker::BalloonScale(1.0f), 1.0f);
    EXPECT_EQ(Game::Worker::BalloonAlpha(0.5f), 63);
    EXPECT_EQ(Game::Worker::BalloonAlpha(1.0f), 255);
}

TEST_F(WorkerTest, TheDoorOpensForAnyTargetAndClosesOnlyAtHomeWithoutWorkBonus)
{
    HandleOf<Game::MainBuilding> home = Put<Game::MainBuilding>({100.0f, 100.0f, 40.0f, 40.0f});
    Level().mainBuilding = home;
    HandleOf<Clickable> other = Put<Clickable>({400.0f, 100.0f, 10.0f, 10.0f});
    HandleOf<Game::Task> out = New<Game::Task>(Handle(unit), Handle(other));
    unit->LeaveMainBuilding(out);
    EXPECT_TRUE(unit->outside);
    EXPECT_TRUE(home->doorOpen);
    EXPECT_EQ(Played("building_ppl_out"), 1);
    home->Update(0.2f);
    home->OpenDoor();
    EXPECT_EQ(Played("building_ppl_out"), 1) << "a door held open makes no second sound";
    EXPECT_EQ(home->doorTimer, Game::MainBuilding::kDoorTime);
    home->Update(0.6f);
    EXPECT_EQ(home->doorTimer, 0.0f);
    home->OpenDoor();
    EXPECT_EQ(Played("building_ppl_out"), 2) << "once its time ran out it sounds again";

    HandleOf<Game::Task> upgrade = New<Game::Task>(Handle(unit), Handle(home));
    upgrade->usesWorkBonus = 1;
    unit->EnterMainBuilding(upgrade);
    EXPECT_TRUE(unit->outside);
    HandleOf<Game::Task> back = New<Game::Task>(Handle(unit), Handle(home));
    unit->EnterMainBuilding(back);
    EXPECT_FALSE(unit->outside);
    EXPECT_EQ(home->doorTimer, Game::MainBuilding::kDoorTime);
}

} // namespace
} // namespace mapobjecttest
