// The standard job a map object's action orders: paid, refundable, one
// approach and one work plan per unit, callbacks on the first unit's step
// only, departures staggered, queued once.
#include "../../objects/MapObjectLevel.h"

#include "flow/Game.h"
#include "framework/core/ObjectTable.h"
#include "framework/media/Font.h"
#include "gui/FloatText.h"
#include "npcs/IndianPriest40.h"
#include "units/tasks/WorkOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace mapobjecttest {
namespace {

class Ordering : public Clickable {
public:
    void OnStart(Handle) {}
};

TEST_F(MapObjectLevel, AStandardJobPaysPlansEachUnitAndQueuesOnce)
{
    Game::ObjectInfo row;
    row.TimeCost = 4.0f;
    row.WoodCost = 6;
    row.FoodCost = 2;
    row.PeopelsCost = 2;
    SetStock(10, 10, 0, 0);
    HandleOf<Ordering> object = Put<Ordering>({400.0f, 400.0f, 20.0f, 20.0f}, &row);
    Game::WorkStep step;
    step.action = String("pick");
    step.duration = row.TimeCost;
    step.onStart = Delegate(object.Index(), &Ordering::OnStart);

    const uint32_t state = ObjectTable::Instance->randomState;
    HandleOf<Game::GlobalTask> job = Game::OrderStandardJob(*object, row, step);
    EXPECT_EQ(object->workProgress, 0.0f);
    EXPECT_EQ(Level().ResourceAmounts(), (std::array<int32_t, 4>{8, 4, 0, 0}));
    EXPECT_EQ(job->target, Handle(object));
    EXPECT_EQ(job->unitsNeeded, 2);
    EXPECT_EQ(job->cost.FoodProfit, 2);
    EXPECT_EQ(job->cost.WoodProfit, 6);
    ASSERT_EQ(job->approachPlans.Count(), 2);
    EXPECT_EQ(HandleOf<Game::Task>(job->approachPlans.At(1))->finalTarget, Handle(object));
    ASSERT_EQ(job->workPlans.Count(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const HandleOf<Game::Task> plan(job->workPlans.At(i));
        ASSERT_EQ(plan->steps.Count(), 2);
        const HandleOf<Game::Task> work(plan->steps.At(0));
        EXPECT_EQ(work->action, String("pick"));
        EXPECT_EQ(work->duration, 4.0f);
        EXPECT_EQ(work->currentTarget, Handle(object));
        EXPECT_EQ(work->onStart.IsEmpty(), i != 0) << "only the first unit reports";
        const HandleOf<Game::Task> wait(plan->steps.At(1));
        EXPECT_EQ(wait->action, String("idle"));
        if (i == 0) {
            EXPECT_EQ(wait->duration, 0.0f);
        } else {
            EXPECT_GE(wait->duration, 1.0f);
            EXPECT_LE(wait->duration, 1.5f);
        }
    }
    EXPECT_EQ(ObjectTable::Instance->randomState, state * 214013u + 2531011u)
        << "one draw, for the second unit";
    ASSERT_EQ(WorkerJobs().queue.Count(), 1);
    WorkerJobs().Enqueue(job);
    EXPECT_EQ(WorkerJobs().queue.Count(), 1);
}

// Level 11 as the demo has it: the priest's talk is paid, and the spent food
// rises over the main building, not over him.
class PaidOrderOnADemoLevel : public leveltest::LevelFixture {};

TEST_F(PaidOrderOnADemoLevel, TheSpentAmountsRiseOverTheMainBuilding)
{
    Game::Level& level = LoadLevel(11);
    Step(3 * kStepsPerSecond);
    Game::IndianPriest40& priest = *ObjectsOf<Game::IndianPriest40>().at(0);
    const size_t before = ObjectsOf<Game::FloatText>().size();
    ClickCentre(priest);
    EXPECT_EQ(priest.workProgress, 0.0f) << "ordered";
    const std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
    ASSERT_EQ(texts.size(), before + 1) << "the food of the priest's row";
    const Game::FloatText& spent = *texts.back();
    const Game::GameObject& home = *Game::ObjectOf(level.mainBuilding);
    EXPECT_NEAR(spent.x + spent.w / 2, home.x + home.w / 2, 1.0f);
    EXPECT_NEAR(spent.y + spent.h / 2, home.y, 1.0f);
}

// Two orders paid a third of a second apart at the main building: the second
// order's texts go right under the first's, each a main-font line + 5 from
// the next, none on another.
TEST_F(PaidOrderOnADemoLevel, TwoQuickOrdersStackTheirTextsReadably)
{
    Game::Level& level = LoadLevel(4);
    Step(kStepsPerSecond);
    Game::ObjectInfo row;
    row.FoodCost = 5;
    row.WoodCost = 2;
    const size_t before = ObjectsOf<Game::FloatText>().size();
    level.SpendResources(&row, 0, level.mainBuilding);
    Step(kStepsPerSecond / 3);
    level.SpendResources(&row, 0, level.mainBuilding);
    std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
    ASSERT_EQ(texts.size(), before + 4);
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(before));
    std::sort(texts.begin(), texts.end(), [](const Game::FloatText* a, const Game::FloatText* b) {
        return a->y + a->h / 2 < b->y + b->h / 2;
    });
    const float step = static_cast<float>(gGame->defaultFont->lineHeight) + 5.0f;
    for (size_t i = 1; i < texts.size(); ++i) {
        const float gap = (texts[i]->y + texts[i]->h / 2) - (texts[i - 1]->y + texts[i - 1]->h / 2);
        EXPECT_NEAR(gap, step, 1.0f) << "rows " << i - 1 << " and " << i;
    }
}

} // namespace
} // namespace mapobjecttest
