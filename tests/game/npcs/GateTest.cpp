// The tutorial's end gate on level 1's grass: locked by the key goal unless
// its order is 100 or more, the refusal and yellow ring while locked, the
// work that opens it once and counts its goal, and the decor gate standing
// open from the start.
#include "../obstacles/RoadObstacleLevel.h"

#include "environment/ParticlesObject.h"
#include "framework/render/SpriteAnimation.h"
#include "gamedata/TextInfo.h"
#include "gui/PopUpWindow.h"
#include "hud/GoalAdvancers.h"
#include "hud/GoalItem.h"
#include "npcs/Gate.h"
#include "objects/ObjectSelection.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The two orders sit on either side of the limit: 99 still needs the key, 100 does not. The decor
// gate has no order here and is told apart by its descriptor's Variant, -1 instead of 0.
constexpr const char* kEndGates =
    R"(<editor name="Objects\Gates\TutorialEndGate" type="3" x="150" y="400" order="99"/>
       <editor name="Objects\Gates\TutorialEndGate" type="3" x="650" y="400" order="100"/>
       <editor name="Objects\Gates\TurtorialEndGate_decor" type="3" x="400" y="560"/>)";

class GateTest : public obstacletest::RoadObstacleLevel {
protected:
    void SetUp() override
    {
        // The opening goal asks for 2, so the one gate opened in a test leaves it at 1 and still
        // counting.
        SetUpWith(kEndGates);
        SetGoal(Game::Gate::kGateKeyGoal, 1);
        SetGoal(Game::Gate::kOpenGateGoal, 2);
        SetStock(100, 100, 100, 100);
    }
    // Checks Variant before the order, so the decor gate can't be returned. A missing gate throws,
    // which ends the test before a null gate is used.
    static Game::Gate& OfOrder(int32_t order)
    {
        for (Game::Gate* gate : ObjectsOf<Game::Gate>()) {
            if (gate->typeDescriptor->Variant == 0 && gate->instanceDescriptor->Order == order) {
                return *gate;
            }
        }
        throw std::runtime_error("no gate of that order");
    }
    static int32_t LastFrame(const Game::Gate& gate)
    {
        // Frames count from 0: a sprite of 8 frames ends on frame 7.
        return gate.gateAnimation->sprite->FrameCount() - 1;
    }
};

TEST_F(GateTest, TheKeyOrAnOrderOf100UnlocksIt)
{
    Game::Gate& locked = OfOrder(99);
    Game::Gate& keyless = OfOrder(100);
    EXPECT_FALSE(locked.Unlocked());
    EXPECT_TRUE(keyless.Unlocked());
    EXPECT_TRUE(locked.roadObstacle);
    EXPECT_EQ(locked.outlineIndex, 0);
    EXPECT_TRUE(Game::CanAdvanceGoal(Game::Gate::kOpenGateGoal, locked));

    // Both counts are taken before the click, so the checks below measure only what this one
    // refusal adds.
    const int refusals = Played("wrongclick");
    const int jobs = WorkerJobCount();
    locked.DoAction();
    EXPECT_EQ(WorkerJobCount(), jobs) << "locked: no work";
    EXPECT_EQ(Played("wrongclick"), refusals + 1);
    EXPECT_EQ(locked.hoverAge, 10.0f);
    // Painted green by hand first, so that the yellow seen after the step must have been set
    // during that step and isn't left over from before.
    locked.selectionRing->ringColour = Game::ObjectSelection::Green;
    Step();
    EXPECT_EQ(locked.selectionRing->ringColour, Game::ObjectSelection::Yellow)
        << "yellow again on every frame while locked";

    // The tooltip: the name in green, and while locked the key it waits for.
    for (Game::Gate* gate : {&locked, &keyless}) {
        gate->ShowTooltip(-1.0f);
        ASSERT_TRUE(gate->tooltipPopUp);
        const Array<Array<Handle>>& rows = gate->tooltipPopUp->rows;
        // Both gates have two rows; the second is empty for the unlocked gate, so its cell may be
        // read only for the locked one.
        ASSERT_EQ(rows.Count(), 2);
        ASSERT_EQ(rows.At(0).Count(), 1);
        EXPECT_TRUE(Shows(rows.At(0).At(0), u"Great gate"));
        const Color name = Game::ObjectAs<Game::TextInfo>(rows.At(0).At(0))->Colour.GetValue();
        // Compared as one array, a mismatch prints all three channels together; alpha is not
        // checked.
        EXPECT_EQ((std::array<int, 3>{name.r, name.g, name.b}),
                  (std::array<int, 3>{0x3d, 0x8d, 0x4a}));
        EXPECT_EQ(rows.At(1).Count(), gate == &locked ? 1 : 0);
    }
    EXPECT_TRUE(Shows(locked.tooltipPopUp->rows.At(1).At(0), u"Find the gate key first"));

    keyless.DoAction();
    const Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(keyless.ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("action"));

    // Completing the key goal unlocks the gate of order 99 too, so this has to come after all the
    // checks that need it locked.
    ASSERT_TRUE(Complete(Game::Gate::kGateKeyGoal));
    EXPECT_TRUE(locked.Unlocked()) << "the key found";
}

// Opened by its work: the progress follows it, the finish opens the way,
// counts the goal once and plays the opening to its last frame, no further.
TEST_F(GateTest, TheWorkOpensItOnceToItsLastFrame)
{
    Game::Gate& gate = OfOrder(100);
    // 3 of 6 seconds worked gives 3 / 6 = 0.5, which a float holds exactly, so plain equality is
    // enough.
    gate.OnWorkProgress(WorkedStep(3.0f, 6.0f));
    EXPECT_EQ(gate.opening, 0.5f);
    EXPECT_EQ(gate.workProgress, 0.5f);
    gate.OnWorkFinished(WorkedStep(6.0f, 6.0f));
    EXPECT_EQ(gate.opening, 1.0f);
    // Once finished, the work progress goes back to -1 while the opening stays at 1.
    EXPECT_EQ(gate.workProgress, -1.0f);
    EXPECT_EQ(gate.outlineIndex, 1);
    EXPECT_FALSE(gate.roadObstacle);
    EXPECT_EQ(Goal(Game::Gate::kOpenGateGoal).current, 1);
    EXPECT_EQ(Played("big_gate_open"), 1);
    EXPECT_FALSE(gate.goalLink);
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond,
                          [&] { return gate.gateAnimation->frame == LastFrame(gate); }));
    // Two more seconds of steps after the last frame: an animation that looped would have moved on
    // from it by then.
    Step(2 * kStepsPerSecond);
    EXPECT_EQ(gate.gateAnimation->frame, LastFrame(gate)) << "and stays";
    EXPECT_TRUE(gate.leftFire->playing);
    // The fire is anchored at the middle of the gate's width: a gate 100 wide at x = 150 would
    // have it at 200.
    EXPECT_EQ(gate.leftFire->anchor.x, gate.x + gate.w / 2.0f);
}

TEST_F(GateTest, TheDecorGateStandsOpen)
{
    Game::Gate* decor = nullptr;
    for (Game::Gate* gate : ObjectsOf<Game::Gate>()) {
        // Keeps the last match and stays null when there is none, hence the assertion before it is
        // used.
        decor = gate->typeDescriptor->Variant == -1 ? gate : decor;
    }
    ASSERT_NE(decor, nullptr);
    EXPECT_EQ(decor->opening, 1.0f);
    EXPECT_EQ(decor->outlineIndex, 1);
    EXPECT_FALSE(decor->roadObstacle);
    EXPECT_FALSE(decor->selectable);
    // The test runs no step of its own before this, so the gate is already on its last frame
    // without playing the opening here.
    EXPECT_EQ(decor->gateAnimation->frame, LastFrame(*decor));
}

} // namespace
