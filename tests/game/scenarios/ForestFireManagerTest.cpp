// The forest fire on level 1's grass with its fire transition of 10 s: a
// fir placed burning with a range of 700 among three firs within half of it
// and one far off; the spread's timing, its picks and the burnables pass,
// the targets it refuses, a bridge that is the only way home, and goal 103.
#include "../obstacles/BurningForestLevel.h"

#include "buildings/Bridge.h"
#include "buildings/Tree.h"
#include "hud/ShopDialog.h"
#include "units/navigation/LevelMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace forestfiretest {

constexpr const char* kForest =
    R"(<editor name="Objects\ForestFirePatch" type="3" x="60" y="640" order="1"/>
       <editor name="Objects\Trees\BlueFir" type="3" x="760" y="420" burning="true" order="1"
               range="700"/>
       <editor name="Objects\Trees\BlueFir" type="3" x="860" y="420"/>
       <editor name="Objects\Trees\BlueFir" type="3" x="660" y="420"/>
       <editor name="Objects\Trees\BlueFir" type="3" x="760" y="540"/>
       <editor name="Objects\Trees\BlueFir" type="3" x="160" y="620"/>)";

constexpr int kSourceX = 760;
constexpr int kFarX = 160;

class ForestFireManagerTest : public obstacletest::BurningForestLevel {
protected:
    void SetUp() override { SetUpWith(kForest); }

    static Game::Tree& TreeAt(int x, int y)
    {
        for (Game::Tree* tree : ObjectsOf<Game::Tree>()) {
            if (tree->instanceDescriptor->X == x && tree->instanceDescriptor->Y == y) {
                return *tree;
            }
        }
        throw std::runtime_error("no tree placed there");
    }
    static Game::Tree& Source() { return TreeAt(kSourceX, 420); }
    static std::vector<Game::Tree*> Neighbours()
    {
        return {&TreeAt(860, 420), &TreeAt(660, 420), &TreeAt(760, 540)};
    }
    static int BurningNeighbours()
    {
        int n = 0;
        for (const Game::Tree* tree : Neighbours()) {
            n += tree->burning ? 1 : 0;
        }
        return n;
    }
    static float SourceTimer()
    {
        return Fire().spreadTimers.At(Fire().trees.IndexOf(Handle(Source().ownIndex)));
    }
    static bool Spreads(const Game::GameObject& target)
    {
        return Fire().CanSpread(Handle(Source().ownIndex), Handle(target.ownIndex));
    }
};

// 12 s after it caught fire (a fifth over the transition) the source picks
// two of the three firs in range and the third catches in the pass over the
// burnables; its next spread comes 12 - 1 s later, one candidate having been
// left over.
TEST_F(ForestFireManagerTest, TheFirstSpreadComesAtTwelveSecondsAndTheNextElevenLater)
{
    Step(705);
    EXPECT_EQ(BurningNeighbours(), 0) << "11.985 s";
    Step();
    EXPECT_EQ(BurningNeighbours(), 3) << "12.002 s: two picked, the third via the burnables";
    EXPECT_FALSE(TreeAt(kFarX, 620).burning) << "out of range";
    EXPECT_NEAR(SourceTimer(), 11.0f, 0.001f);

    Step(647);
    EXPECT_GT(SourceTimer(), 0.0f);
    EXPECT_TRUE(Source().burnt) << "burnt down and still spreading";
    Step();
    EXPECT_NEAR(SourceTimer(), 12.0f, 0.02f) << "nothing left to pick: the full interval";
}

TEST_F(ForestFireManagerTest,
       TheTestRefusesBusyBurningAndFarTargetsTheHomeAndAnEndedOrShoppingLevel)
{
    Game::Tree& target = TreeAt(860, 420);
    ASSERT_TRUE(Spreads(target));
    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"queued", [&] { target.workProgress = 0.0f; }, [&] { target.workProgress = -1.0f; }},
        {"in work", [&] { target.workProgress = 0.5f; }, [&] { target.workProgress = -1.0f; }},
        {"burnt", [&] { target.burnt = true; }, [&] { target.burnt = false; }},
        {"dying down", [&] { target.burnLevel = 0.1f; }, [&] { target.burnLevel = 0.0f; }},
        {"completed", [] { Level().completed = true; }, [] { Level().completed = false; }},
        {"shop open", [] { Hud().shopDialog->shown = true; },
         [] { Hud().shopDialog->shown = false; }},
        {"out of range", [&] { target.x += 300.0f; }, [&] { target.x -= 300.0f; }},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_FALSE(Spreads(target)) << c.name;
        c.undo();
        EXPECT_TRUE(Spreads(target)) << c.name << " undone";
    }
    const Handle home = Level().mainBuilding;
    Level().mainBuilding = Handle(target.ownIndex);
    EXPECT_FALSE(Spreads(target)) << "the main building";
    Level().mainBuilding = home;
}

// A queued target, an open shop and an ended level: each spread time passes
// (the source's timer set again each time, nothing left over) and none of the
// firs in range catches fire.
TEST_F(ForestFireManagerTest, NoFireSpreadsToQueuedTargetsWithTheShopOpenOrAfterTheEnd)
{
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"queued",
         [](bool on) {
             for (Game::Tree* tree : Neighbours()) {
                 tree->workProgress = on ? 0.0f : -1.0f;
             }
         }},
        {"shop open", [](bool on) { Hud().shopDialog->shown = on; }},
        {"completed", [](bool on) { Level().completed = on; }},
    };
    for (const Case& c : cases) {
        c.set(true);
        const float before = SourceTimer();
        Step(720);
        EXPECT_EQ(BurningNeighbours(), 0) << c.name;
        EXPECT_GT(SourceTimer(), before - 720 * 0.017f) << c.name << ": a spread time passed";
        c.set(false);
    }
}

// Rock down a column with the gap under the bridge's burnt shape and a
// worker beyond it: burning the bridge would cut him off from home.
class ForestFireBridgeTest : public ForestFireManagerTest {
protected:
    void SetUp() override
    {
        SetUpWith(std::string(kForest) +
                  R"(<editor name="Objects\Bridge_0" type="3" x="880" y="300"/>)");
    }
};

TEST_F(ForestFireBridgeTest, ABridgeThatIsTheOnlyWayHomeIsRefusedAndTheGridLeftAsItWas)
{
    auto& bridge = *ObjectsOf<Game::Bridge>().at(0);
    ASSERT_TRUE(bridge.canBurn);
    ASSERT_TRUE(Spreads(bridge)) << "nobody cut off yet";
    const int32_t footprint = bridge.outlineIndex;
    ASSERT_NE(footprint, 0) << "passable";
    WallWithAGapUnder(bridge);
    const Array<uint8_t> cells = Map().cellFlags;
    const bool reached = bridge.reachable;

    EXPECT_FALSE(Spreads(bridge));
    EXPECT_EQ(bridge.outlineIndex, footprint);
    EXPECT_EQ(bridge.reachable, reached);
    ASSERT_EQ(Map().cellFlags.Count(), cells.Count());
    for (int32_t i = 0; i < cells.Count(); ++i) {
        ASSERT_EQ(Map().cellFlags.At(i), cells.At(i)) << "cell " << i;
    }
    Step(720);
    EXPECT_EQ(BurningNeighbours(), 3);
    EXPECT_FALSE(bridge.burning) << "the spread itself refuses it";
}

// Reset every frame while anything burns, +1 a frame once nothing does; a new
// fire sets it back; the rain's stop gives its point at once and ends the
// spreading.
TEST_F(ForestFireManagerTest, TheFireOutGoalCountsOnlyWhileNothingBurnsAndTheRainEndsIt)
{
    SetGoal(Game::ForestFireManager::kFireOutGoal, 100);
    Game::GoalItem& goal = Goal(Game::ForestFireManager::kFireOutGoal);
    EXPECT_EQ(goal.CaptionText().FindString(WString(u"Put out the forest fire")), 0)
        << "its caption's text";
    goal.AddProgress(5, Handle());
    Step();
    EXPECT_EQ(goal.current, 0) << "reset while the source burns";

    Source().burning = false;
    Source().burnLevel = 0.0f;
    Step(3);
    EXPECT_EQ(goal.current, 3);
    TreeAt(kFarX, 620).Ignite();
    Step();
    EXPECT_EQ(goal.current, 0);

    Source().Ignite();
    Fire().StopFire();
    EXPECT_EQ(goal.current, 1) << "the rain's point";
    EXPECT_FALSE(Source().burning);
    EXPECT_TRUE(Source().extinguishing);
    EXPECT_FALSE(Source().selectable) << "no workers sent to water it";
    EXPECT_TRUE(TreeAt(860, 420).selectable) << "a tree not on fire keeps its chopping";
    Step(800);
    EXPECT_EQ(BurningNeighbours(), 0);
    EXPECT_EQ(goal.current, 1) << "the manager does nothing more";
}

} // namespace forestfiretest
