// The druid on level 1 over an open walk map: its sets, the light over its
// cast, its prints in the snow, going in at home without a door, and stopping
// work with and without a hut.
#include "../../objects/MapObjectLevel.h"

#include "flow/GameplayFactors.h"
#include "framework/media/Resources.h"
#include "objects/Animation.h"
#include "units/people/FootPrint.h"

#include <gtest/gtest.h>

#include <vector>

namespace mapobjecttest {
namespace {

constexpr float kDruidFrame = 0.017f;
constexpr uint8_t kDruidSnowKind = 4;

class DruidTest : public MapObjectLevel {
protected:
    void SetUp() override
    {
        MapObjectLevel::SetUp();
        OpenWalkMap();
        home = Put<Game::MainBuilding>({100.0f, 100.0f, 40.0f, 40.0f});
        Level().mainBuilding = home;
        hut = Put<Game::DruidHut>({500.0f, 300.0f, 40.0f, 40.0f});
        druid = NewDruid(Handle(hut));
        hut->druid = druid;
    }

    void TearDown() override
    {
        Game::ResetGameplayFactors();
        // The hut and its druid hold each other; their effects go before the
        // particle library does.
        hut->druid.Release();
        druid->Unlink();
        druid = {};
        hut = {};
        home = {};
        MapObjectLevel::TearDown();
    }

    static HandleOf<Game::Druid> NewDruid(Handle ownHut)
    {
        HandleOf<Game::Druid> unit = New<Game::Druid>(std::move(ownHut));
        unit->SetPosition({300.0f, 300.0f});
        Game::GameScreen::Add(gGame->currentLevel, unit);
        return unit;
    }

    static Handle Submit(Game::Druid& unit, const Handle& target)
    {
        const Handle task = unit.NewTask();
        unit.AddStep(target);
        unit.SubmitTask();
        return task;
    }

    static Handle SubmitWork(Game::Druid& unit, const char* action, float seconds)
    {
        const Handle task = unit.NewTask();
        unit.AddStep(String(action), false, seconds);
        unit.SubmitTask();
        return task;
    }

    // Updates until the queue is empty; false when it never empties.
    static bool RunOut(Game::Druid& unit)
    {
        for (int i = 0; i < 1000 && unit.runQueue.Count() > 0; ++i) {
            unit.Update(kDruidFrame);
        }
        return unit.runQueue.Count() == 0;
    }

    static const Game::Task& TaskAt(const Game::Druid& unit, int32_t i)
    {
        return *HandleOf<Game::Task>(unit.runQueue.At(i));
    }

    HandleOf<Game::MainBuilding> home;
    HandleOf<Game::DruidHut> hut;
    HandleOf<Game::Druid> druid;
};

TEST_F(DruidTest, SetsHoldNNwESwSAndMirrorNeSeWFromThem)
{
    // The slot each facing shows, and whether it is a mirror image.
    const int32_t drawnFrom[] = {0, 7, 2, 5, 4, 5, 2, 7};
    const int32_t boatFrom[] = {0, 7, 6, 5, 4, 5, 6, 7};
    for (const char* action : {"idle", "move", "cast", "dig", "boat"}) {
        Handle found;
        ASSERT_TRUE(druid->animations.Find(String(action), found)) << action;
        const HandleOf<Game::OrientedAnimation> set(found);
        const bool boat = String(action) == String("boat");
        for (int32_t i = 0; i < Game::OrientedAnimation::kDirections; ++i) {
            const int32_t from = boat ? boatFrom[i] : drawnFrom[i];
            ASSERT_TRUE(set->Slot(i) != nullptr && set->Slot(i)->sprite) << action << " " << i;
            EXPECT_EQ(set->Slot(i)->sprite.Get(), set->Slot(from)->sprite.Get()) << action << i;
            EXPECT_EQ(set->Slot(i)->mirrorX, from != i) << action << " " << i;
        }
    }
    EXPECT_TRUE(druid->magicSet->Slot(3)->mirrorX);
    EXPECT_EQ(druid->runSet->Slot(2)->sprite->FrameCount(), 12);
    EXPECT_EQ(druid->airSet->Slot(6)->playMode, Game::Animation::PingPong);
    ASSERT_NE(druid->typeDescriptor, nullptr);
    EXPECT_EQ(druid->GetHotSpot().x, 0.0f);
    EXPECT_EQ(druid->GetHotSpot().y, 0.0f);

    Game::WorkerWalkSpeed = 245.0f;
    druid->UpdateWalkSpeed();
    EXPECT_NEAR(druid->runSet->Slot(6)->frameTime, 175.0f / 245.0f * 0.05f, 1e-6f);
}

// Inside the hut, facing west: the light shows the cast's frame every frame,
// and the first cast of each step sounds once.
TEST_F(DruidTest, TheLightFollowsTheCastAndTheFirstCastSoundsOncePerStep)
{
    druid->direction = 6;
    const int before = Played("druid_first_cast");
    const Handle task = druid->NewTask();
    druid->AddStep(String("cast"), false, 2.5f);
    druid->AddStep(String("cast"), false, 1.0f);
    druid->SubmitTask();
    int castFrames = 0;
    for (int i = 0; i < 160 && druid->runQueue.Count() > 0; ++i) {
        druid->Update(kDruidFrame);
        if (!druid->currentStep) {
            continue;
        }
        ++castFrames;
        const Game::OrientedAnimation& cast = *druid->animationSet;
        EXPECT_EQ(druid->magicSet->currentDirection, cast.currentDirection) << i;
        EXPECT_EQ(druid->magicSet->Slot(6)->frame, cast.Slot(6)->frame) << i;
        if (i == 120) {
            EXPECT_EQ(Played("druid_first_cast"), before + 1)
                << "the 2.5 s step passes frame 1 thrice";
        }
    }
    EXPECT_GT(castFrames, 150);
    EXPECT_FALSE(druid->outside);
    EXPECT_EQ(Played("druid_first_cast"), before + 2) << "the second step sounds again";
}

TEST_F(DruidTest, TheLightIsDrawnOverACastingDruidInside)
{
    druid->SetPosition({400.0f, 300.0f});
    SubmitWork(*druid, "cast", 5.0f);
    Step(20);
    ASSERT_FALSE(druid->outside);
    const platform::PixelImage cast = DrawFrame();
    HandleOf<Game::Task>(druid->currentStep)->action = String("dig");
    const platform::PixelImage dig = DrawFrame();
    int differing = 0;
    for (int y = 180; y < 220; ++y) {
        for (int x = 390; x < 440; ++x) {
            differing +=
                leveltest::Near(leveltest::Pixel(cast, x, y), leveltest::Pixel(dig, x, y), 4) ? 0
                                                                                              : 1;
        }
    }
    EXPECT_GT(differing, 30);
}

TEST_F(DruidTest, AtItsHutItSlipsInWithoutTheDoorAndDeliversOnlyAfterTheWalkHome)
{
    SetStock(0, 0, 0, 0);
    druid->outside = true;
    druid->carriedLoad.FoodProfit = 4;
    Submit(*druid, hut);
    ASSERT_TRUE(RunOut(*druid));
    EXPECT_FALSE(druid->outside);
    EXPECT_EQ(Played("building_ppl_in"), 1);
    EXPECT_EQ(home->doorTimer, 0.0f) << "no door plays";
    EXPECT_EQ(druid->CarriedAmounts()[0], 4);
    EXPECT_EQ(Level().ResourceAmounts()[0], 0);

    druid->outside = true;
    druid->busy = true;
    druid->StopWork();
    ASSERT_TRUE(RunOut(*druid));
    EXPECT_FALSE(druid->outside);
    EXPECT_FALSE(druid->busy);
    EXPECT_EQ(Level().ResourceAmounts()[0], 4);
    EXPECT_FALSE(druid->IsCarrying());
}

TEST_F(DruidTest, AHutlessDruidAtAHutStopsWorkAndWalksToTheMainBuildingAfterItsQueue)
{
    HandleOf<Game::Druid> stray = NewDruid(Handle());
    stray->outside = true;
    stray->busy = true;
    HandleOf<Clickable> far = Put<Clickable>({700.0f, 300.0f, 10.0f, 10.0f});
    const Handle toHut = Submit(*stray, hut);
    const Handle onward = Submit(*stray, far);
    for (int i = 0; i < 500 && stray->runQueue.Count() > 0 && stray->runQueue.At(0) == toHut; ++i) {
        stray->Update(kDruidFrame);
    }
    ASSERT_EQ(stray->runQueue.Count(), 2);
    EXPECT_EQ(stray->runQueue.At(0), onward);
    EXPECT_EQ(TaskAt(*stray, 1).finalTarget, Handle(home));
    EXPECT_TRUE(stray->sentHome);
    EXPECT_TRUE(stray->busy);
    EXPECT_TRUE(stray->outside) << "not its hut";
    stray->Unlink();
}

TEST_F(DruidTest, StoppingWithAHutDropsTheQueueWithoutOneWalksHomeBehindIt)
{
    HandleOf<Game::Druid> stray = NewDruid(Handle());
    HandleOf<Clickable> far = Put<Clickable>({700.0f, 300.0f, 10.0f, 10.0f});
    struct Case {
        Game::Druid* unit;
        Game::MapObject* home;
        int32_t queued;
        bool busy;
    };
    const Case cases[] = {{druid.Get(), hut.Get(), 1, false}, {stray.Get(), home.Get(), 3, true}};
    for (const Case& c : cases) {
        c.home->workerSlots.Add(true);
        c.unit->busy = true;
        Submit(*c.unit, far);
        SubmitWork(*c.unit, "cast", 1.0f);
        c.unit->StopWork();
        ASSERT_EQ(c.unit->runQueue.Count(), c.queued);
        const Game::Task& walk = TaskAt(*c.unit, c.queued - 1);
        EXPECT_EQ(walk.finalTarget, Handle(c.home->ownIndex));
        EXPECT_TRUE(walk.action.IsEmpty());
        EXPECT_FALSE(walk.onFinish.IsEmpty());
        EXPECT_EQ(c.unit->busy, c.busy);
        EXPECT_TRUE(c.unit->sentHome);
        EXPECT_FALSE(c.home->workerSlots.At(0));
    }
    stray->Unlink();
}

// A refunded job leaves every druid with nothing but its walk home.
TEST_F(DruidTest, ACancelledJobLeavesOnlyTheWalkHome)
{
    HandleOf<Game::Druid> stray = NewDruid(Handle());
    HandleOf<Clickable> target = Put<Clickable>({700.0f, 300.0f, 10.0f, 10.0f});
    auto& jobs = *Game::ObjectAs<Game::GlobalTaskManager>(Level().druidTasks);
    HandleOf<Game::GlobalTask> job = New<Game::GlobalTask>();
    job->target = target;
    job->forDruids = 1;
    for (Game::Druid* unit : {druid.Get(), stray.Get()}) {
        job->units.Add(Handle(unit->ownIndex));
        SubmitWork(*unit, "cast", 1.0f);
    }
    jobs.active.Add(job);
    ASSERT_TRUE(jobs.CancelTasksOf(target));
    ASSERT_EQ(druid->runQueue.Count(), 1);
    EXPECT_EQ(TaskAt(*druid, 0).finalTarget, Handle(hut));
    ASSERT_EQ(stray->runQueue.Count(), 1) << "the cast does not go on";
    EXPECT_EQ(TaskAt(*stray, 0).finalTarget, Handle(home));
    stray->Unlink();
}

TEST_F(DruidTest, OnSnowARunLeavesFourPrintsACycleAtFramesTwoFiveEightAndEleven)
{
    PaintMap(kDruidSnowKind);
    druid->outside = true;
    druid->SetPosition({900.0f, 600.0f});
    HandleOf<Clickable> far = Put<Clickable>({20.0f, 600.0f, 10.0f, 10.0f});
    Submit(*druid, far);
    std::vector<int32_t> frames;
    std::vector<const SpriteAnimation*> images;
    for (int i = 0; i < 120; ++i) {
        const size_t before = ObjectsOf<Game::FootPrint>().size();
        druid->Update(kDruidFrame);
        const std::vector<Game::FootPrint*> prints = ObjectsOf<Game::FootPrint>();
        if (prints.size() > before) {
            frames.push_back(druid->animationSet->Slot(druid->direction)->frame);
            images.push_back(prints.back()->sprite->sprite.Get());
        }
    }
    EXPECT_EQ(druid->direction, 6);
    // 120 frames of 17 ms over a cycle of 12 x 0.05 s: three cycles and more.
    ASSERT_GE(frames.size(), 12u);
    const int32_t cycle[] = {2, 5, 8, 11};
    size_t at = 0;
    while (cycle[at] != frames[0]) {
        ++at;
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        const int32_t frame = cycle[(at + i) % 4];
        EXPECT_EQ(frames[i], frame) << i;
        // West prints mirror the east ones; the right foot (frames 5 and 11)
        // is the positive kind.
        const String foot(frame == 5 || frame == 11 ? "008" : "002");
        EXPECT_EQ(images[i], Resources::GetSpriteAnimation(
                                 String("data\\images\\particles\\footprints\\e\\") + foot)
                                 .Get())
            << i;
    }
}

} // namespace
} // namespace mapobjecttest
