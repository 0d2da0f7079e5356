// Clicks on map objects on level 1, posted as mouse messages: the action, the
// cancel with its refund, and the refusals with their pop-ups, sounds, blinks
// and ring.
#include "MapObjectLevel.h"

#include "gui/InfoIcon.h"
#include "objects/ObjectSelection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace mapobjecttest {
namespace {

// Clicks on a map object on level 1 and checks which way it goes: it starts its action, cancels a
// queued job, explains a refusal or does nothing. A table row describes the object, the stock and
// the units; Arrange builds that scene, and one test body clicks and compares jobs, sounds,
// pop-up, tick, icons and ring with the row. The tests after it follow the tick, the refund and
// the ring outside the table. The pointer is moved and a frame run before a click.
constexpr FloatRect kSpot{700.0f, 420.0f, 60.0f, 60.0f};
// The pointer rests on the middle of kSpot: 700 + 60 / 2 = 730 and 420 + 60 / 2 = 450.
constexpr int kSpotX = 730;
constexpr int kSpotY = 450;

enum class Job { None, Queued, Running };
enum class Refusal { None, NoPath, NoResources, NoUnits, NoQuest, CantUse, Action, Cancel };

// The defaults describe an idle object that a left click would start, so a row names only what
// differs. The outcome defaults to None, which means a row expecting an action has to say so too.
struct ClickCase {
    const char* name;
    bool reachable = true;
    bool affordable = true;
    bool freeUnits = true;
    bool enabled = true;
    bool usable = true;
    bool druids = false;
    bool hut = true;
    Job job = Job::None;
    bool right = false;
    Refusal outcome = Refusal::None;
    // Null skips both the check of the spoken line and the second click at the end of the test.
    const char* voice = nullptr;
    int ring = Game::kRingGreen;
};

const ClickCase kClickCases[] = {
    {.name = "AllClearStartsTheAction", .outcome = Refusal::Action},
    {.name = "UnusableStillActs", .usable = false, .outcome = Refusal::Action},
    {.name = "QueuedIgnoresLeft", .job = Job::Queued},
    {.name = "RightCancelsQueued", .job = Job::Queued, .right = true, .outcome = Refusal::Cancel},
    {.name = "RightOnRunningJob", .job = Job::Running, .right = true},
    {.name = "RightOnIdle", .right = true},
    {.name = "Unreachable",
     .reachable = false,
     .outcome = Refusal::NoPath,
     .voice = "worker_no_path",
     .ring = Game::kRingRed},
    {.name = "Unaffordable",
     .affordable = false,
     .outcome = Refusal::NoResources,
     .voice = "no_wood",
     .ring = Game::kRingYellow},
    {.name = "NoFreeWorkers",
     .freeUnits = false,
     .outcome = Refusal::NoUnits,
     .voice = "no_worker",
     .ring = Game::kRingBlue},
    {.name = "Closed", .enabled = false, .outcome = Refusal::NoQuest, .ring = Game::kRingYellow},
    {.name = "DruidsWithoutHut",
     .reachable = false,
     .druids = true,
     .hut = false,
     .outcome = Refusal::NoUnits,
     .voice = "no_worker",
     .ring = Game::kRingRed},
    {.name = "DruidsUnreachable",
     .reachable = false,
     .druids = true,
     .outcome = Refusal::NoPath,
     .voice = "druid_no_path",
     .ring = Game::kRingRed},
    {.name = "DruidsUnaffordableGetNoVoice",
     .affordable = false,
     .druids = true,
     .outcome = Refusal::NoResources,
     .ring = Game::kRingYellow},
};

class MapObjectClick : public MapObjectLevel, public testing::WithParamInterface<ClickCase> {
protected:
    // A clickable object costing 10 wood and one unit, set up for the case.
    HandleOf<Clickable> Arrange(const ClickCase& c)
    {
        row.WoodCost = 10;
        row.PeopelsCost = 1;
        // The action costs 10 wood, so 10 pays it exactly and leaves 0, while 4 falls short. The
        // food is no part of the price.
        SetStock(5, c.affordable ? 10 : 4, 0, 0);
        AddWorkers(2, c.freeUnits ? 0 : 2);
        WorkerJobs().enabled = false;
        if (c.druids && c.hut) {
            AddHut();
        }
        HandleOf<Clickable> object = Put<Clickable>(kSpot, &row);
        object->usesDruids = c.druids;
        object->enabled = c.enabled;
        object->usable = c.usable;
        if (c.job != Job::None) {
            QueueJob(object);
            // Progress 0 stands for a job still waiting and 0.5 for one under way. A right click
            // cancels only the first.
            object->workProgress = c.job == Job::Queued ? 0.0f : 0.5f;
        }
        Step();
        // Put sets reachable to true, so the case's value is written afterwards. The frame after
        // the move lets the object meet the pointer in its final state before the test clicks.
        object->reachable = c.reachable;
        MoveTo(kSpotX, kSpotY);
        Step();
        return object;
    }

    // Kept in the fixture because the object stores a pointer to it, which has to stay valid after
    // Arrange returns.
    Game::ObjectInfo row;
};

// Gives the pop-up that belongs to a refusal. Outcomes without one (None, Action, Cancel) yield an
// empty handle, which sends the caller's if into its else branch.
HandleOf<Game::PopUpWindow> RefusalSlot(const Clickable& object, Refusal refusal)
{
    switch (refusal) {
    case Refusal::NoPath:
        return object.noPathPopUp;
    case Refusal::NoResources:
        return object.noResourcesPopUp;
    case Refusal::NoUnits:
        return object.noUnitsPopUp;
    case Refusal::NoQuest:
        return object.noQuestPopUp;
    case Refusal::CantUse:
        return object.cantUsePopUp;
    default:
        return {};
    }
}

TEST_P(MapObjectClick, AClickActsCancelsOrExplains)
{
    const ClickCase& c = GetParam();
    HandleOf<Clickable> object = Arrange(c);
    // Arrange may already have queued a job, so jobs and action clicks are compared with counts
    // taken just before the click.
    const int jobsBefore = WorkerJobCount();
    const int clicksBefore = Played("waypoint_click");

    Click(kSpotX, kSpotY, c.right);
    Step();

    const bool acted = c.outcome == Refusal::Action;
    const bool refused = c.outcome != Refusal::None && !acted && c.outcome != Refusal::Cancel;
    EXPECT_EQ(object->actions, acted ? 1 : 0);
    EXPECT_EQ(Played("waypoint_click") - clicksBefore, acted ? 1 : 0);
    EXPECT_EQ(Played("wrongclick"), refused ? 1 : 0);
    EXPECT_EQ(object->refusalCross->shown, refused);
    if (acted && !c.druids) {
        EXPECT_EQ(WorkerJobCount(), jobsBefore + 1);
        // Index 1 is wood, after food: the 10 in stock less the 10 paid.
        EXPECT_EQ(Level().ResourceAmounts()[1], 0) << "the wood is paid";
        EXPECT_TRUE(object->acceptTick->shown);
    }
    if (c.outcome == Refusal::Cancel) {
        EXPECT_EQ(WorkerJobCount(), jobsBefore - 1);
        // -1 means that no job is set for the object, in contrast to 0 for a waiting one.
        EXPECT_EQ(object->workProgress, -1.0f);
        EXPECT_FALSE(object->acceptTick->shown);
    } else if (c.job != Job::None) {
        EXPECT_EQ(WorkerJobCount(), jobsBefore) << "the job stays";
    }
    if (HandleOf<Game::PopUpWindow> popUp = RefusalSlot(*object, c.outcome)) {
        EXPECT_TRUE(popUp->open);
        EXPECT_FALSE(Shown(object->tooltipPopUp)) << "a refusal hides the tooltip";
    } else {
        EXPECT_FALSE(object->IsInfoShown() && refused);
    }
    if (c.voice != nullptr) {
        EXPECT_EQ(Played(c.voice), 1) << c.voice;
    }
    // The hut flag stays true in the worker rows although Arrange adds no hut for them, so
    // DruidsWithoutHut is the one no-units row that expects no blink.
    const bool peopleBlink = c.outcome == Refusal::NoUnits && c.hut;
    EXPECT_EQ(Hud().peopleIcon->hoverHighlight, peopleBlink);
    EXPECT_EQ(Hud().woodIcon->hoverHighlight, c.outcome == Refusal::NoResources && !c.druids);
    // The ring and the message can give different reasons. Without a hut the unreachable object
    // reports missing units, yet its ring is red as for a missing path.
    EXPECT_EQ(object->selectionRing->ringColour, acted ? Game::kRingGreen : c.ring);

    if (c.voice != nullptr) {
        // The first click's sound may have ended by now: look for a new one.
        const std::vector<const SoundInstance*> earlier = Playing("wrongclick");
        Click(kSpotX, kSpotY);
        Step();
        EXPECT_EQ(Played(c.voice), 1) << "a line still playing is not started again";
        bool again = false;
        for (const SoundInstance* instance : Playing("wrongclick")) {
            // Played counts alone would not tell a new sound from the old one still running, so an
            // instance absent from the earlier list is what proves a second play.
            again = again || std::find(earlier.begin(), earlier.end(), instance) == earlier.end();
        }
        EXPECT_TRUE(again) << "the refusal sounds on every click";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MapObjectClick, testing::ValuesIn(kClickCases),
                         [](const testing::TestParamInfo<ClickCase>& info) {
                             // The row's name becomes part of the test's name, so it has to be
                             // unique and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(MapObjectLevel, ARefusedDruidClickLeavesTheTickAndAWorkerClickHidesIt)
{
    Game::ObjectInfo row;
    row.WoodCost = 10;
    SetStock(0, 0, 0, 0);
    AddWorkers(1);
    AddHut();
    HandleOf<Clickable> druidObject = Put<Clickable>(kSpot, &row);
    druidObject->usesDruids = true;
    HandleOf<Clickable> workerObject = Put<Clickable>({200, 420, 60, 60}, &row);
    Step();
    for (Clickable* object : {druidObject.Get(), workerObject.Get()}) {
        // Both ticks are shown by hand, so the difference afterwards comes from ExplainRefusal
        // alone. With an empty stock, neither object can pay its 10 wood.
        object->acceptTick->Appear(-1.0f);
        object->ExplainRefusal();
    }
    EXPECT_TRUE(druidObject->acceptTick->shown);
    EXPECT_FALSE(workerObject->acceptTick->shown);
    // 10 is also the hover age of a newly made object.
    EXPECT_EQ(workerObject->hoverAge, 10.0f);
    EXPECT_EQ(druidObject->hoverAge, 10.0f);
}

TEST_F(MapObjectLevel, ARightClickOnTheQueuedJobRefundsItsCost)
{
    Game::ObjectInfo row;
    row.FoodCost = 5;
    row.SilverCost = 2;
    SetStock(7, 0, 0, 2);
    AddWorkers(1);
    HandleOf<Clickable> object = Put<Clickable>(kSpot, &row);
    MoveTo(kSpotX, kSpotY);
    Step();
    Click(kSpotX, kSpotY);
    Step();
    ASSERT_EQ(object->actions, 1);
    // Food goes from 7 to 2 and silver from 2 to 0. The right click below adds the same 5 and 2
    // back, from the cost that DoAction copied into the job.
    EXPECT_EQ(Level().ResourceAmounts(), (std::array<int32_t, 4>{2, 0, 0, 0}));
    Click(kSpotX, kSpotY, true);
    Step();
    EXPECT_EQ(Level().ResourceAmounts(), (std::array<int32_t, 4>{7, 0, 0, 2}));
    EXPECT_EQ(WorkerJobCount(), 0);
    EXPECT_EQ(object->workProgress, -1.0f);
}

TEST_F(MapObjectLevel, TheQueuedJobKeepsTheTickUntilItStarts)
{
    Game::ObjectInfo row;
    // The row costs nothing, so an empty stock does not stop the action.
    SetStock(0, 0, 0, 0);
    AddWorkers(1);
    HandleOf<Clickable> object = Put<Clickable>(kSpot, &row);
    MoveTo(kSpotX, kSpotY);
    Step();
    Click(kSpotX, kSpotY);
    Step(30);
    EXPECT_EQ(object->workProgress, 0.0f);
    EXPECT_TRUE(object->acceptTick->shown);
    EXPECT_EQ(object->acceptTick->alpha, 1.0f);
    EXPECT_TRUE(object->selectionRing->suppressed) << "the ring stays hidden while the job waits";

    // Written by hand in place of a worker starting the job. Anything above 0 counts as started
    // and takes the tick away, while the ring returns once the progress has reached 1.
    object->workProgress = 0.3f;
    Step();
    EXPECT_FALSE(object->acceptTick->shown) << "the job started";
    object->workProgress = 1.0f;
    Step();
    EXPECT_FALSE(object->selectionRing->suppressed);
}

TEST_F(MapObjectLevel, ACancelWithoutAJobChangesNothing)
{
    HandleOf<Clickable> object = Put<Clickable>(kSpot);
    // Progress 0 looks like a waiting job, but nothing was queued for this object. CancelAction
    // must find no job and leave both the progress and the tick alone.
    object->workProgress = 0.0f;
    object->acceptTick->Appear(-1.0f);
    object->CancelAction();
    EXPECT_EQ(object->workProgress, 0.0f);
    EXPECT_TRUE(object->acceptTick->shown);
}

} // namespace
} // namespace mapobjecttest
