// The totem of rain on level 1's grass west of the main building, beside a
// druid hut and a house: workers raise its first two stages, a druid casts
// over the third, and then the rain comes.
#include "QuestLevel.h"

#include "buildings/DruidHut.h"
#include "buildings/House.h"
#include "buildings/TotemOfRain.h"
#include "environment/Lightning.h"
#include "environment/ParticlesObject.h"
#include "environment/WeatherEffectManager.h"
#include "scenarios/ForestFireManager.h"
#include "units/tasks/WorkOrder.h"

#include <gtest/gtest.h>

namespace {

// The totem's picture covers (250..314, 300..428): a point of the carved
// pole (stage 1 on), one of the rain cloud (stage 2 on) and grass above.
constexpr int kPoleX = 250 + 32;
constexpr int kPoleY = 300 + 60;
constexpr int kCloudX = 250 + 48;
constexpr int kCloudY = 300 + 30;
constexpr int kTotemGrassY = 300 - 20;

constexpr int32_t kTotemEarlierGoal = 60;
constexpr const char* kTotem = R"(<editor name="Objects\totem_of_rain" type="3" x="250" y="300"/>)";

class TotemOfRainTest : public buildingtest::QuestLevel {
protected:
    void SetUpLevel(const std::string& hut)
    {
        levelObjects =
            std::string(kMainBuilding) + kTotem + hut +
            R"(<editor name="Objects\BuildingPlace" type="3" x="150" y="40" building="1"/>)";
        QuestLevel::SetUp();
        totem = TheOne<Game::TotemOfRain>();
        SetStock(50, 50, 50, 50);
        // Level 1's own goals would fill the goal line, and a job kept while
        // its goal waits counts only once the goal stands in it.
        for (Game::GoalInfo& goal : gGame->levelsInfo.At(Level().levelIndex).Goals) {
            goal.Amount = 0;
        }
        SetGoal(Game::TotemOfRain::kBuildGoal, 2);
        SetGoal(Game::TotemOfRain::kUseGoal, 1, {Game::TotemOfRain::kBuildGoal});
        Step();
    }
    void TearDown() override
    {
        totem.Release();
        QuestLevel::TearDown();
    }

    void ClickTotem() { ClickAt(kPoleX, kPoleY + 40); }
    // The picture at the point differs from the grass.
    bool Painted(int x, int y)
    {
        const platform::PixelImage frame = Screenshot();
        return !leveltest::Near(leveltest::Pixel(frame, x, y),
                                leveltest::Pixel(frame, kPoleX, kTotemGrassY), 30);
    }
    // A stage ends and its dust settles.
    bool FinishStage(int32_t stage)
    {
        const bool done =
            StepUntil(40 * kStepsPerSecond, [&] { return totem->stage == stage + 1; });
        Step(150);
        return done;
    }

    HandleOf<Game::TotemOfRain> totem;
};

class TotemWithDruidTest : public TotemOfRainTest {
protected:
    void SetUp() override
    {
        SetUpLevel(
            R"(<editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="13"/>)");
    }
};

class TotemWithBrokenHutTest : public TotemOfRainTest {
protected:
    void SetUp() override
    {
        SetUpLevel(
            R"(<editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="26"/>)");
    }
};

TEST_F(TotemWithDruidTest, ItsStagesAreCopiesOfTheirRowsWithTheirTexts)
{
    Game::ObjectInfo* const rows[] = {&gGame->objectsInfo.TotemOfRain0,
                                      &gGame->objectsInfo.TotemOfRain1,
                                      &gGame->objectsInfo.TotemOfRain2};
    ASSERT_EQ(totem->stageRows.Count(), 3);
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_NE(&totem->stageRows.At(k), rows[k]);
        EXPECT_EQ(totem->stageRows.At(k).WoodCost, rows[k]->WoodCost) << k;
        EXPECT_EQ(totem->stageRows.At(k).FoodCost, rows[k]->FoodCost) << k;
        EXPECT_EQ(totem->stageTexts.At(k), String("totem of rain ") + String::FromInt(k, 0));
    }
    EXPECT_EQ(totem->actionInfo, &totem->stageRows.At(0));
    EXPECT_EQ(totem->textKey, String("totem of rain 0"));
    EXPECT_EQ(totem->goalLink, Handle(Goal(Game::TotemOfRain::kBuildGoal).ownIndex));
    EXPECT_EQ(totem->w, 64.0f);
    EXPECT_EQ(totem->h, 128.0f);
    EXPECT_GE(Level().objects.IndexOf(totem->rainParticles), 0) << "the rain joined the level";
    EXPECT_FALSE(totem->rainParticles->playing);
}

// Two worker stages, each fading its next picture in and advancing the
// build goal from the totem; then the druids' stage under the use goal,
// which waits for the build goal, lasts one cast of the first druid and
// ends in the rain: the weather stops following its schedule and fades,
// lightning strikes, the fire stops and the totem's own rain plays.
TEST_F(TotemWithDruidTest, WorkersRaiseItADruidCastsAndTheRainComes)
{
    HandleOf<Game::ForestFireManager> fire = New<Game::ForestFireManager>(1.0f);
    Level().forestFire = fire;
    Game::House& house = *ObjectsOf<Game::House>().at(0);
    fire->AddObject(Handle(house.ownIndex));
    house.Ignite();
    ASSERT_TRUE(house.burning);

    SetGoal(kTotemEarlierGoal, 1);
    SetGoal(Game::TotemOfRain::kBuildGoal, 2, {kTotemEarlierGoal});
    Step(2);
    EXPECT_FALSE(totem->selectable) << "its goal waits for another";
    EXPECT_FALSE(totem->questParticles->playing);
    EXPECT_FALSE(Painted(kPoleX, kPoleY)) << "a stump";
    SetGoal(Game::TotemOfRain::kBuildGoal, 2);
    Step(2);
    EXPECT_TRUE(totem->selectable);
    EXPECT_TRUE(totem->questParticles->playing);
    ClickTotem();
    Game::GlobalTask* job = JobOf(Level().workerTasks, totem);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("build"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, totem->stageRows.At(0).TimeCost);
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return totem->stageProgress > 0.3f; }));
    EXPECT_EQ(totem->workProgress, totem->stageProgress);
    EXPECT_TRUE(totem->buildDust->playing);
    EXPECT_FALSE(totem->selectable);
    EXPECT_FALSE(totem->questParticles->playing);
    // Held back by an open goal of its group, it shows no sparks over the
    // picture read back.
    SetGoal(Game::TotemOfRain::kBuildGoal, 2, {kTotemEarlierGoal});
    ASSERT_TRUE(FinishStage(0));
    EXPECT_FALSE(totem->selectable);
    EXPECT_EQ(totem->stageProgress, 0.0f);
    EXPECT_EQ(totem->workProgress, -1.0f);
    EXPECT_EQ(Goal(Game::TotemOfRain::kBuildGoal).current, 0) << "kept while its goal waits";
    EXPECT_EQ(totem->actionInfo, &totem->stageRows.At(1));
    EXPECT_EQ(totem->textKey, String("totem of rain 1"));
    EXPECT_TRUE(Painted(kPoleX, kPoleY)) << "the pole";
    EXPECT_FALSE(Painted(kCloudX, kCloudY));
    ASSERT_TRUE(Complete(kTotemEarlierGoal));
    ASSERT_TRUE(StepUntil(15 * kStepsPerSecond, [&] {
        return Goal(Game::TotemOfRain::kBuildGoal).current == 1;
    })) << "the kept stage counts once its group is done";
    EXPECT_TRUE(totem->selectable);

    ClickTotem();
    ASSERT_TRUE(FinishStage(1));
    EXPECT_EQ(Goal(Game::TotemOfRain::kBuildGoal).current, 2);
    EXPECT_TRUE(totem->usesDruids);
    EXPECT_EQ(totem->goalLink, Handle(Goal(Game::TotemOfRain::kUseGoal).ownIndex));
    EXPECT_EQ(totem->textKey, String("totem of rain 2"));
    EXPECT_TRUE(Painted(kCloudX, kCloudY)) << "crowned";
    ASSERT_TRUE(StepUntil(15 * kStepsPerSecond, [&] { return totem->selectable; }))
        << "once the build goal is in";
    Step();
    EXPECT_FALSE(totem->questParticles->playing) << "no sparks over the druids' stage";

    const float cast = FirstHutCastPlay();
    EXPECT_GT(cast, 0.0f);
    const int lightnings = static_cast<int>(ObjectsOf<Game::Lightning>().size());
    ClickTotem();
    EXPECT_EQ(JobOf(Level().workerTasks, totem), nullptr);
    job = JobOf(Level().druidTasks, totem);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->forDruids, 1);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("cast"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, cast);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return totem->stage == 3; }));
    EXPECT_EQ(Goal(Game::TotemOfRain::kUseGoal).current, 1);
    EXPECT_FALSE(totem->goalLink);
    const auto& weather = *Game::ObjectAs<Game::WeatherEffectManager>(Level().weatherEffects);
    EXPECT_FALSE(weather.scheduled);
    EXPECT_TRUE(weather.forcedFadeOut);
    EXPECT_EQ(ObjectsOf<Game::Lightning>().size(), static_cast<size_t>(lightnings + 1));
    EXPECT_TRUE(fire->stopped);
    EXPECT_FALSE(house.burning);
    EXPECT_TRUE(house.extinguishing);
    EXPECT_TRUE(totem->rainParticles->playing);
    Step();
    EXPECT_FALSE(totem->selectable) << "used for good";
    fire->burnables.Clear();
    Level().forestFire.Release();
}

// Without a druid nothing could time the cast: the totem stays closed
// until a hut is mended and its druid comes out, then takes the click.
TEST_F(TotemWithBrokenHutTest, TheDruidsStageWaitsForADruid)
{
    totem->OnStageDone(Handle());
    totem->OnStageDone(Handle());
    ASSERT_EQ(totem->stage, 2);
    ASSERT_TRUE(StepUntil(15 * kStepsPerSecond,
                          [&] { return Goal(Game::TotemOfRain::kBuildGoal).IsCompleted(); }));
    Step();
    EXPECT_FALSE(Game::DruidCastLength(Level()).has_value());
    EXPECT_FALSE(totem->selectable);
    ClickTotem();
    EXPECT_EQ(JobOf(Level().druidTasks, totem), nullptr);

    Game::DruidHut& hut = *ObjectsOf<Game::DruidHut>().at(0);
    hut.OnRepairDone(Handle());
    Step();
    EXPECT_TRUE(Game::DruidCastLength(Level()).has_value());
    EXPECT_TRUE(totem->selectable);
    ClickTotem();
    EXPECT_NE(JobOf(Level().druidTasks, totem), nullptr);
}

} // namespace
