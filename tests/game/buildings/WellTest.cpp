// Wells: the spring's splashes, the build job and what it changes, every
// spring's enter points and ground, and a variant without pictures.
#include "ShipTest.h"

#include "buildings/BuildingWell.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"

#include <vector>

namespace shiptest {
namespace {

using Game::BuildingWell;

// The tests work out click, pixel and walk grid points from this placing: the click at kWellX +
// 48, kWellY + 60 lands on 448, 360.
constexpr int kWellX = 400;
constexpr int kWellY = 300;

// The fixture loads a level with a well through LoadWell, and the tests then step the level and
// read the well's own fields. Blocked and OnLevel turn the walk grid and the object list into yes
// or no answers, so that checks before and after a change read alike.
class WellTest : public ShipLevel {
protected:
    // The text in more goes ahead of the well, so its objects come first in the level. The result
    // is the level's first BuildingWell, so more must not place another well.
    BuildingWell& LoadWell(const std::string& more = "")
    {
        Load(more + R"(<editor name="Objects\wells\well_0" type="3" x=")" + std::to_string(kWellX) +
                 R"(" y=")" + std::to_string(kWellY) + R"("/>)",
             "");
        // The stock is filled after the load, so that the build cost can be paid in the tests that
        // start the job.
        SetStock(500, 500, 500, 500);
        return Nth<BuildingWell>(0);
    }

    // The walk grid's cell under the point of the well's rectangle is blocked.
    static bool Blocked(const BuildingWell& well, float dx, float dy)
    {
        // The cast cuts the fraction off, so the offsets name whole level points: with the well at
        // 400, 300, the offsets 20, 56 give 420, 356.
        const IntPoint point = {static_cast<int32_t>(well.x + dx),
                                static_cast<int32_t>(well.y + dy)};
        return (Map().cellFlags.At(Map().CellIndexOf(point)) & Game::LevelMap::kBlocked) != 0;
    }

    static bool OnLevel(const Handle& object) { return Level().objects.IndexOf(object) >= 0; }
};

TEST_F(WellTest, TheSpringSplashesEverySixToTenSecondsWithItsFountain)
{
    BuildingWell& well = LoadWell();
    // The bounds below, 6 and 10 seconds, lie two seconds either side of this value, so a changed
    // descriptor fails here first.
    ASSERT_EQ(well.actionInfo->TimeUpdate, 8.0f);
    EXPECT_TRUE(OnLevel(well.placeObject));
    EXPECT_TRUE(OnLevel(well.waterEffect));
    std::vector<float> splashes;
    int fountains = Played("bonus_level_2_fontain");
    for (int frame = 1; frame <= 30 * kStepsPerSecond; ++frame) {
        Step();
        const int now = Played("bonus_level_2_fontain");
        // A splash is a frame in which the sound's count rises. The count is carried over at the
        // end of every frame, so a long sound is not taken for a second splash.
        if (now > fountains) {
            splashes.push_back(static_cast<float>(frame) * kStep);
            EXPECT_EQ(now, fountains + 1) << "one fountain a splash";
        }
        fountains = now;
        // Once the first splash is seen, the effect has to stay playing to the end of the run,
        // also between splashes.
        EXPECT_EQ(well.waterEffect->playing, !splashes.empty()) << "it starts with the first";
    }
    // Thirty seconds hold about three splashes even at the longest gap of ten, and three give two
    // gaps to measure.
    ASSERT_GE(splashes.size(), 3u);
    EXPECT_GE(splashes[0], 6.0f);
    // The two extra steps are slack, as a splash is noticed only at whole frames.
    EXPECT_LE(splashes[0], 10.0f + 2 * kStep);
    for (size_t i = 1; i < splashes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(splashes[i] - splashes[i - 1], 6.0f);
        EXPECT_LE(splashes[i] - splashes[i - 1], 10.0f + 2 * kStep);
    }
}

TEST_F(WellTest, BothWorkersLeaveAsSoonAsTheirBuildStepEnds)
{
    BuildingWell& well = LoadWell();
    Step();
    // The worker count is set before DoAction, which makes the job with one plan for each of the
    // two workers.
    well.actionInfo->PeopelsCost = 2;
    // This is a copy taken before the action, so the check below sees exactly one stone cost
    // taken, at the moment the job is ordered.
    const int stone = Level().ResourceAmounts()[2];
    well.DoAction();
    EXPECT_EQ(well.workProgress, 0.0f);
    EXPECT_EQ(Level().ResourceAmounts()[2], stone - well.actionInfo->StoneCost);
    ASSERT_EQ(WorkerJobs().queue.Count(), 1);
    // No step runs after DoAction, so the job is looked at just as it was queued, before a worker
    // can take it up.
    const auto& job = *Game::ObjectAs<Game::GlobalTask>(WorkerJobs().queue.At(0));
    ASSERT_EQ(job.workPlans.Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& plan = *Game::ObjectAs<Game::Task>(job.workPlans.At(i));
        ASSERT_EQ(plan.steps.Count(), 1) << "no idle step";
        const auto& build = *Game::ObjectAs<Game::Task>(plan.steps.At(0));
        EXPECT_EQ(build.action, String("build"));
        EXPECT_EQ(build.duration, well.actionInfo->TimeCost);
        // For worker 0 the right side is false, so its callback must be set; for worker 1 it is
        // true, so its callback must be empty. With both set, the well would be built up twice.
        EXPECT_EQ(build.onProgress.IsEmpty(), i != 0) << "only worker 0 builds the well up";
    }
}

TEST_F(WellTest, AWorkerBuildsTheWellOverTheSpringAndItsGoalAndCellsChange)
{
    BuildingWell& well =
        LoadWell(R"(<editor name="Objects\MainBuilding" type="3" x="100" y="160"/>)");
    Game::GoalItem& goal = Goal(BuildingWell::kGoal);
    OpenWalkMap();
    // The well joins the blockers before the refresh, as the checks below read the grid's cells at
    // its pool and shaft.
    Map().blockers.Add(Handle(well.ownIndex));
    Map().Refresh(true, false);
    // The build time has to be shortened before the click, since the build step takes its duration
    // from it when the job is made. Two seconds fit well within the five second wait below.
    well.actionInfo->TimeCost = 2.0f;
    Step();
    EXPECT_EQ(Game::ObjectAs<Game::GoalItem>(well.goalLink), &goal);
    // The pool's edge is closed only while it is a spring; the shaft always.
    EXPECT_TRUE(Blocked(well, 20, 56));
    EXPECT_TRUE(Blocked(well, 40, 62));
    const int roofX = kWellX + 30;
    const int roofY = kWellY + 21;
    // The ground's colour is taken at 430, 321 while the spring is still open, to compare with the
    // same pixel once the roof stands there.
    const leveltest::Rgb ground = leveltest::Pixel(DrawFrame(), roofX, roofY);

    // The pointer rests on the well for one step before the click, so the level has handled the
    // move by then.
    MoveTo(kWellX + 48, kWellY + 60);
    Step();
    Click(kWellX + 48, kWellY + 60);
    // The wait has two stages, because the splash must be checked while the well is partly built:
    // up to 20 seconds until the work begins, then up to 5 until it is done.
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return well.buildLevel > 0.0f; })) << Log();
    EXPECT_FALSE(well.waterEffect->playing) << "the splash stops for the work";
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return well.buildLevel == 1.0f; }));

    // A progress of -1 means that no work is under way, while 0 is a job just ordered.
    EXPECT_EQ(well.workProgress, -1.0f);
    EXPECT_EQ(goal.current, 1);
    EXPECT_FALSE(well.goalLink);
    EXPECT_EQ(well.outlineIndex, 1);
    EXPECT_FALSE(Blocked(well, 20, 56));
    EXPECT_TRUE(Blocked(well, 40, 62));
    EXPECT_FALSE(well.selectable || well.acceptsTouch);
    EXPECT_FALSE(leveltest::Near(leveltest::Pixel(DrawFrame(), roofX, roofY), ground, 30))
        << "the roof";

    const int fountains = Played("bonus_level_2_fontain");
    const float timer = well.splashTimer;
    Step(30);
    EXPECT_EQ(well.splashTimer, timer) << "the splash clock has stopped";
    // The count may fall as sounds end but must not rise, which would be a new splash.
    EXPECT_LE(Played("bonus_level_2_fontain"), fountains);
    // A click on the finished well must neither queue a job nor count towards the goal again.
    Click(kWellX + 48, kWellY + 60);
    Step(2);
    EXPECT_EQ(WorkerJobCount(), 0);
    EXPECT_EQ(goal.current, 1);

    // Off the level nothing else holds the well.
    const Handle kept(well.ownIndex);
    Game::GameScreen::Remove(gGame->currentLevel, kept);
    EXPECT_FALSE(OnLevel(well.placeObject));
    EXPECT_FALSE(OnLevel(well.waterEffect));
}

TEST_F(WellTest, EverySpringIsReachedFromTheHallAndTheSteppeOnesHaveTheirOwnGround)
{
    std::string springs = R"(<editor name="Objects\MainBuilding" type="3" x="40" y="160"/>)";
    for (int variant = 0; variant < BuildingWell::kVariants; ++variant) {
        // The springs stand 110 apart in one row, from x 300 for variant 0 to 850 for variant 5,
        // in the order in which their grounds are compared below.
        springs += R"(<editor name="Objects\wells\well_)" + std::to_string(variant) +
                   R"(" type="3" x=")" + std::to_string(300 + 110 * variant) + R"(" y="420"/>)";
    }
    Load(springs, "");
    OpenWalkMap();
    Map().Refresh(true, true);
    Step();
    const std::vector<BuildingWell*> wells = ObjectsOf<BuildingWell>();
    ASSERT_EQ(wells.size(), static_cast<size_t>(BuildingWell::kVariants));
    std::vector<int> grounds;
    for (const BuildingWell* well : wells) {
        const std::string kind = well->typeDescriptor->Name.Chars();
        EXPECT_TRUE(well->reachable) << kind << " has enter points";
        // The image number in the first frame of the first animation tells which ground picture a
        // spring has.
        const auto& ground = *well->placeObject->animation->sprite.Get();
        grounds.push_back(ground.frames.At(0).At(0).image);
    }
    // The farmland's three springs share the first ground; the steppe's
    // three each have their own.
    EXPECT_EQ(grounds, (std::vector<int>{0, 0, 0, 2, 3, 4}));
}

TEST_F(WellTest, AVariantWithoutPicturesShowsNothingAndDoesNothing)
{
    Load("", "");
    // The variants run from 0 to 5, so the count itself, 6, is the first number without pictures.
    kind.Variant = BuildingWell::kVariants;
    const HandleOf<BuildingWell> well = New<BuildingWell>(gGame->currentLevel, &kind);
    EXPECT_NE(Log().find("Well: variant 6 has no pictures"), std::string::npos) << Log();
    EXPECT_FALSE(well->placeObject);
    EXPECT_FALSE(well->wellLook);
    well->SetPosition({kWellX, kWellY});
    Game::GameScreen::Add(gGame->currentLevel, well);
    const float timer = well->splashTimer;
    Step(20);
    EXPECT_EQ(well->splashTimer, timer) << "no splashes";
    EXPECT_FALSE(well->selectable || well->acceptsTouch);
    // Both frames are drawn without a step between them, so nothing but the removal of the well
    // could make them differ.
    const platform::PixelImage with = DrawFrame();
    Game::GameScreen::Remove(gGame->currentLevel, well);
    EXPECT_EQ(with.rgba, DrawFrame().rgba) << "as if it were not there";
}

} // namespace
} // namespace shiptest
