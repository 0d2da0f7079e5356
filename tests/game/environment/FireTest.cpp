// Fire places on level 1's grass: the variants' set-up (unknown ones are camp
// fires, the empty fire's own bounds, torches by their order), the lighting
// work with its one "fire_start", the burn countdown from the work's start,
// the goal counted once, and the level that keeps its fires burning.
#include "../obstacles/RoadObstacleLevel.h"

#include "environment/Fire.h"
#include "environment/ParticlesObject.h"
#include "hud/GoalAdvancers.h"
#include "hud/GoalItem.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kFires =
    R"(<editor name="Objects\fire" type="3" x="200" y="420"/>
       <editor name="Objects\fire_big" type="3" x="700" y="420" snow="true"/>
       <editor name="Objects\empty_fire" type="3" x="120" y="600"/>
       <editor name="Objects\torch" type="3" x="300" y="600"/>
       <editor name="Objects\torch" type="3" x="360" y="600" order="3"/>)";

class FireTest : public obstacletest::RoadObstacleLevel {
protected:
    void SetUp() override
    {
        SetUpWith(kFires);
        SetGoal(Game::Fire::kCampFireGoal, 2);
        SetGoal(Game::Fire::kSignalFireGoal, 1);
        SetStock(100, 100, 0, 0);
        campFire = &OfVariant<Game::Fire>(0);
    }
    static Game::Fire& TorchOfOrder(int32_t order)
    {
        for (Game::Fire* fire : ObjectsOf<Game::Fire>()) {
            if (fire->variant == 200 && fire->instanceDescriptor->Order == order) {
                return *fire;
            }
        }
        throw std::runtime_error("no torch of that order");
    }
    // The lighting work run by hand: started, past 60 %, finished.
    static void Light(Game::Fire& fire)
    {
        fire.OnWorkStarted(WorkedStep(0.0f, 4.0f));
        fire.OnWorkProgress(WorkedStep(2.8f, 4.0f));
        fire.OnWorkFinished(WorkedStep(4.0f, 4.0f));
    }

    Game::Fire* campFire = nullptr;
};

TEST_F(FireTest, VariantsSetUpByTheirKind)
{
    EXPECT_EQ(campFire->actionInfo, &gGame->objectsInfo.Fire);
    EXPECT_TRUE(campFire->selectable);
    EXPECT_FALSE(campFire->lit);
    EXPECT_TRUE(campFire->showsEmpty);
    EXPECT_TRUE(Game::CanAdvanceGoal(Game::Fire::kCampFireGoal, *campFire));

    const Game::Fire& signal = OfVariant<Game::Fire>(101);
    EXPECT_EQ(signal.actionInfo, &gGame->objectsInfo.BigFire);
    EXPECT_EQ(signal.textKey, String("big fire info"));
    EXPECT_TRUE(Game::CanAdvanceGoal(Game::Fire::kSignalFireGoal, signal));

    const Game::Fire& empty = OfVariant<Game::Fire>(202);
    EXPECT_EQ(empty.x, 120.0f);
    EXPECT_EQ(empty.y, 600.0f);
    EXPECT_EQ(empty.w, 20.0f);
    EXPECT_EQ(empty.h, 20.0f);

    EXPECT_TRUE(TorchOfOrder(-1).lit) << "burns from the start";
    EXPECT_FALSE(TorchOfOrder(3).lit) << "waits for its lever";
    Step();
    EXPECT_FALSE(TorchOfOrder(-1).selectable);
    EXPECT_FALSE(TorchOfOrder(3).selectable);
    EXPECT_TRUE(TorchOfOrder(-1).flames->playing);

    // A variant without a set-up of its own is a camp fire.
    kind.Variant = 7;
    HandleOf<Game::Fire> seventh = New<Game::Fire>(&kind, nullptr);
    EXPECT_EQ(seventh->variant, 0);
    EXPECT_EQ(seventh->actionInfo, &gGame->objectsInfo.Fire);
    EXPECT_TRUE(seventh->selectable);
    EXPECT_TRUE(seventh->emptyImage);
}

// Lit past 60 % of the work with one "fire_start"; the countdown runs from
// the work's start; the goal counts on the finish, and a fire lit again after
// it went out counts no more.
TEST_F(FireTest, LitOnceCountedOnceAndBurnsOutFromTheWorksStart)
{
    const int before = Played("fire_start");
    campFire->DoAction();
    const Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(campFire->ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("action"));

    campFire->OnWorkStarted(WorkedStep(0.0f, 4.0f));
    EXPECT_FALSE(campFire->showsEmpty);
    EXPECT_EQ(campFire->burnCountdown,
              static_cast<float>(gGame->objectsInfo.Fire.DemolitionTimeCost));
    campFire->OnWorkProgress(WorkedStep(2.0f, 4.0f));
    EXPECT_FALSE(campFire->lit);
    for (float elapsed : {2.8f, 3.2f, 3.9f}) {
        campFire->OnWorkProgress(WorkedStep(elapsed, 4.0f));
    }
    EXPECT_TRUE(campFire->lit);
    EXPECT_EQ(Played("fire_start"), before + 1);
    campFire->OnWorkFinished(WorkedStep(4.0f, 4.0f));
    EXPECT_EQ(Goal(Game::Fire::kCampFireGoal).current, 1);
    EXPECT_EQ(campFire->outlineIndex, 1);
    Step();
    EXPECT_FALSE(campFire->selectable);
    EXPECT_TRUE(campFire->flames->playing);

    const int jobs = WorkerJobCount();
    campFire->DoAction();
    EXPECT_EQ(WorkerJobCount(), jobs) << "a lit fire takes no work";

    campFire->burnCountdown = 0.1f;
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return !campFire->lit; }));
    EXPECT_EQ(campFire->outlineIndex, 0);
    EXPECT_FALSE(campFire->showsEmpty) << "the laid wood stays";
    Step();
    EXPECT_TRUE(campFire->selectable);

    Light(*campFire);
    EXPECT_EQ(Goal(Game::Fire::kCampFireGoal).current, 1) << "a relit fire counts no more";
}

// A countdown shorter than the work has run out before the fire is lit: it
// goes out on the next frame; a level without fire timing keeps it burning.
TEST_F(FireTest, OutTheFrameAfterLightingUnlessTheLevelKeepsFiresBurning)
{
    campFire->OnWorkStarted(WorkedStep(0.0f, 4.0f));
    campFire->burnCountdown = 0.0f;
    campFire->OnWorkFinished(WorkedStep(4.0f, 4.0f));
    EXPECT_TRUE(campFire->lit);
    Step();
    EXPECT_FALSE(campFire->lit);

    MetadataNative::Metadata::Instance()->Level.FireTimingDisabled = true;
    Game::Fire& signal = OfVariant<Game::Fire>(101);
    Light(signal);
    signal.burnCountdown = 0.05f;
    Step(kStepsPerSecond);
    EXPECT_TRUE(signal.lit);
    EXPECT_EQ(signal.burnCountdown, 0.05f);
    EXPECT_EQ(Goal(Game::Fire::kSignalFireGoal).current, 1);
    EXPECT_GT(signal.lightLevel, 0.4f);
    EXPECT_LT(signal.snowLevel, 0.8f) << "the snow cap melts";
}

// Out, only the pit inside the stones blocks; burning, the whole ring does;
// gone out, the pit alone again.
TEST_F(FireTest, TheBurningRingBlocksMoreThanTheColdPit)
{
    const auto blockedInRing = [&] {
        int32_t cells = 0;
        for (float dx = 0.0f; dx < campFire->w; dx += Map().pathMap->cellWidth) {
            cells += Blocked(campFire->x + dx, campFire->y + 48.0f) ? 1 : 0;
        }
        return cells;
    };
    Step();
    const int32_t cold = blockedInRing();
    EXPECT_GE(cold, 2);
    Light(*campFire);
    EXPECT_GE(blockedInRing(), cold + 2);
    campFire->burnCountdown = 0.1f;
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return !campFire->lit; }));
    EXPECT_EQ(blockedInRing(), cold);
}

} // namespace
