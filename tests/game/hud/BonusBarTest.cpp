// The bonus bar on a level whose normal list holds a speed bonus at 30, an
// entry of no kind, a work bonus at 40 and a freeze bonus at the bar's
// maximum of 100: placing, filling, paying and the bonuses' own course.
#include "../support/LevelFixture.h"

#include "buildings/MainBuilding.h"
#include "flow/Game.h"
#include "flow/GameplayFactors.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gui/GUI.h"
#include "hud/ExtraWorkerBonus.h"
#include "hud/FreezeTimeBonus.h"
#include "hud/SpeedBonus.h"
#include "objects/MapObject.h"
#include "units/people/Worker.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/GlobalTaskManager.h"

#include <string>

namespace hudtest {
namespace {

using Game::ObjectAs;

std::string BonusEntry(const char* kind, int offset)
{
    // The pieces close each other's quotes: the kind and the offset each land inside a value
    // attribute.
    return std::string(R"(<field><simplefield name="Bonus" value=")") + kind +
           R"("/><simplefield name="TimeOffset" value=")" + std::to_string(offset) +
           R"("/></field>)";
}

class BonusBarTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        WriteLevelMetadata(1, R"(<simplefield name="BonusBarMaxTime" value="100"/>)"
                              R"(<list name="Bonuses">)" +
                                  BonusEntry("MoveSpeed", 30) + BonusEntry("None", 35) +
                                  BonusEntry("WorkSpeed", 40) + BonusEntry("FreezeTime", 100) +
                                  "</list>");
        // The metadata has to be written before this call, because the load builds the bar and its
        // bonuses from it.
        LoadLevel(1);
    }

    // The level's HUD is looked up anew in each call and used without a check, so a level must be
    // loaded.
    static Game::GUI& Hud() { return *ObjectAs<Game::GUI>(Level().hud); }
    static Game::BonusBar& Bar() { return *Hud().bonusBar; }
    static Game::Bonus& BonusAt(int i) { return *Bar().bonuses.At(i); }
    // The bar stands at the value, with no move running.
    static void SetBar(float value)
    {
        Bar().value = value;
        // A move still running would carry the value off towards its old target in the next step.
        Bar().moving = false;
    }
};

TEST_F(BonusBarTest, EachBonusSitsAtItsOwnOffsetAndAnEntryOfNoKindIsSkipped)
{
    Game::BonusBar& bar = Bar();
    // Four entries give three bonuses, and the skipped one leaves no gap: index 1 is the bonus at
    // 40, index 2 the one at 100.
    ASSERT_EQ(bar.bonuses.Count(), 3);
    EXPECT_NE(ObjectAs<Game::SpeedBonus>(bar.bonuses.At(0)), nullptr);
    EXPECT_NE(ObjectAs<Game::FreezeTimeBonus>(bar.bonuses.At(2)), nullptr);
    const float prices[] = {30.0f, 40.0f, 100.0f};
    const float spacing = BonusAt(0).button->w - 10.0f;
    // One spacing for each of the three bonuses is taken off the bar first, and the rest is shared
    // out by price. Buttons with close prices, such as 30 and 40, are thus kept apart by at least
    // a spacing.
    const float length = bar.progressBar->full->GetWidth() - 3.0f * spacing;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(BonusAt(i).price, prices[i]);
        EXPECT_FLOAT_EQ(BonusAt(i).button->x, prices[i] / 100.0f * length + i * spacing + 311.0f +
                                                  bar.progressBar->sideFull->GetWidth() - 5.0f);
        EXPECT_EQ(BonusAt(i).x, BonusAt(i).button->x) << "the bonus takes its button's place";
    }
    EXPECT_EQ(bar.x, 311.0f);
    EXPECT_EQ(bar.y, 725.0f);
    EXPECT_TRUE(bar.progressBar->visible);
    EXPECT_NE(Log().find("entry 1 of kind 0 skipped"), std::string::npos);
}

TEST_F(BonusBarTest, ReachingAnOffsetMakesTheBonusAvailableAndLengthensTheFill)
{
    Game::BonusBar& bar = Bar();
    const float full = bar.progressBar->full->GetWidth();
    const float spacing = BonusAt(0).button->w - 10.0f;
    // The value lies just under the price of 30: one step stays short of it, six more pass it.
    SetBar(29.9f);
    Step();
    const float before = bar.progressBar->value;
    EXPECT_FALSE(BonusAt(0).available);
    Step(6);
    EXPECT_TRUE(BonusAt(0).available);
    EXPECT_TRUE(BonusAt(0).button->enabled);
    EXPECT_EQ(BonusAt(0).button->progress, 1.0f) << "full at once";
    EXPECT_EQ(Played("bonus_bar_active"), 1);
    // The fill jumps by about one spacing beyond what time adds, because each button stands one
    // spacing further along than its price alone would put it.
    EXPECT_NEAR((bar.progressBar->value - before) * full, spacing, 1.0f);
    EXPECT_FALSE(BonusAt(1).available);

    Step(6);
    EXPECT_EQ(Played("bonus_bar_active"), 1) << "an available bonus is not lit again";
}

TEST_F(BonusBarTest, BuyingLocksTheBonusesAboveTheNewValueAtOnceWhileTheBarEasesDown)
{
    Game::BonusBar& bar = Bar();
    SetBar(45.0f);
    Step();
    ASSERT_TRUE(BonusAt(0).available);
    ASSERT_TRUE(BonusAt(1).available);

    ClickCentre(*BonusAt(0).button);
    EXPECT_TRUE(BonusAt(0).active);
    // 45 less the price of 30 leaves 15; the tolerance covers what the bar gains in the meantime.
    EXPECT_NEAR(bar.target, 15.0f, 0.05f);
    // Were the eased value used, still above 40 here, the second bonus could be bought with what
    // the first has already cost.
    EXPECT_FALSE(BonusAt(1).available) << "the target counts in the same frame";
    EXPECT_GT(bar.value, 40.0f) << "the drawn value eases";
    Step(kStepsPerSecond);
    EXPECT_LT(bar.value, 20.0f);
    EXPECT_GT(bar.value, 15.0f);
}

TEST_F(BonusBarTest, APriceEqualToTheWholeBarStillEmptiesIt)
{
    Game::BonusBar& bar = Bar();
    bar.Fill();
    Step(3 * kStepsPerSecond);
    // The bar has to stand at exactly 100, as the price of the last bonus is the whole bar.
    ASSERT_EQ(bar.value, 100.0f);
    ASSERT_TRUE(BonusAt(2).available);

    ClickCentre(*BonusAt(2).button);
    ASSERT_TRUE(BonusAt(2).active);
    Step(3 * kStepsPerSecond);
    // 100 - 100 leaves a target of 0, which must count as a move like any other. The margin allows
    // for what the bar regains in the three seconds.
    EXPECT_LT(bar.value, 5.0f) << "paid, not free";
    EXPECT_FALSE(BonusAt(0).available);
}

TEST_F(BonusBarTest, HeldTimersHoldTheBarAndTheBonusesDuration)
{
    Game::BonusBar& bar = Bar();
    Level().clockStopped = true;
    Step(kStepsPerSecond);
    EXPECT_EQ(bar.value, 0.0f);
    Level().clockStopped = false;

    // A speed bonus of 20 s with the timers held for 5 s of it lasts 25 s.
    Game::Bonus& speed = BonusAt(0);
    ASSERT_EQ(speed.duration, 20.0f);
    SetBar(30.0f);
    Step();
    ClickCentre(*speed.button);
    ASSERT_TRUE(speed.active);
    // The default of 175 times 1.5.
    EXPECT_EQ(Game::WorkerWalkSpeed, 262.5f);
    EXPECT_EQ(Played("bonus_speed_up"), 1);
    Step(5 * kStepsPerSecond);
    Level().clockStopped = true;
    Step(5 * kStepsPerSecond);
    Level().clockStopped = false;
    // The count begins with the ten seconds already stepped, five running and five held. The limit
    // of 40 s ends the loop should the bonus never stop.
    int frames = 10 * kStepsPerSecond;
    while (speed.active && frames < 40 * kStepsPerSecond) {
        Step();
        ++frames;
    }
    EXPECT_NEAR(frames * 0.017f, 25.0f, 0.06f);
    EXPECT_EQ(Game::WorkerWalkSpeed, 175.0f);
    EXPECT_EQ(Played("bonus_stop"), 1);
    EXPECT_EQ(speed.button->progress, 0.0f);
}

TEST_F(BonusBarTest, TheFrozenClockStandsForTheDurationAndItsIceMeltsAtEightAndAHalf)
{
    Game::Bonus& freeze = BonusAt(2);
    // The two are shortened together so that the button drains in the same time as the bonus runs.
    freeze.duration = freeze.button->drainTime = 10.0f;
    // The clock has to be running beforehand, or neither its halt nor its return would show.
    Level().clockRunning = true;
    Bar().Fill();
    Step(3 * kStepsPerSecond);
    ClickCentre(*freeze.button);
    ASSERT_TRUE(freeze.active);
    const Game::TimePanel& panel = *Hud().goalsPanel->timePanel;
    // The clock is read once the bonus has started; the exact comparison at the end then proves
    // that no time was added while it was frozen.
    const float clock = Level().elapsed;
    EXPECT_FALSE(Level().clockRunning);
    EXPECT_TRUE(panel.frozen);

    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return !panel.frozen; }));
    EXPECT_NEAR(freeze.elapsed, 8.5f, 0.05f);
    EXPECT_FALSE(Level().clockRunning) << "the ice melts before the clock runs";
    // About 1.5 of the 10 seconds are left when the ice melts, so two seconds are enough to see
    // the end.
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return !freeze.active; }));
    EXPECT_TRUE(Level().clockRunning);
    EXPECT_EQ(Level().elapsed, clock);
    EXPECT_EQ(Played("bonus_stop"), 0) << "the clock's bonus ends without the sound";
}

TEST_F(BonusBarTest, OnceEveryGoalIsConfirmedTheBonusesGoOutAndTheBarEmpties)
{
    SetBar(50.0f);
    Step();
    ASSERT_TRUE(BonusAt(0).available);
    Level().completed = true;
    Step();
    EXPECT_FALSE(BonusAt(0).available);
    // The bar drops from 50 within one step here, unlike the easing after a purchase.
    EXPECT_LT(Bar().value, 0.1f);
    // The bonus is started directly, past its button, since it is no longer available.
    BonusAt(0).Start(BonusAt(0).button);
    EXPECT_EQ(Game::WorkerWalkSpeed, 262.5f) << "the effect still applies";
    EXPECT_EQ(Played("bonus_speed_up"), 0) << "but silently";
}

// The extra worker's removal waits for an idle unit and first cancels, with
// its refund, a job the smaller settlement cannot staff.
TEST_F(BonusBarTest, TheExtraWorkerLeavesWhenIdleAfterTheJobsHeCannotStaffAreCancelled)
{
    Game::MainBuilding& hall = *ObjectAs<Game::MainBuilding>(Level().mainBuilding);
    HandleOf<Game::ExtraWorkerBonus> extra(Game::GUI::CreateBonus(5));
    ASSERT_TRUE(extra);
    extra->duration = 1.0f;
    // The bonus must be on the level for Step to run its duration.
    Game::GameScreen::Add(gGame->currentLevel, extra);
    const int32_t before = hall.workers.Count();
    extra->SetAvailable(true);
    extra->Start(extra->button);
    ASSERT_EQ(hall.workers.Count(), before + 1);
    // A new worker is appended, so the old count is the newcomer's index.
    const Handle newcomer = hall.workers.At(before);
    EXPECT_GE(Level().objects.IndexOf(newcomer), 0) << "on the level";
    EXPECT_EQ(Played("bonus_new_worker"), 1);

    for (const Handle& unit : hall.workers) {
        // With every unit busy the removal finds nobody to take when the duration of 1 s runs out,
        // and it has to wait.
        ObjectAs<Game::Human>(unit)->busy = true;
    }
    Step(2 * kStepsPerSecond);
    EXPECT_FALSE(extra->active);
    EXPECT_TRUE(extra->removalPending);
    EXPECT_EQ(hall.workers.Count(), before + 1) << "nobody is idle";

    // Jobs needing every unit (cancelled) and one fewer (kept), both waiting.
    auto& jobs = *ObjectAs<Game::GlobalTaskManager>(Level().workerTasks);
    std::vector<Game::MapObject*> targets;
    for (Game::MapObject* object : ObjectsOf<Game::MapObject>()) {
        // The queue belongs to the workers, so objects that use druids are passed over, as is the
        // main building.
        if (object != &hall && !object->usesDruids && targets.size() < 2) {
            targets.push_back(object);
        }
    }
    ASSERT_EQ(targets.size(), 2u);
    const int32_t units = hall.workers.Count();
    // Once one unit has left, units - 1 remain: the first job can no longer be staffed, the second
    // just can.
    for (int i = 0; i < 2; ++i) {
        HandleOf<Game::GlobalTask> job(Game::NewGlobalTask());
        job->target = Handle(targets[i]->ownIndex);
        job->unitsNeeded = units - i;
        // Both jobs cost 7 wood, so a refund of 7 shows that one of them was cancelled, and once
        // only.
        job->cost.WoodProfit = 7;
        jobs.queue.Add(job);
    }
    const int32_t wood = Level().ResourceAmounts()[1];
    Game::Human& idle = *ObjectAs<Game::Human>(hall.workers.At(0));
    // Only the first unit is set free, so whoever is idle goes, not necessarily the one who came
    // with the bonus.
    idle.busy = false;
    // The bonus alone is updated, not the whole level, so the task manager does not get to the
    // hand-made jobs.
    extra->Update(0.017f);
    EXPECT_FALSE(extra->removalPending);
    EXPECT_EQ(hall.workers.Count(), units - 1);
    EXPECT_EQ(hall.workers.IndexOf(Handle(idle.ownIndex)), -1) << "the idle one left";
    // The unit leaves the list of workers but remains an object on the level.
    EXPECT_GE(Level().objects.IndexOf(Handle(idle.ownIndex)), 0) << "and stays standing";
    ASSERT_EQ(jobs.queue.Count(), 1);
    EXPECT_EQ(ObjectAs<Game::GlobalTask>(jobs.queue.At(0))->unitsNeeded, units - 1);
    EXPECT_EQ(Level().ResourceAmounts()[1], wood + 7) << "refunded";
    // The kept job has no plans to hand out: it goes before the next step.
    jobs.queue.Clear();
    Step();
    EXPECT_EQ(Hud().people->total.end, static_cast<float>(units - 1));
}

TEST_F(BonusBarTest, TwoBonusesOfOneKindShareTheFactorAndTheFirstStopRestoresTheDefault)
{
    const struct {
        int32_t kind;
        float* factor;
        float unit;
    } kinds[] = {{1, &Game::WorkerWalkSpeed, Game::kDefaultWalkSpeed},
                 {2, &Game::WorkSpeedFactor, 1.0f},
                 {3, &Game::ProductionSpeedFactor, 1.0f},
                 {4, &Game::ResourceAmountFactor, 1.0f}};
    for (const auto& k : kinds) {
        HandleOf<Game::Bonus> first(Game::GUI::CreateBonus(k.kind));
        HandleOf<Game::Bonus> second(Game::GUI::CreateBonus(k.kind));
        // The two values differ, so a later start that overwrites the factor (3) can be told from
        // one that multiplies it (4.5) and from one that is ignored (1.5).
        first->value = 1.5f;
        second->value = 3.0f;
        first->Start(first->button);
        second->Start(second->button);
        EXPECT_EQ(*k.factor, 3.0f * k.unit) << "kind " << k.kind << ": the later start holds";
        // Stopping writes the default whatever else is running, so the second bonus, still active,
        // loses its effect here.
        first->Stop();
        EXPECT_EQ(*k.factor, k.unit) << "kind " << k.kind << ": the default, not 1.5";
        // The second stop writes the same default again and changes nothing.
        second->Stop();
        EXPECT_EQ(*k.factor, k.unit);
    }
}

} // namespace
} // namespace hudtest
