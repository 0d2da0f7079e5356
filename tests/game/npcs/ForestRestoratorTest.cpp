// Stones of the forest in a burning forest on level 1's grass: the trees they
// take in (one exactly at the range among them, and trees added later), the
// druid's cast that restores them and fades only their groups' patches, and
// the point given back when a tree is lost, or the goal reset and recounted,
// only ever a point a stone gave.
#include "../obstacles/BurningForestLevel.h"

#include "buildings/Tree.h"
#include "descriptors/EditorsManager.h"
#include "environment/ParticlesObject.h"
#include "hud/ExpirienceManager.h"
#include "hud/GoalAdvancers.h"
#include "npcs/ForestRestorator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

namespace {

using Game::ForestRestorator;

class ForestRestoratorTest : public obstacletest::BurningForestLevel {
protected:
    // Each test places its own forest.
    void SetUp() override {}
    // The stone (or the tree) placed at that x, in level order.
    template <class T> static T& At(float x)
    {
        for (T* object : ObjectsOf<T>()) {
            if (object->PlacedPosition().x == x) {
                return *object;
            }
        }
        throw std::runtime_error("nothing placed there");
    }
    static float Distance(const Game::GameObject& a, const Game::GameObject& b)
    {
        const FloatPoint p = a.GetHotSpot();
        const FloatPoint q = b.GetHotSpot();
        return std::hypot(b.x + q.x - (a.x + p.x), b.y + q.y - (a.y + p.y));
    }
    static int32_t GoalNow() { return Goal(ForestRestorator::kRestoreTreesGoal).current; }
    // Both stones' casts finished, and the goal confirmed complete.
    bool CompleteByCasts(ForestRestorator& first, ForestRestorator& second)
    {
        first.OnWorkFinished(WorkedStep(1.0f, 1.0f));
        second.OnWorkFinished(WorkedStep(1.0f, 1.0f));
        return StepUntil(15 * kStepsPerSecond,
                         [] { return Goal(ForestRestorator::kRestoreTreesGoal).IsCompleted(); });
    }

    std::deque<Game::GameObjectEditor> placements;
};

constexpr const char* kForestStone =
    R"(<editor name="Objects\ForestRestorator" type="3" x="450" y="260"
                                          range="300"/>)";

TEST_F(ForestRestoratorTest, ATreeExactlyAtTheRangeCountsAndTreesAddedLaterJoin)
{
    SetUpWith(std::string(kForestStone) +
              R"(<editor name="Objects\Trees\Oak" type="3" x="700" y="200"/>)");
    ForestRestorator& stone = *ObjectsOf<ForestRestorator>().at(0);
    Game::Tree& oak = At<Game::Tree>(700.0f);
    const float reach = Distance(stone, oak);
    stone.instanceDescriptor->Range = reach;
    stone.CollectTrees();
    EXPECT_EQ(stone.treesInRange.Count(), 1);
    stone.instanceDescriptor->Range = std::nextafter(reach, 0.0f);
    stone.CollectTrees();
    EXPECT_EQ(stone.treesInRange.Count(), 0);

    stone.instanceDescriptor->Range = 300.0f;
    Game::GameObjectEditor& placement = placements.emplace_back();
    placement.X = 300;
    placement.Y = 150;
    const Handle fir =
        Level().CreateObject(dynamic_cast<Game::ObjectEditor*>(
                                 Game::gEditorsManager->Find(String("Objects\\Trees\\BlueFir"))),
                             &placement);
    Game::GameScreen::Add(gGame->currentLevel, fir);
    ASSERT_EQ(stone.treesInRange.Count(), 2) << "the tree's arrival collects anew";
    EXPECT_EQ(stone.treesInRange.At(1), fir);
}

// The druid's cast restores the trees in range; only the groups of those
// trees fade, and a tree placed without a group heals none.
TEST_F(ForestRestoratorTest, TheCastRestoresItsTreesAndFadesOnlyTheirGroups)
{
    SetUpWith(R"(<editor name="Objects\ForestFirePatch" type="3" x="60" y="560" order="1"/>
                 <editor name="Objects\ForestFirePatch_1" type="3" x="360" y="560"/>
                 <editor name="Objects\ForestFirePatch_2" type="3" x="660" y="560" order="2"/>
                 <editor name="Objects\Trees\BlueFir" type="3" x="300" y="150" order="1"
                         burning="1"/>
                 <editor name="Objects\Trees\Oak" type="3" x="600" y="150"/>
                 <editor name="Objects\Trees\BlueFir" type="3" x="900" y="450" order="2"
                         burning="1"/>)" +
              std::string(kForestStone));
    SetGoal(ForestRestorator::kRestoreTreesGoal, 1);
    ForestRestorator& stone = *ObjectsOf<ForestRestorator>().at(0);
    EXPECT_EQ(stone.treesInRange.Count(), 0) << "the trees came first";
    Step();
    ASSERT_EQ(stone.treesInRange.Count(), 2) << "collected by the first check";
    EXPECT_TRUE(stone.firstCheckDone);
    EXPECT_FALSE(stone.whole) << "a tree in range burns";
    EXPECT_FALSE(stone.sparks->playing);
    EXPECT_TRUE(stone.selectable);
    EXPECT_TRUE(Game::CanAdvanceGoal(ForestRestorator::kRestoreTreesGoal, stone));

    stone.DoAction();
    const Game::GlobalTask* job = JobOf(Level().druidTasks, Handle(stone.ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("cast"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, FirstHutCastPlay());
    EXPECT_EQ(LastPlanStep(*job, 0).action, String("idle"));
    const int points = Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal;
    stone.OnWorkFinished(WorkedStep(1.0f, 1.0f));
    EXPECT_TRUE(At<Game::Tree>(300.0f).restoring);
    EXPECT_TRUE(At<Game::Tree>(900.0f).burning) << "out of range";
    EXPECT_TRUE(Patch(1).fading);
    EXPECT_FALSE(Patch(-1).fading) << "the oak has no group";
    EXPECT_FALSE(Patch(2).fading);
    EXPECT_EQ(GoalNow(), 1);
    EXPECT_FALSE(stone.goalLink);
    EXPECT_GT(Game::ObjectAs<Game::ExpirienceManager>(gGame->experience)->levelTotal, points);

    At<Game::Tree>(300.0f).Ignite();
    Step();
    EXPECT_TRUE(stone.whole) << "only a tree that stops standing ends it";
    EXPECT_FALSE(stone.selectable);
    EXPECT_TRUE(stone.sparks->playing);
    EXPECT_EQ(stone.sparks->anchor.x, stone.x + stone.w / 2.0f);
}

// A reached goal stays reached when a tree falls afterwards (the regrown
// trees are there to be felled), and the stone can be woken again; a goal
// still counting takes the stone's point back.
TEST_F(ForestRestoratorTest, ALostTreeKeepsAReachedGoalOrTakesThePointBack)
{
    SetUpWith(R"(<editor name="Objects\Trees\BlueFir" type="3" x="100" y="150" burning="1"/>
                 <editor name="Objects\Trees\BlueFir" type="3" x="700" y="150" burning="1"/>
                 <editor name="Objects\ForestRestorator" type="3" x="150" y="260" range="250"/>
                 <editor name="Objects\ForestRestorator" type="3" x="750" y="260"
                         range="250"/>)");
    SetGoal(ForestRestorator::kRestoreTreesGoal, 2);
    ForestRestorator& west = At<ForestRestorator>(150.0f);
    ForestRestorator& east = At<ForestRestorator>(750.0f);
    Step();
    ASSERT_TRUE(CompleteByCasts(west, east));

    At<Game::Tree>(100.0f).present = false;
    Step();
    EXPECT_FALSE(west.whole);
    EXPECT_FALSE(west.sparks->playing);
    EXPECT_TRUE(west.selectable) << "usable again";
    EXPECT_TRUE(west.goalLink);
    EXPECT_EQ(GoalNow(), 2) << "kept";
    EXPECT_TRUE(Goal(ForestRestorator::kRestoreTreesGoal).IsCompleted());
}

TEST_F(ForestRestoratorTest, ALostTreeTakesThePointBackFromAGoalStillCounting)
{
    SetUpWith(R"(<editor name="Objects\Trees\BlueFir" type="3" x="100" y="150" burning="1"/>
                 <editor name="Objects\Trees\BlueFir" type="3" x="700" y="150" burning="1"/>
                 <editor name="Objects\ForestRestorator" type="3" x="150" y="260" range="250"/>
                 <editor name="Objects\ForestRestorator" type="3" x="750" y="260"
                         range="250"/>)");
    SetGoal(ForestRestorator::kRestoreTreesGoal, 3);
    ForestRestorator& west = At<ForestRestorator>(150.0f);
    ForestRestorator& east = At<ForestRestorator>(750.0f);
    Step();
    CompleteByCasts(west, east);
    ASSERT_EQ(GoalNow(), 2);

    At<Game::Tree>(100.0f).present = false;
    Step();
    EXPECT_EQ(GoalNow(), 1) << "the west stone's point taken back";
    EXPECT_TRUE(west.selectable);
}

// A stone whose trees stood whole from the start has given no point: losing
// a tree takes none back.
TEST_F(ForestRestoratorTest, AStoneThatStartedWholeTakesBackNoPoint)
{
    SetUpWith(R"(<editor name="Objects\Trees\BlueFir" type="3" x="50" y="150" burning="1"/>
                 <editor name="Objects\Trees\Oak" type="3" x="400" y="150"/>
                 <editor name="Objects\Trees\BlueFir" type="3" x="750" y="150" burning="1"/>
                 <editor name="Objects\ForestRestorator" type="3" x="100" y="260" range="200"/>
                 <editor name="Objects\ForestRestorator" type="3" x="450" y="260" range="200"/>
                 <editor name="Objects\ForestRestorator" type="3" x="800" y="260"
                         range="200"/>)");
    SetGoal(ForestRestorator::kRestoreTreesGoal, 3);
    ForestRestorator& west = At<ForestRestorator>(100.0f);
    ForestRestorator& whole = At<ForestRestorator>(450.0f);
    ForestRestorator& east = At<ForestRestorator>(800.0f);
    Step();
    ASSERT_TRUE(whole.whole);
    EXPECT_TRUE(whole.sparks->playing);
    EXPECT_EQ(GoalNow(), 0) << "no point for a forest that was never lost";
    CompleteByCasts(west, east);
    ASSERT_EQ(GoalNow(), 2);

    At<Game::Tree>(750.0f).present = false;
    Step();
    EXPECT_EQ(GoalNow(), 1) << "the east stone's point taken back";
    At<Game::Tree>(400.0f).present = false;
    Step();
    EXPECT_FALSE(whole.whole);
    EXPECT_EQ(GoalNow(), 1) << "the whole stone had no point to give back";
}

} // namespace
