// A settler on level 1 over an open walk map: delays and waits, movement
// modes and dust by terrain, the idle check, and the carried load.
#include "../../objects/MapObjectLevel.h"

#include "environment/ParticlesObject.h"
#include "flow/GameplayFactors.h"
#include "gui/FloatText.h"
#include "metadata/Metadata.h"
#include "units/navigation/PathMap.h"
#include "units/navigation/Spline.h"
#include "units/tasks/Task.h"

#include <gtest/gtest.h>

#include <memory>

namespace mapobjecttest {
namespace {

// The balloon test's frame count follows from this length: 58 frames make 0.986 s and 59 make
// 1.003 s, so a second has passed after the 59th.
constexpr float kHumanFrame = 0.017f;

// The tests call Update on one unit by hand with a fixed frame, so the number of frames between
// two checks is exact. WalkFar gives the unit a plain walk; RideFar gives the same walk and puts
// the unit on a named path.
class HumanTest : public MapObjectLevel {
protected:
    void SetUp() override
    {
        MapObjectLevel::SetUp();
        OpenWalkMap();
        // The clearing comes before the unit is added, or the unit would be thrown out with the
        // level's own objects.
        Level().objects.Clear();
        unit = New<Game::Worker>();
        unit->SetPosition({200.0f, 300.0f});
        unit->outside = true;
        unit->walkAnimation = String("move");
        Game::GameScreen::Add(gGame->currentLevel, unit);
    }

    void TearDown() override
    {
        // The walk speed and the resource factor are globals that the tests overwrite, and a
        // changed value would carry over into the next test.
        Game::ResetGameplayFactors();
        unit = {}; // its effects go before the particle library does
        MapObjectLevel::TearDown();
    }

    // A walk to a far point: the unit is in its route phase for many frames.
    void WalkFar()
    {
        // The goal lies 700 to the east at the unit's own height, so the tests can tell moving
        // from standing by x alone.
        HandleOf<Clickable> far = Put<Clickable>({900.0f, 300.0f, 10.0f, 10.0f});
        unit->NewTask();
        unit->AddStep(far);
        unit->SubmitTask();
    }

    // The argument must be a count taken earlier in the same test. The subtraction is unsigned and
    // would wrap to a huge number if there were fewer texts now than then.
    static size_t TextsSince(size_t first) { return ObjectsOf<Game::FloatText>().size() - first; }

    // The unit on its way far east, already on the level path of that name.
    void RideFar(const char* pathName)
    {
        // The path is kept in a member because the spline below is made from a bare pointer to it.
        // A second call frees the earlier path, so a test that rides again releases currentSpline
        // first.
        path = std::make_unique<MetadataNative::Spline>();
        path->Name = String(pathName);
        for (IntPoint point : {IntPoint{200, 300}, IntPoint{900, 300}}) {
            path->Points.Append(
                std::make_unique<MetadataNative::MetaSimpleListItem<IntPoint>>(point));
        }
        WalkFar();
        // The spline is set by hand after the walk is submitted, which leaves the path's name as
        // the thing that decides the kind of ride.
        unit->currentSpline = New<Game::Spline>(path.get());
    }

    HandleOf<Game::Worker> unit;
    std::unique_ptr<MetadataNative::Spline> path;
};

TEST_F(HumanTest, TheDelayCountsOnlyInsideAndWaitsAreCutToFiveSeconds)
{
    // Inside, a delay of 2.3 becomes a wait of 2.3 and one frame leaves 2.283; outside the same
    // delay gives no wait. A delay of 7.0 is stored whole and cut to 5.0 by the first Update,
    // which takes no frame time off in that same call.
    struct Case {
        bool outside;
        float delay;
        float waitAfterAssign;
        float waitAfterFrame;
    };
    const Case cases[] = {
        {false, 2.3f, 2.3f, 2.3f - kHumanFrame},
        {true, 2.3f, 0.0f, 0.0f},
        {false, 7.0f, 7.0f, 5.0f},
    };
    for (const Case& c : cases) {
        // The case before leaves a rest on the timer, 2.283 after the first one, which would spoil
        // the zero expected outside.
        unit->waitTimer = 0.0f;
        unit->outside = c.outside;
        // Set beforehand so that the check below shows AssignTask clearing it.
        unit->sentHome = true;
        unit->AssignTask(New<Game::Task>(Handle(), Handle()), c.delay);
        EXPECT_TRUE(unit->busy);
        EXPECT_FALSE(unit->sentHome);
        EXPECT_EQ(unit->idleTimer, -1.0f);
        EXPECT_FLOAT_EQ(unit->waitTimer, c.waitAfterAssign);
        // The assigned task has no target or steps; it is dropped so that the walk submitted next
        // is what the unit runs.
        unit->ClearRunQueue();
        const float x = unit->x;
        WalkFar();
        unit->Update(kHumanFrame);
        EXPECT_NEAR(unit->waitTimer, c.waitAfterFrame, 1e-5f);
        // Both directions are checked: with a wait x must not change at all, and without one a
        // single frame must already move the unit.
        EXPECT_EQ(unit->x == x, c.waitAfterAssign > 0.0f) << "a waiting unit stands";
        unit->ClearRunQueue();
    }
    unit->NewTask();
    unit->Wait(9.0f);
    EXPECT_TRUE(unit->busy);
    // The cut to five seconds reaches a held unit too: 9.0 becomes exactly 5.0, with no frame time
    // taken off.
    unit->held = true;
    unit->Update(kHumanFrame);
    EXPECT_EQ(unit->waitTimer, 5.0f);
}

TEST_F(HumanTest, WaterTurnsTheWalkIntoABoatRideAtSeventyOverOneSeventyFive)
{
    for (const float bonus : {1.0f, 1.5f}) {
        // The boat's speed is a share of the current walk speed, 70 / 175 = 0.4. With the bonus of
        // 1.5 the walk is 262.5 and the boat 105.
        Game::WorkerWalkSpeed = 175.0f * bonus;
        PaintMap(6);
        WalkFar();
        unit->Update(kHumanFrame);
        unit->Update(kHumanFrame);
        // This reference owns nothing and is used again after the map is repainted, so the run
        // queue may be cleared only after the last check on the step.
        const auto& step = *HandleOf<Game::Task>(unit->currentStep).Get();
        EXPECT_FLOAT_EQ(unit->walkSpeed, 70.0f * bonus);
        EXPECT_EQ(step.action, String("boat"));
        EXPECT_TRUE(unit->onWater);
        EXPECT_FALSE(unit->runDust->playing || unit->walkDust->playing) << "no dust afloat";

        // The ground changes under a walk that is still going on, so the same step has to get back
        // the action that the boat replaced.
        PaintMap(1);
        unit->Update(kHumanFrame);
        EXPECT_EQ(step.action, unit->walkAnimation) << "the saved action comes back";
        EXPECT_TRUE(unit->savedAction.IsEmpty());
        EXPECT_FLOAT_EQ(unit->walkSpeed, 175.0f * bonus);
        unit->ClearRunQueue();
    }
}

TEST_F(HumanTest, FerriesAndBalloonsRideAtTheirSharesOfTheWalkSpeed)
{
    // The speeds are those at a bonus of 1, 50 / 175 for the ferry and 75 / 175 for the balloon;
    // at 1.5 they become 75 and 112.5. A null action marks a path name that must not start a
    // balloon ride.
    struct Case {
        const char* path;
        const char* action;
        float speed;
    };
    const Case cases[] = {
        {"shuttle_forward_0", "ferry", 50.0f},
        {"shuttle_back_2", "ferry", 50.0f},
        {"air_path_1", "air", 75.0f},
        {"Air_path_1", nullptr, 175.0f}, // the prefix is case-sensitive: a walk
    };
    for (const float bonus : {1.0f, 1.5f}) {
        for (const Case& c : cases) {
            Game::WorkerWalkSpeed = 175.0f * bonus;
            RideFar(c.path);
            unit->Update(kHumanFrame);
            unit->Update(kHumanFrame);
            // A balloon fills for a second before it flies.
            for (int i = 0; i < 70 && unit->balloonMode && unit->balloonBlend < 1.0f; ++i) {
                // The limit of 70 frames, about 1.19 s, leaves room over the 59 that a fill takes
                // and ends the loop if the balloon never fills.
                unit->Update(kHumanFrame);
            }
            // The unit still stands in the frame that completes the fill, so its flying speed is
            // read one frame later.
            if (unit->balloonMode) {
                unit->Update(kHumanFrame);
            }
            const auto& step = *HandleOf<Game::Task>(unit->currentStep).Get();
            EXPECT_FLOAT_EQ(unit->walkSpeed, c.speed * bonus) << c.path << " " << bonus;
            if (c.action != nullptr) {
                EXPECT_EQ(step.action, String(c.action)) << c.path;
            } else {
                EXPECT_NE(step.action, String("air")) << c.path;
            }
            unit->ClearRunQueue();
            // One unit serves all cases, so the ride is undone by hand. A full balloon left over
            // would carry its state into the next case, and the spline has to go before RideFar
            // replaces its path.
            unit->currentSpline.Release();
            unit->balloonMode = false;
            unit->balloonBlend = 0.0f;
        }
    }
}

TEST_F(HumanTest, ABalloonFillsAndEmptiesForASecondWithItsSoundsWhileTheUnitStands)
{
    RideFar("air_path_0");
    unit->Update(kHumanFrame);
    unit->Update(kHumanFrame);
    ASSERT_TRUE(unit->balloonMode);
    const float x = unit->x;
    // The count starts after the frame that turned balloonMode on. That frame adds nothing to the
    // blend, or 58 more would be enough.
    int frames = 0;
    while (unit->balloonBlend < 1.0f && frames < 100) {
        unit->Update(kHumanFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 59) << "one second of frames";
    EXPECT_EQ(unit->x, x) << "it stands while the balloon fills";
    EXPECT_EQ(Played("balloon_blow_up"), 1);
    unit->Update(kHumanFrame);
    EXPECT_GT(unit->x, x) << "then it flies";

    // Without a spline the next Update ends the ride. It turns the mode off but leaves the blend
    // full, so the emptying takes 59 frames again.
    unit->currentSpline.Release();
    unit->Update(kHumanFrame);
    ASSERT_FALSE(unit->balloonMode) << "back on the ground";
    const float landed = unit->x;
    frames = 0;
    // The mode is already off here; it is the blend above zero that still keeps the unit in place.
    while (unit->balloonBlend > 0.0f && frames < 100) {
        unit->Update(kHumanFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 59);
    EXPECT_EQ(unit->x, landed) << "it stands while the balloon empties";
    EXPECT_EQ(Played("balloon_blow_down"), 1);
    EXPECT_EQ(Played("balloon_blow_up"), 1) << "each sound once";
}

TEST_F(HumanTest, DustFollowsTheSpeedOnTheGround)
{
    // Run dust needs more than 175: a bonus of 1.2 gives 210 and runs, while 175 itself still
    // walks. Ground of kind 2 halves the speed to 87.5, too slow for either dust.
    struct Case {
        uint8_t kind;
        float bonus;
        bool run;
        bool walk;
    };
    const Case cases[] = {
        {1, 1.0f, false, true},  // 175 exactly walks
        {2, 1.0f, false, false}, // half speed
        {1, 1.2f, true, false},
    };
    for (const Case& c : cases) {
        Game::WorkerWalkSpeed = 175.0f * c.bonus;
        PaintMap(c.kind);
        WalkFar();
        unit->Update(kHumanFrame);
        unit->Update(kHumanFrame);
        EXPECT_EQ(unit->runDust->playing, c.run) << int(c.kind) << " " << c.bonus;
        EXPECT_EQ(unit->walkDust->playing, c.walk) << int(c.kind) << " " << c.bonus;
        unit->ClearRunQueue();
    }
}

TEST_F(HumanTest, ACellInsideABuildingHidesTheWalker)
{
    // No building is put down: the kind of the cell under the walker is enough to clear the flag
    // that SetUp set.
    PaintMap(8);
    WalkFar();
    unit->Update(kHumanFrame);
    unit->Update(kHumanFrame);
    EXPECT_FALSE(unit->outside);
}

TEST_F(HumanTest, AnIdleUnitOutsideIsSentHomeOnceAfterTwoSeconds)
{
    unit->busy = false;
    // This makes 112 frames, about 1.90 s, just short of the limit; the ten after it bring the
    // total to about 2.07 s.
    for (float t = 0.0f; t < 1.9f; t += kHumanFrame) {
        unit->Update(kHumanFrame);
    }
    EXPECT_FALSE(unit->sentHome);
    for (int i = 0; i < 10; ++i) {
        unit->Update(kHumanFrame);
    }
    EXPECT_TRUE(unit->sentHome);
    EXPECT_FALSE(unit->busy);

    // With a load in hand StopWork leaves the unit busy, although it was idle a moment ago.
    unit->carriedLoad.WoodProfit = 2;
    unit->StopWork();
    EXPECT_TRUE(unit->busy) << "a carrier owes its delivery";
}

TEST_F(HumanTest, AGainReplacesTheLoadAndAGainFromASourceIsBookedAtOnce)
{
    SetStock(0, 0, 0, 0);
    // The factor applies when the gain is made: 7 food are carried as 14, and 3 stone are booked
    // as 6.
    Game::ResourceAmountFactor = 2.0f;
    Game::ObjectInfo row;
    row.FoodProfit = 7;
    const size_t before = ObjectsOf<Game::FloatText>().size();
    unit->carriedLoad.WoodProfit = 5;
    // Without a source the gain is carried and the stock stays as it was. The 5 wood from before
    // are replaced, not added to.
    unit->ShowResourceGain(row, Handle(), true);
    EXPECT_EQ(unit->CarriedAmounts(), (std::array<int32_t, 4>{14, 0, 0, 0}));
    EXPECT_EQ(TextsSince(before), 1u);
    EXPECT_EQ(Level().ResourceAmounts(), (std::array<int32_t, 4>{}));

    HandleOf<Clickable> source = Put<Clickable>({400.0f, 300.0f, 20.0f, 20.0f});
    const int collected = Played("worker_collect");
    row.FoodProfit = 0;
    row.StoneProfit = 3;
    // With a source the gain goes straight to the stock. The 14 food still carried are dropped
    // without being booked.
    unit->ShowResourceGain(row, source, false);
    EXPECT_EQ(Level().ResourceAmounts(), (std::array<int32_t, 4>{0, 0, 6, 0}));
    EXPECT_EQ(unit->CarriedAmounts(), (std::array<int32_t, 4>{}));
    EXPECT_EQ(Played("worker_collect"), collected + 1);
    EXPECT_TRUE(unit->collectEffect->playing);
    EXPECT_EQ(TextsSince(before), 1u) << "not shown";

    // The ring on the source is what selects the other collecting sound.
    source->readyRing = true;
    const int fromBuilding = Played("worker_collect_building");
    unit->ShowResourceGain(row, source, false);
    EXPECT_EQ(Played("worker_collect_building"), fromBuilding + 1);

    unit->carriedLoad.WoodProfit = 4;
    unit->ShowResourceGain(Game::ObjectInfo(), source, true);
    EXPECT_EQ(unit->CarriedAmounts(), (std::array<int32_t, 4>{})) << "an empty gain still clears";
    EXPECT_EQ(Played("worker_collect") + Played("worker_collect_building"),
              collected + fromBuilding + 2)
        << "nothing new for an empty gain";
    EXPECT_EQ(TextsSince(before), 1u);
}

TEST_F(HumanTest, DeliveryBooksTheLoadWithTextsALineAndFiveApart)
{
    // Starting from one of each shows that the load is added to the stock and that wood and silver
    // stay untouched.
    SetStock(1, 1, 1, 1);
    unit->busy = true;
    unit->carriedLoad.FoodProfit = 2;
    unit->carriedLoad.StoneProfit = 9;
    const size_t before = ObjectsOf<Game::FloatText>().size();
    unit->DeliverResourcesAdapter(Handle());
    EXPECT_FALSE(unit->busy);
    EXPECT_EQ(Level().ResourceAmounts(), (std::array<int32_t, 4>{3, 1, 10, 1}));
    EXPECT_EQ(unit->CarriedAmounts(), (std::array<int32_t, 4>{}));
    const std::vector<Game::FloatText*> texts = ObjectsOf<Game::FloatText>();
    ASSERT_EQ(texts.size(), before + 2);
    const float step = static_cast<float>(gGame->defaultFont->lineHeight) + 5.0f;
    // Texts are compared by their middles, since y is the upper edge and the height would
    // otherwise enter the distance.
    const float top = texts[before]->y + texts[before]->h / 2;
    EXPECT_NEAR(texts[before + 1]->y + texts[before + 1]->h / 2 - top, step, 0.5f);
    EXPECT_EQ(texts[before]->x + texts[before]->w / 2, unit->x + unit->w / 2);
}

} // namespace
} // namespace mapobjecttest
