// The level's end on level 1's ground: the level falls silent, the settlers
// gather at the zones (or board the evacuation ship), then the caption with
// its fireworks and the result window follow on their timers.
#include "../support/LevelFixture.h"

#include "buildings/House.h"
#include "buildings/MainBuilding.h"
#include "environment/AmbientSoundManager.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "hud/Firework.h"
#include "hud/LevelCompletedDialog.h"
#include "hud/LevelCompletedLabel.h"
#include "hud/LevelCompletedManager.h"
#include "hud/LevelCompletedWorkerZone.h"
#include "npcs/EndingGate.h"
#include "objects/Animation.h"
#include "units/people/Worker.h"
#include "units/tasks/GlobalTaskManager.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using leveltest::LevelFixture;

// Three zones on the clearing below the hall, at different walks from it.
const std::string kZones = R"(
    <editor name="Objects\LevelCompletedWorkerZone" type="3" x="600" y="560"/>
    <editor name="Objects\LevelCompletedWorkerZone" type="3" x="420" y="560"/>
    <editor name="Objects\LevelCompletedWorkerZone" type="3" x="520" y="640"/>)";
// Alone on the level, this hall gives a successful ending six settlers: its own one and five more
// at its door.
const std::string kHall = R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>)";
// Four standing houses and a broken one, which sends nobody.
const std::string kHouses = R"(
    <editor name="Objects\BuildingPlace" type="3" x="540" y="80" building="1"/>
    <editor name="Objects\BuildingPlace" type="3" x="305" y="10" building="1"/>
    <editor name="Objects\BuildingPlace" type="3" x="320" y="630" building="15"/>
    <editor name="Objects\BuildingPlace" type="3" x="890" y="0" building="1"/>
    <editor name="Objects\BuildingPlace" type="3" x="700" y="120" building="1"/>)";

// The tests load level 1 with a chosen ending scenario, start the ending and look at the settlers'
// queued tasks before or while time is stepped on. A settler's first queued task tells whether it
// was sent to a zone, and the manager's phase tells how far the caption and the window have come.
class LevelEndingTest : public LevelFixture {
protected:
    // Each call writes level 1's metadata and objects again before loading, so one test can load
    // several scenarios in turn.
    Game::Level& LoadEnding(const std::string& scenario, const std::string& objects)
    {
        WriteLevelMetadata(1,
                           R"(<simplefield name="EndingScenario" value=")" + scenario + R"("/>)");
        WriteLevel(1, objects);
        return LoadLevel(1);
    }

    // The gathering step of the worker's queued task: where it walks.
    static Handle GatheringTarget(const Game::Worker& worker)
    {
        // An empty queue gives a null handle, which the callers read as a settler that stays where
        // it is.
        if (worker.runQueue.Count() == 0) {
            return {};
        }
        // The queue and the steps hold handles, so each is resolved through ObjectAs. Step 0 is
        // the walk; the cheer is step 1.
        const auto* task = Game::ObjectAs<Game::Task>(worker.runQueue.At(0));
        return Game::ObjectAs<Game::Task>(task->steps.At(0))->finalTarget;
    }
};

TEST_F(LevelEndingTest, TenSettlersAndThreeZonesSendTheFirstThreeToCheerAndKeepTheRest)
{
    // Ten settlers come from four standing houses, the hall's own one and five at its door: 4 + 1
    // + 5. With three zones, seven are left without a task.
    LoadEnding("None", kHall + kHouses + kZones);
    const std::vector<Game::LevelCompletedWorkerZone*> zones =
        ObjectsOf<Game::LevelCompletedWorkerZone>();
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(zones[0]->x, 600.0f) << "placed where the level says";
    EXPECT_EQ(zones[0]->y, 560.0f);
    Game::LevelCompletedManager& end = StartEnding();
    EXPECT_EQ(end.phase, 0);
    EXPECT_EQ(Played("game_finished"), 1);
    auto* ambient = Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    ASSERT_TRUE(ambient->music) << "the level-end music plays";

    const std::vector<Game::Worker*> workers = ObjectsOf<Game::Worker>();
    ASSERT_EQ(workers.size(), 10u) << "the hall's one, four from the houses, five at the door";
    std::vector<Game::Worker*> sent;
    std::vector<Handle> reached;
    // The two lists grow together, so reached[i] is the target of sent[i], and both keep the order
    // in which ObjectsOf lists the workers. The checks on the nearest zone and on the doors depend
    // on that order.
    for (Game::Worker* worker : workers) {
        if (const Handle target = GatheringTarget(*worker); !target.IsNull()) {
            sent.push_back(worker);
            reached.push_back(target);
            const auto* task = Game::ObjectAs<Game::Task>(worker->runQueue.At(0));
            const String cheer = Game::ObjectAs<Game::Task>(task->steps.At(1))->action;
            EXPECT_TRUE(cheer == String("happy1") || cheer == String("happy2"));
        }
    }
    ASSERT_EQ(sent.size(), 3u) << "one settler a zone; the other seven stay";
    EXPECT_NE(reached[0], reached[1]);
    EXPECT_NE(reached[0], reached[2]);
    EXPECT_NE(reached[1], reached[2]);
    // A negative length means no zone has been measured yet, so the first one is taken whatever
    // its distance.
    float nearest = -1.0f;
    Handle nearestZone;
    for (Game::LevelCompletedWorkerZone* zone : zones) {
        float length = 0.0f;
        // The route is measured to a point ten units right of and below the zone's position, so
        // the zone at (600, 560) is measured to (610, 570).
        const IntPoint point{static_cast<int32_t>(zone->x) + 10,
                             static_cast<int32_t>(zone->y) + 10};
        // The test has not stepped since the ending began, so the settler still stands at its
        // starting door. Stepping first would change the lengths being compared.
        ASSERT_TRUE(Game::Level::MeasureRoute(Handle(sent[0]->ownIndex), point, length));
        if (nearest < 0.0f || length < nearest) {
            nearest = length;
            nearestZone = Handle(zone->ownIndex);
        }
    }
    // Only the first settler has all three zones to choose from. The others may find their nearest
    // one taken, so they are checked only for having different targets.
    EXPECT_EQ(reached[0], nearestZone) << "the first settler takes the nearest zone";
    std::vector<Game::House*> houses;
    for (Game::House* house : ObjectsOf<Game::House>()) {
        // The broken house sends nobody. Leaving it out keeps houses[i] in line with sent[i].
        if (!house->broken) {
            houses.push_back(house);
        }
    }
    ASSERT_EQ(houses.size(), 4u);
    for (size_t i = 0; i < sent.size(); ++i) {
        const IntPoint door = houses.at(i)->GetEnterPoint();
        EXPECT_EQ(sent[i]->x, static_cast<float>(door.x)) << "the list starts at the houses";
        EXPECT_EQ(sent[i]->y, static_cast<float>(door.y));
    }
}

TEST_F(LevelEndingTest, HallSettlersLeaveASecondApartThenTheCaptionAndTheWindowFollow)
{
    LoadEnding("None", kHall + kZones);
    Game::LevelCompletedManager& end = StartEnding();
    const std::vector<Game::Worker*> workers = ObjectsOf<Game::Worker>();
    ASSERT_EQ(workers.size(), 6u) << "no house: the hall's one and five more at its door";
    for (size_t i = 0; i < workers.size(); ++i) {
        // The three zones go to workers 0 to 2, and workers 3 to 5 get no task.
        EXPECT_EQ(GatheringTarget(*workers[i]).IsNull(), i >= 3) << i;
        EXPECT_FALSE(workers[i]->outside) << "all of them start inside the hall";
    }
    EXPECT_EQ(workers[0]->waitTimer, 0.0f);
    // The wait grows by one second for each settler sent, which spaces out their departure from
    // the shared door.
    EXPECT_EQ(workers[1]->waitTimer, 1.0f);
    EXPECT_EQ(workers[2]->waitTimer, 2.0f);
    EXPECT_EQ(workers[3]->waitTimer, 0.0f) << "no task, no wait";

    // Both positions are taken before any step, while the settlers still stand at their start.
    const float firstX = workers[0]->x;
    const float startX = workers[1]->x;
    // After half a second the first settler, with no wait, has moved, while the second still has
    // half a second of its wait left.
    Step(kStepsPerSecond / 2);
    EXPECT_NE(workers[0]->x, firstX) << "the first one walks";
    EXPECT_EQ(workers[1]->x, startX) << "the second one still waits";
    // Now 1.5 seconds have passed, so the second settler's one-second wait is over and it has had
    // half a second to walk.
    Step(kStepsPerSecond);
    EXPECT_NE(workers[1]->x, startX);

    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return end.phase == 1; }));
    // One firework is allowed because the first may appear in the same step that brings the
    // caption.
    EXPECT_TRUE(ObjectsOf<Game::Firework>().size() <= 1u) << "no fireworks before the caption";
    auto* caption = Game::ObjectAs<Game::LevelCompletedLabel>(end.label);
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->shown);
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return end.phase == 2; }));
    // Ten a second over two seconds makes about 20, and the limits allow three either way.
    const size_t fireworks = ObjectsOf<Game::Firework>().size();
    EXPECT_GE(fireworks, 17u) << "about ten a second for two seconds";
    EXPECT_LE(fireworks, 23u);
    EXPECT_FALSE(caption->shown);
    EXPECT_NE(Game::ObjectAs<Game::LevelCompletedDialog>(end.dialog), nullptr);
}

TEST_F(LevelEndingTest, GoingAwayEveryHallSettlerWalksToAZoneAndVanishesThere)
{
    LoadEnding("KelvorsGoAway", kHall + kZones);
    Game::LevelCompletedManager& end = StartEnding();
    const std::vector<Game::Worker*> workers = ObjectsOf<Game::Worker>();
    ASSERT_EQ(workers.size(), 6u);
    for (const Game::Worker* worker : workers) {
        // Six settlers share three zones here, unlike the cheering ending, where a zone takes one
        // settler.
        EXPECT_FALSE(GatheringTarget(*worker).IsNull()) << "zones are shared, nobody stays";
    }
    EXPECT_EQ(end.workersPending, 6);
    // Settlers in the hall are not outside either, so being out of sight is not proof of having
    // left. The flag remembers across steps that at least one was seen outside before all of them
    // were gone.
    bool someoneOut = false;
    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] {
        bool gone = true;
        for (const Game::Worker* worker : workers) {
            someoneOut = someoneOut || worker->outside;
            // A settler counts as gone when it is out of sight and has no task left. The workers
            // are watched directly because workersPending stays at 6 in this ending and can't show
            // progress.
            gone = gone && !worker->outside && worker->runQueue.Count() == 0;
        }
        return someoneOut && gone;
    })) << "each vanishes at its zone";
    for (const Game::Worker* worker : workers) {
        EXPECT_FALSE(worker->held);
        // The hall stands at y 233 and the zones at 560 and 640, so 500 separates vanishing at a
        // zone from going back inside.
        EXPECT_GT(worker->y, 500.0f) << "down at the zones, not back in the hall";
    }
    EXPECT_EQ(end.workersPending, 6) << "going away counts nobody";
}

// Opening gates swing once to their last picture and stay there; in other
// endings they stay shut.
TEST_F(LevelEndingTest, TheExitGatesSwingOpenOnlyWhenTheEndingUnlocksThem)
{
    const std::string gate =
        R"(<editor name="Objects\ending_indian_gate" type="3" x="700" y="420"/>)";
    // Each pass loads the level anew, so the gates and their animation are looked up again inside
    // the loop.
    for (const char* scenario : {"GateUnlock", "None"}) {
        SCOPED_TRACE(scenario);
        LoadEnding(scenario, kHall + kZones + gate);
        const std::vector<Game::EndingGate*> gates = ObjectsOf<Game::EndingGate>();
        ASSERT_EQ(gates.size(), 1u);
        const Game::Animation& swing = *gates[0]->gateAnimation;
        // Frames count from 0, so the open picture is the frame count less one.
        const int32_t open = swing.sprite->FrameCount() - 1;
        // With a single frame, open and shut would both be frame 0 and the checks below could not
        // tell them apart.
        ASSERT_GT(open, 0);
        Step(kStepsPerSecond);
        EXPECT_EQ(swing.frame, 0) << "shut while the level runs";
        // The middle of the left wing while shut; the ground behind once open.
        const leveltest::Rgb shut = leveltest::Pixel(Screenshot(), 743, 500);
        // Red well above blue shows that the sampled point lies on the wing. Without this, the
        // comparison after the ending starts could be looking at bare ground both times.
        EXPECT_GT(shut.r, shut.b + 40) << "the wooden wing is drawn";
        StartEnding();
        int32_t cheering = 0;
        for (const Game::Worker* worker : ObjectsOf<Game::Worker>()) {
            cheering += GatheringTarget(*worker).IsNull() ? 0 : 1;
        }
        EXPECT_EQ(cheering, 3) << "settlers still gather at the zones";
        Step(2 * kStepsPerSecond);
        // Wrapping the name in std::string compares the text; comparing the bare pointers would
        // not.
        const bool unlocks = std::string(scenario) == "GateUnlock";
        EXPECT_EQ(gates[0]->opening, unlocks ? 1 : 0);
        EXPECT_EQ(swing.frame, unlocks ? open : 0);
        // The point must still match the shut picture, within a tolerance of 8, when the gate
        // stays closed, and must differ from it when the gate has opened.
        EXPECT_EQ(leveltest::Near(leveltest::Pixel(Screenshot(), 743, 500), shut, 8), !unlocks);
        // Three more seconds show that the swing neither loops nor runs back: the frame is still
        // the last one, or still 0 for a shut gate.
        Step(3 * kStepsPerSecond);
        EXPECT_EQ(swing.frame, unlocks ? open : 0) << "and stays";
    }
}

// While the level runs the gate takes no click: neither button swings it,
// refuses, orders work or lights it up.
TEST_F(LevelEndingTest, AnExitGateIgnoresClicks)
{
    LoadEnding("GateUnlock",
               kHall + R"(<editor name="Objects\ending_indian_gate" type="3" x="700" y="420"/>)");
    Game::EndingGate& gate = *ObjectsOf<Game::EndingGate>().at(0);
    // The count is taken before the clicks, so only refusals caused by them would show up.
    const int refusals = Played("wrongclick");
    const int centreX = static_cast<int>(gate.x + gate.w / 2.0f);
    const int centreY = static_cast<int>(gate.y + gate.h / 2.0f);
    for (const bool right : {false, true}) {
        // The pointer rests on the gate for a step before the click, so hovering gets its chance
        // to light the gate up as well.
        MoveTo(centreX, centreY);
        Step();
        Click(centreX, centreY, right);
        Step(kStepsPerSecond);
        EXPECT_EQ(gate.opening, 0) << right;
        EXPECT_EQ(gate.gateAnimation->frame, 0) << right;
        // The value for no work is -1, not 0, so a job that had only just begun would be noticed.
        EXPECT_EQ(gate.workProgress, -1.0f) << right;
        EXPECT_EQ(gate.hoverFade, 0.0f) << right;
    }
    EXPECT_EQ(Played("wrongclick"), refusals);
    for (const Handle& manager : {Level().workerTasks, Level().druidTasks}) {
        const auto& jobs = *Game::ObjectAs<Game::GlobalTaskManager>(manager);
        // Waiting and active jobs are added together, because a job ordered by the click could
        // have moved from one list to the other during the second of stepping.
        EXPECT_EQ(jobs.queue.Count() + jobs.active.Count(), 0);
    }
}

TEST_F(LevelEndingTest, TheFailureVariantIsSilentAndShowsNoCaption)
{
    LoadEnding("None", kHall + kZones);
    // Passing true starts the failure variant.
    Game::LevelCompletedManager& end = StartEnding(true);
    // Five seconds is longer than the 4.5 within which the hall settlers' test requires the
    // caption, so a caption on the normal timing would have appeared by now.
    Step(5 * kStepsPerSecond);
    EXPECT_EQ(Played("game_finished"), 0);
    EXPECT_FALSE(Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound)->music);
    EXPECT_TRUE(end.label.IsNull());
    // The one worker is the hall's own; the five extra settlers at the door are not created.
    EXPECT_EQ(ObjectsOf<Game::Worker>().size(), 1u) << "nobody gathers";
}

} // namespace
