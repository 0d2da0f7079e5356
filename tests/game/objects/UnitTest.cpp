// Units running their steps: walking a route with the speed budget carried
// across points and along splines, the facing, the order of the callbacks,
// holding at the end of a job and the time scale.
#include "ObjectTest.h"

#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "metadata/native/LevelSettings.h"
#include "objects/ActiveObject.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"
#include "objects/OrientedAnimation.h"
#include "units/navigation/LevelMap.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Game::RoutePoint;

// The recorders append here in call order, and the tests compare the whole list or its tail. It is
// global, so SetUp empties it for each test.
std::vector<std::string> g_calls;

// A unit that writes down the operations its steps reach.
class Unit : public Game::ActiveObject {
public:
    void OnPlanStarted(Handle step) override { Note("first started", step); }
    void OnStepStarted(Handle step) override { Note("started", step); }
    // Notes the call first and then passes it on to ActiveObject, unlike the other overrides here,
    // which only record.
    void OnTaskEnded(Handle step) override
    {
        Note("ended", step);
        ActiveObject::OnTaskEnded(step);
    }
    void OnPlanFinished(Handle step) override { Note("last ended", step); }

    // The step's callbacks, named after the step's action.
    void OnStart(Handle step) { Note("onStart", step); }
    void OnProgress(Handle step) { Note("onProgress", step); }
    void OnEnd(Handle step) { Note("onEnd", step); }

private:
    static void Note(const char* what, const Handle& step)
    {
        // The action's text ends the entry, so a task without an action leaves a trailing space,
        // as in "started ".
        g_calls.push_back(std::string(what) + " " + HandleOf<Game::Task>(step)->action.Chars());
    }
};

// Drives one unit by calling its Update directly, on a screen that serves as both current screen
// and current level. Steps go into the run queue by hand or through the unit's own task calls.
class UnitTest : public objecttest::ObjectTest {
protected:
    void SetUp() override
    {
        ObjectTest::SetUp();
        g_calls.clear();
        screen = New<Game::GameScreen>();
        HandleOf<Game::LevelMap> map = New<Game::LevelMap>(String("test.map"), &record);
        screen->levelMap = map;
        gGame->currentScreen = screen;
        gGame->currentLevel = screen;
        unit = New<Unit>();
        // The sprites are entered before AddSet loads the sets that name their folders. The walk
        // has five directions of four frames, the idle set just one.
        WriteSprites("unit/move", {{"n", 4}, {"ne", 4}, {"e", 4}, {"se", 4}, {"s", 4}});
        WriteSprites("unit/idle", {{"s", 1}});
        AddSet("move", "data\\unit\\move");
        AddSet("idle", "data\\unit\\idle");
        unit->walkAnimation = String("move");
        unit->idleAnimation = String("idle");
    }
    // The handles are fixture members and would outlive the game, so they are let go while it
    // still exists; the base TearDown destroys it.
    void TearDown() override
    {
        unit->Unlink();
        unit.Release();
        gGame->currentScreen.Release();
        gGame->currentLevel.Release();
        screen.Release();
        ObjectTest::TearDown();
    }

    // Enters the set under the action's name, the key by which a step's animation is found.
    void AddSet(const char* action, const char* path)
    {
        HandleOf<Game::OrientedAnimation> set = Game::NewOrientedAnimation();
        set->Load(String(path));
        unit->animations.Insert(String(action), set);
    }

    // A step that walks the route, then runs the action for the duration,
    // reporting to the unit's recorders.
    Handle Step(const char* action, std::initializer_list<RoutePoint> route, float duration)
    {
        HandleOf<Game::Task> step = New<Game::Task>(Handle(unit), Handle(), String(action));
        step->duration = duration;
        // Only a step with route points asks to walk; one without goes straight to its action.
        step->planRoute = route.size() > 0 ? 1 : 0;
        for (const RoutePoint& point : route) {
            step->route.Add(point);
        }
        step->onStart = Delegate(unit.Index(), &Unit::OnStart);
        step->onProgress = Delegate(unit.Index(), &Unit::OnProgress);
        // The delegates carry the unit's index. OnEnd is hooked to onFinish, so its entries read
        // "onEnd".
        step->onFinish = Delegate(unit.Index(), &Unit::OnEnd);
        return step;
    }

    void Steps(int n, float dt = 0.017f)
    {
        for (int i = 0; i < n; ++i) {
            unit->Update(dt);
        }
    }

    MetadataNative::LevelMap record;
    HandleOf<Game::GameScreen> screen;
    HandleOf<Unit> unit;
};

TEST_F(UnitTest, TheBudgetCarriesAcrossPointsAndTheWalkEndsExactlyOnThePoint)
{
    unit->walkSpeed = 100.0f; // 1 point per 10 ms step
    // The points are 0, 1, 1 and 2 apart from the unit's start at (0, 0), so the updates can end
    // on a point, between points and on the last one.
    HandleOf<Game::Task> job = HandleOf<Game::Task>(
        Step("dig", {{0, 0, 1, -1}, {0, 1, 1, -1}, {1, 1, 1, -1}, {3, 1, 1, -1}}, 0.0f));
    unit->runQueue.Add(job);
    unit->Update(0.01f);
    EXPECT_EQ(unit->x, 0.0f) << "the first point lies where the unit stands";
    EXPECT_EQ(unit->y, 1.0f) << "the rest of the budget reaches the second exactly";
    // The first point costs nothing and the second takes the whole budget of 1, so two of the four
    // points are used up.
    EXPECT_EQ(job->route.Count(), 2);
    unit->Update(0.015f);
    // A budget of 1.5 spends 1 on reaching (1, 1) and carries 0.5 towards (3, 1).
    EXPECT_FLOAT_EQ(unit->x, 1.5f);
    EXPECT_EQ(unit->direction, 2);
    EXPECT_EQ(HandleOf<Game::OrientedAnimation>(unit->animationSet)->Slot(0)->sprite.Get(),
              Resources::GetSpriteAnimation(String("data\\unit\\move\\n")).Get())
        << "no set for the action: the walk set";
    unit->Update(0.015f);
    // The remaining 1.5 is exactly this update's budget, so the unit must land on the point
    // without overshooting.
    EXPECT_EQ(unit->x, 3.0f);
    EXPECT_EQ(job->planRoute, 0);
    EXPECT_TRUE(unit->runQueue.Count() == 0) << "no duration: the action ends in the same update";
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"onStart dig", "started dig", "onStart dig", "started dig",
                                        "onProgress dig", "onEnd dig", "ended dig"}))
        << "a walking step starts twice";
}

TEST_F(UnitTest, TheFacingFollowsTheWayTheUnitMoves)
{
    // Route points 100 points away at the middle angle of a sector value.
    const auto toward = [](float sector) {
        // A sector is an eighth of a turn, clockwise from straight up, with y growing downwards.
        // Sector 2 gives (100, 0), which is facing 2.
        const float a = sector / 8.0f * 6.2831855f;
        return RoutePoint{static_cast<int32_t>(std::lround(100.0 * std::sin(a))),
                          static_cast<int32_t>(std::lround(-100.0 * std::cos(a))), 1, -1};
    };
    struct Case {
        float sector;
        int32_t facing;
    };
    // The odd values lie close to the borders between facings. Rounding to whole points keeps them
    // on their side: 0.51 becomes (39, -92), still about 0.51.
    for (const Case& c : {Case{0.0f, 0}, Case{2.0f, 2}, Case{4.0f, 4}, Case{6.0f, 6},
                          Case{0.51f, 1}, Case{1.49f, 1}, Case{7.6f, 0}, Case{7.4f, 7}}) {
        unit->x = unit->y = 0.0f;
        // The previous case's action lasts a second and is still queued, so it has to go before
        // the next step can run.
        unit->ClearRunQueue();
        unit->runQueue.Add(Step("go", {toward(c.sector)}, 1.0f));
        unit->Update(0.017f);
        EXPECT_EQ(unit->direction, c.facing) << c.sector;
    }
    // Called directly, because a route of whole points cannot hit a half exactly.
    EXPECT_EQ(Game::ActiveObject::DirectionOfSector(0.5f), 0) << "a half rounds down";
    EXPECT_EQ(Game::ActiveObject::DirectionOfSector(0.51f), 1);
    EXPECT_EQ(Game::ActiveObject::DirectionOfSector(7.6f), 0) << "8 wraps to 0";
}

TEST_F(UnitTest, AnAssignedJobHoldsTheUnitAndRepeatsItsEndUntilReleased)
{
    HandleOf<Game::MapObject> target = New<Game::MapObject>();
    // The slot starts out taken, so the check below can tell whether holding the step frees it.
    target->workSlots.Add(true);
    HandleOf<Game::Task> job = New<Game::Task>(Handle(unit));
    Handle walk = Step("walk", {{10, 0, 1, -1}}, -1.0f);
    Handle build = Step("build", {}, 0.05f);
    HandleOf<Game::Task>(build)->finalTarget = target;
    HandleOf<Game::Task>(build)->workPoint = 0;
    job->steps.Add(walk);
    job->steps.Add(build);
    unit->AssignTask(job, 0.0f);
    EXPECT_FALSE(unit->assignedStepsDone);

    // That leaves three updates in which the held step repeats its end. The last six calls come
    // from the final two of them.
    Steps(10); // the walk takes 4 updates, the action 3 more
    EXPECT_TRUE(unit->holdAtLastStep);
    EXPECT_TRUE(unit->assignedStepsDone);
    EXPECT_TRUE(target->workSlots.At(0)) << "a held step keeps its work point";
    EXPECT_EQ(unit->currentStep, build);
    const std::vector<std::string> end = {"onProgress build", "onEnd build", "ended build"};
    ASSERT_GE(g_calls.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(g_calls.end() - 6, g_calls.end() - 3), end);
    EXPECT_EQ(std::vector<std::string>(g_calls.end() - 3, g_calls.end()), end)
        << "each further update ends the held step again";

    // Clearing the queue is what releases the unit from the held step.
    unit->ClearRunQueue();
    EXPECT_FALSE(unit->holdAtLastStep);
    EXPECT_EQ(unit->runQueue.Count(), 0);
}

TEST_F(UnitTest, AnExecutedJobReportsItsFirstAndLastStep)
{
    HandleOf<Game::Task> job = New<Game::Task>(Handle(unit));
    // A job without steps is refused, so the steps are added only after this check.
    EXPECT_THROW(unit->ExecuteTask(job), ProgramError);
    job->steps.Add(Step("a", {}, -1.0f));
    job->steps.Add(Step("b", {}, -1.0f));
    unit->ExecuteTask(job);
    // One update for each step, as a negative duration ends the action in the update that starts
    // it, and a third for the job itself. The job has neither an action nor callbacks, so its
    // entries are bare.
    Steps(3);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"onStart a", "first started a", "started a",
                                                 "onProgress a", "onEnd a", "ended a", "onStart b",
                                                 "started b", "onProgress b", "onEnd b",
                                                 "last ended b", "ended b", "started ", "ended "}))
        << "the composite runs itself once its steps are gone";
    EXPECT_EQ(unit->runQueue.Count(), 0);
}

TEST_F(UnitTest, ABuiltPlanRunsInOrderAndPlansNeedATask)
{
    // Both calls need the task that NewTask opens, and without one they throw.
    EXPECT_THROW(unit->AddStep(), ProgramError);
    EXPECT_THROW(unit->SubmitTask(), ProgramError);
    unit->NewTask();
    unit->AddStep(String("carry"), true, 0.02f);
    unit->AddStep(String("drop"), false, 0.02f);
    unit->SubmitTask();
    EXPECT_EQ(unit->composition.Count(), 0);
    // Each 0.02 s action needs two updates of 0.017 s, so two actions take four.
    Steps(4);
    // No callbacks were hooked to these steps, so only the unit's own operations appear.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"started carry", "ended carry", "started drop",
                                                 "ended drop"}));
}

TEST_F(UnitTest, AboveTimeScaleOneActionsShortenAndTheSetPlaysHalfAsFastAgain)
{
    const float dt = 1.0f / 64.0f; // exact sums
    unit->workSpeedFactor = 2.0f;
    // Reuses the walk sprites under the action's name, so that the action has a set of its own
    // whose time can be read.
    AddSet("work", "data\\unit\\move");
    unit->runQueue.Add(Step("work", {}, 3.0f));
    Steps(48, dt);
    // 48 updates are 0.75 s, and at three times the pace the set stands at 2.25 s.
    EXPECT_FLOAT_EQ(HandleOf<Game::OrientedAnimation>(unit->animationSet)->sharedTime,
                    48 * dt * 3.0f)
        << "2.0 x 1.5 per step";
    int updates = 48;
    // The cap ends the loop should the action never finish; the count below then fails.
    while (unit->runQueue.Count() > 0 && updates < 1000) {
        unit->Update(dt);
        ++updates;
    }
    EXPECT_EQ(updates, 96) << "3 s at double speed";
}

TEST_F(UnitTest, ABackwardSplineRunsFromItsEndAndRaisesTheLayer)
{
    auto spline = std::make_unique<MetadataNative::Spline>();
    spline->Layer = 3;
    for (Game::IntPoint p : {Game::IntPoint{0, 0}, Game::IntPoint{100, 0}}) {
        spline->Points.Append(
            std::make_unique<MetadataNative::MetaSimpleListItem<Game::IntPoint>>(p));
    }
    record.Splines.Append(std::move(spline));
    // The map is built anew from the record now that it holds the spline.
    screen->levelMap = New<Game::LevelMap>(String("test.map"), &record);
    unit->x = 100.0f;
    unit->walkSpeed = 1000.0f;
    // The unit stands at the spline's far end, (100, 0), and runs back to its first point, (0, 0).
    unit->runQueue.Add(Step("go", {{0, 0, 1, RoutePoint::kBackward}}, -1.0f));
    unit->Update(0.01f);
    EXPECT_FLOAT_EQ(unit->x, 90.0f) << "10 points from the spline's end";
    EXPECT_EQ(unit->layer, 3);
    // Moving left along the row is facing 6, although the spline's own points run to the right.
    EXPECT_EQ(unit->direction, 6);
    // Ten updates could cover 100 points where 90 are left, so the unit arrives and leaves the
    // spline.
    Steps(10, 0.01f);
    EXPECT_EQ(unit->x, 0.0f);
    EXPECT_EQ(unit->layer, 0) << "off the spline";
}

TEST_F(UnitTest, TheRouteLengthStartsAtTheFoot)
{
    EXPECT_EQ(unit->GetRouteLength({}), 0.0f);
    Array<RoutePoint> route;
    route.Add({3, 4, 1, -1});
    route.Add({3, 10, 1, -1});
    // From the unit's place at (0, 0) to (3, 4) is 5, and 6 more to (3, 10). Without the first leg
    // it would be 6.
    EXPECT_FLOAT_EQ(unit->GetRouteLength(route), 11.0f);
}

} // namespace
