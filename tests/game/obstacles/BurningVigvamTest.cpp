// Wigwams on fire in a burning forest on level 1's grass: burnt from the
// first frame with their group's fire patch raised, the water that fades the
// flames and counts the goal once, the cancel that refunds and leaves them
// burning, and the forest fire setting them burning again.
#include "BurningForestLevel.h"

#include "descriptors/EditorsManager.h"
#include "environment/ParticlesObject.h"
#include "hud/GoalAdvancers.h"
#include "obstacles/BurningVigvam.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The wigwam and the first patch share order 3, so that patch is the one its fire raises; the
// patch of order 5 is the control, which has to stay at stage 0.
constexpr const char* kBurningWigwams =
    R"(<editor name="Objects\ForestFirePatch" type="3" x="60" y="560" order="3"/>
       <editor name="Objects\ForestFirePatch_1" type="3" x="700" y="560" order="5"/>
       <editor name="Objects\burning_vigvam_1" type="3" x="260" y="420" order="3"/>)";

class BurningVigvamTest : public obstacletest::BurningForestLevel {
protected:
    void SetUp() override
    {
        SetUpWith(kBurningWigwams);
        // With a goal of 2 and a single wigwam placed, a second count for the same wigwam would
        // still show in the goal's current value.
        SetGoal(Game::BurningVigvam::kExtinguishVigvamGoal, 2);
        // Taken after the level is loaded, since loading makes the object; at() throws if no
        // wigwam was made, so no test runs on a bad pointer.
        vigvam = ObjectsOf<Game::BurningVigvam>().at(0);
    }

    Game::BurningVigvam* vigvam = nullptr;
};

// The checks before the step read what loading alone left, so the fire, the patch's stage and the
// entry in the fire manager's list may not wait for a frame. The burnt look, the intensity and the
// particles are checked after the first one.
TEST_F(BurningVigvamTest, BurntFromTheFirstFrameWithItsGroupsPatchRaised)
{
    EXPECT_TRUE(vigvam->burning);
    EXPECT_EQ(vigvam->burnLevel, 1.0f);
    EXPECT_TRUE(vigvam->selectable);
    EXPECT_EQ(vigvam->actionInfo, &gGame->objectsInfo.BurningVigvam);
    EXPECT_EQ(vigvam->textKey, String("burning vigvam info"));
    EXPECT_EQ(Patch(3).stage, 1);
    EXPECT_EQ(Patch(5).stage, 0) << "another group";
    EXPECT_GE(Fire().burnables.IndexOf(Handle(vigvam->ownIndex)), 0);
    EXPECT_TRUE(Game::CanAdvanceGoal(Game::BurningVigvam::kExtinguishVigvamGoal, *vigvam));

    Step();
    EXPECT_TRUE(vigvam->burnt) << "burnt on its first frame";
    EXPECT_EQ(vigvam->GetFireIntensity(), 1.0f);
    EXPECT_TRUE(vigvam->fireParticles->playing);
    EXPECT_EQ(vigvam->fireParticles->anchor.x, vigvam->x + vigvam->w / 2.0f);
}

TEST_F(BurningVigvamTest, ACancelWhileQueuedRefundsAndItBurnsOn)
{
    Step();
    const int food = Food();
    ClickCentre(*vigvam);
    // A progress of 0 means a job is queued but no work is done, and -1 means no job. The rest of
    // the test is about a cancel in just this state, hence the ASSERT.
    ASSERT_EQ(vigvam->workProgress, 0.0f);
    // The food is taken by the click itself, before a worker arrives, so a cancel has something to
    // give back.
    EXPECT_EQ(Food(), food - gGame->objectsInfo.BurningVigvam.FoodCost);
    const Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(vigvam->ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("water"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, gGame->objectsInfo.BurningVigvam.TimeCost);

    // A second click on the same spot withdraws the job the first one queued.
    Click(static_cast<int>(vigvam->x + vigvam->w / 2.0f),
          static_cast<int>(vigvam->y + vigvam->h / 2.0f), true);
    Step();
    EXPECT_EQ(Food(), food);
    EXPECT_EQ(vigvam->workProgress, -1.0f);
    EXPECT_TRUE(vigvam->burning);
    EXPECT_TRUE(vigvam->selectable);
    EXPECT_EQ(vigvam->burnLevel, 1.0f);
}

// The worker's water fades the flames with the work; the goal counts once,
// the burnt look stays, and a new fire from the forest counts no more.
TEST_F(BurningVigvamTest, WateredItCountsOnceStaysBurntAndMayBurnAgain)
{
    Step();
    ClickCentre(*vigvam);
    // Waiting for more than 0.3 rather than 0 makes sure the flames are visibly down when they are
    // checked; the long limit leaves time for the worker's walk.
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return vigvam->workProgress > 0.3f; }))
        << "a worker waters it";
    EXPECT_FALSE(vigvam->burning);
    EXPECT_FALSE(vigvam->selectable);
    // The flames are the complement of the work: a progress of 0.35 leaves a burn level of 0.65.
    EXPECT_FLOAT_EQ(vigvam->burnLevel, 1.0f - vigvam->workProgress);
    // Progress drops back to -1 when the job ends, so a negative value is the sign that the
    // watering is over.
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return vigvam->workProgress < 0.0f; }));
    EXPECT_EQ(vigvam->burnLevel, 0.0f);
    EXPECT_TRUE(vigvam->burnt) << "the plain wigwam never comes back";
    EXPECT_EQ(Goal(Game::BurningVigvam::kExtinguishVigvamGoal).current, 1);
    EXPECT_FALSE(vigvam->goalLink);
    EXPECT_EQ(Patch(3).stage, 1) << "putting it out releases no patch reference";
    Step();
    EXPECT_FALSE(vigvam->fireParticles->playing);

    vigvam->Ignite();
    EXPECT_TRUE(vigvam->selectable);
    // The patch goes from 1 to 2 and not from 0 to 1, because the first fire's reference was kept
    // when the flames went out.
    EXPECT_EQ(Patch(3).stage, 2);
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return vigvam->burnLevel == 1.0f; }))
        << "over the burn time";
    // The callbacks are run by hand with 0 and then 4 of 4 seconds worked, which needs no click or
    // worker. The goal link was dropped the first time, so the count stays at 1.
    vigvam->OnWaterStarted(WorkedStep(0.0f, 4.0f));
    vigvam->OnWaterFinished(WorkedStep(4.0f, 4.0f));
    EXPECT_EQ(Goal(Game::BurningVigvam::kExtinguishVigvamGoal).current, 1) << "once only";
}

// Every placeable kind of the burning forest and of the druids' healing is
// made with its pictures (a missing one would end the game), and a size
// without pictures makes nothing.
class BurningForestKindsTest : public obstacletest::BurningForestLevel {
protected:
    void SetUp() override { SetUpWith(""); }
};

TEST_F(BurningForestKindsTest, EveryKindIsMadeWithItsPictures)
{
    // These names are lookup keys and must match the registered kinds letter for letter, odd
    // spellings included.
    std::vector<std::string> kinds = {"Objects\\ForestRestorator", "Objects\\SantaDeer_nw",
                                      "Objects\\SantaDeer_s",      "Objects\\SadntaDeer_sw",
                                      "Objects\\SantaDeer_se",     "Objects\\ForestFirePatch"};
    for (const char* family : {"Objects\\burning_vigvam_", "Objects\\WheatField\\field_",
                               "Objects\\ForestFirePatch_lvl29_"}) {
        for (int i = 0; i < 3; ++i) {
            kinds.push_back(family + std::to_string(i));
        }
    }
    for (int i = 0; i < 5; ++i) {
        kinds.push_back("Objects\\ForestFirePatch_lvl30_" + std::to_string(i));
    }
    for (int i = 0; i < 4; ++i) {
        kinds.push_back("Objects\\ForestFirePatch_lvl43_" + std::to_string(i));
    }
    // Counts from 1, as the patch without a number is already in the list above.
    for (int i = 1; i < 4; ++i) {
        kinds.push_back("Objects\\ForestFirePatch_" + std::to_string(i));
    }
    Game::GameObjectEditor placement;
    for (const std::string& name : kinds) {
        // The cast gives null for a null pointer as well as for an editor of another type; the
        // ASSERT stops the test before that reaches CreateObject.
        auto* kind =
            dynamic_cast<Game::ObjectEditor*>(Game::gEditorsManager->Find(String(name.c_str())));
        ASSERT_NE(kind, nullptr) << name;
        const Handle made = Level().CreateObject(kind, &placement);
        const Game::GameObject* object = Game::ObjectOf(made);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_GT(object->w, 0.0f) << name;
    }
    Game::ObjectEditor* vigvam = dynamic_cast<Game::ObjectEditor*>(
        Game::gEditorsManager->Find(String("Objects\\burning_vigvam_0")));
    // Find hands out a pointer, so a changed Variant would outlast this check; the old value is
    // kept to be put back.
    const int32_t size = vigvam->Variant;
    vigvam->Variant = 3;
    // An EXPECT rather than an ASSERT, so that the line restoring Variant runs even when this
    // fails.
    EXPECT_TRUE(Level().CreateObject(vigvam, &placement).IsNull());
    vigvam->Variant = size;
}

} // namespace
