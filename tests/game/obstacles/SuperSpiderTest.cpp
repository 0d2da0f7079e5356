// Super spiders, their nest and the spider queen on level 1's grass, made by
// the factory from the demo kinds, with a druids' hut: the drive-away and
// the return only once the timer has run out, the drop-in, the route check
// that holds a return back 3 s, the nest's fall, the dismissal, and the
// queen armed once, landing only where nobody is cut off, releasing her
// spiders on the ground and sent up for good; their sizes beside the road
// spider and a settler. Seeded by the fixture.
#include "../buildings/QuestLevel.h"

#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "framework/render/SpriteAnimation.h"
#include "hud/ShopDialog.h"
#include "objects/Animation.h"
#include "obstacles/BossSpiderObstacle.h"
#include "obstacles/SpiderRelease.h"
#include "obstacles/SuperSpider.h"
#include "obstacles/SuperSpiderNest.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/TraceObserver.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace superspidertest {

// The nest and two spiders of order 1, the queen and a spider of order 2, a
// spider of an order nobody shares.
constexpr const char* kSpiders =
    R"(<editor name="Objects\super_spider_nest" type="3" x="40" y="600" order="1"/>
       <editor name="Objects\super_spider_ne" type="3" x="200" y="560" order="1"/>
       <editor name="Objects\super_spider_sw" type="3" x="420" y="560" order="1"/>
       <editor name="Objects\boss_spider" type="3" x="640" y="460" order="2" range="200"/>
       <editor name="Objects\super_spider_ne" type="3" x="660" y="620" order="2"/>
       <editor name="Objects\super_spider_sw" type="3" x="820" y="380" order="5"/>
       <editor name="Objects\BuildingPlace" type="3" x="40" y="300" building="13"/>)";

class SuperSpiderTest : public buildingtest::QuestLevel {
protected:
    void SetUp() override
    {
        levelObjects = std::string(kMainBuilding) + kSpiders;
        QuestLevel::SetUp();
        SetGoal(Game::SuperSpiderNest::kRemoveSpiderNestGoal, 1);
        SetStock(100, 0, 0, 0);
        Step();
    }

    // The spiders by their placed x: 200 and 420 the nest's, 660 the queen's,
    // 820 nobody's.
    static Game::SuperSpider& Spider(float x)
    {
        for (Game::SuperSpider* spider : ObjectsOf<Game::SuperSpider>()) {
            if (spider->PlacedPosition().x == x) {
                return *spider;
            }
        }
        throw std::runtime_error("no spider placed there");
    }
    static Game::SuperSpiderNest& Nest() { return *ObjectsOf<Game::SuperSpiderNest>().at(0); }
    static Game::BossSpiderObstacle& Queen()
    {
        return *ObjectsOf<Game::BossSpiderObstacle>().at(0);
    }
    // A point of a super spider's body, in either facing.
    static int BodyX(const Game::SuperSpider& spider) { return static_cast<int>(spider.x) + 92; }
    static int BodyY(const Game::SuperSpider& spider) { return static_cast<int>(spider.y) + 40; }
    static bool Blocks(const Game::GameObject& object)
    {
        return object.typeDescriptor->UsedPoints.At(0).Count() > 0 && object.outlineIndex == 0;
    }
    // The cast's end, as the druid's step reports it.
    static void DriveAway(Game::SuperSpider& spider)
    {
        HandleOf<Game::Task> cast = New<Game::Task>(Handle(), String("cast"), false, 1.0f);
        spider.OnWorkStarted(cast);
        spider.OnWorkFinished(cast);
    }
};

TEST_F(SuperSpiderTest, TheFactoryMakesTheKindsAndTheVariantsShowTheOppositePictures)
{
    ASSERT_EQ(ObjectsOf<Game::SuperSpider>().size(), 4u);
    EXPECT_EQ(ObjectsOf<Game::SuperSpiderNest>().size(), 1u);
    EXPECT_EQ(ObjectsOf<Game::BossSpiderObstacle>().size(), 1u);
    // "_ne" is variant 0 with the south-west pictures, "_sw" the other way round.
    const char* idle = "data\\images\\spiders\\superspider\\idle\\";
    EXPECT_EQ(Spider(200).idleImage->sprite.Get(),
              Game::NewAnimation(String(idle) + String("sw"))->sprite.Get());
    EXPECT_EQ(Spider(420).idleImage->sprite.Get(),
              Game::NewAnimation(String(idle) + String("ne"))->sprite.Get());
    EXPECT_TRUE(Blocks(Spider(200)));
    EXPECT_TRUE(Spider(200).usesDruids);
    EXPECT_EQ(Spider(200).returnTimer, 20.0f) << "the row's time_update";
    EXPECT_TRUE(Blocks(Nest()));
    EXPECT_FALSE(Blocks(Queen())) << "hanging";
    EXPECT_FALSE(Queen().idleImage->mirrorX);
    HandleOf<Game::BossSpiderObstacle> mirrored = New<Game::BossSpiderObstacle>(
        Game::BossSpiderEditor::GetOrCreate(String("Objects\\boss_spider_sw_rev")));
    EXPECT_TRUE(mirrored->idleImage->mirrorX) << "variant 11";
    EXPECT_TRUE(mirrored->descendImage->mirrorX);
    EXPECT_FALSE(Queen().selectable);
    EXPECT_EQ(Queen().height, 1.0f);
}

// Away, the timer runs down only to 0 and no further; the nest lets the
// spider in only once it is below 0, and the drop-in lasts one play there
// and back of the rearing.
TEST_F(SuperSpiderTest, ADrivenAwaySpiderReturnsOnlyOnceItsTimerIsBelowZero)
{
    Game::SuperSpider& spider = Spider(200);
    spider.OnWorkProgress([] {
        HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("cast"), false, 2.0f);
        step->elapsed = 0.5f;
        return step;
    }());
    EXPECT_EQ(spider.fade, 0.25f) << "it fades with the cast";
    DriveAway(spider);
    EXPECT_FALSE(spider.present);
    EXPECT_FALSE(Blocks(spider));
    EXPECT_FALSE(spider.roadObstacle);
    EXPECT_GE(spider.returnTimer, 0.75f * 20.0f);
    EXPECT_LE(spider.returnTimer, 1.25f * 20.0f);
    EXPECT_EQ(Goal(Game::SuperSpiderNest::kRemoveSpiderNestGoal).current, 0) << "no goal";

    spider.returnTimer = 0.0f;
    Step(kStepsPerSecond);
    EXPECT_FALSE(spider.appearing) << "exactly 0 has not run out";
    EXPECT_EQ(spider.returnTimer, 0.0f);

    Game::SuperSpider& stray = Spider(820);
    DriveAway(stray);
    stray.returnTimer = 0.01f;
    Step(kStepsPerSecond);
    EXPECT_FALSE(stray.appearing) << "no releaser shares its order";
    EXPECT_LT(stray.returnTimer, 0.0f);
    EXPECT_GT(stray.returnTimer, -0.017f) << "the countdown stops once not above 0";
}

// The drop-in starts invisible over the road and ends with the body drawn.
TEST_F(SuperSpiderTest, TheNestLetsASpiderDropBackInWithDustAndSound)
{
    Game::SuperSpider& spider = Spider(420);
    const int bodyX = BodyX(spider);
    const int bodyY = BodyY(spider);
    const leveltest::Rgb body = leveltest::Pixel(Screenshot(), bodyX, bodyY);
    DriveAway(spider);
    spider.returnTimer = -0.001f;
    const int sounds = Played("spider_idle");
    Step();
    ASSERT_TRUE(spider.appearing);
    EXPECT_TRUE(Blocks(spider));
    EXPECT_TRUE(spider.roadObstacle);
    EXPECT_TRUE(spider.dust->playing);
    EXPECT_EQ(Played("spider_idle"), sounds + 1);
    EXPECT_GE(spider.returnTimer, 0.75f * 20.0f) << "the next wait drawn at once";
    EXPECT_EQ(spider.fade, 1.0f) << "it came in after its own update";
    EXPECT_EQ(spider.DrawAlpha(), 0.0f);
    const leveltest::Rgb ground = leveltest::Pixel(Screenshot(), bodyX, bodyY);
    EXPECT_FALSE(leveltest::Near(ground, body, 30)) << "nothing drawn yet";

    const Game::Animation& rearing = *spider.actionImage;
    const int32_t n = rearing.sprite->FrameCount();
    Step();
    EXPECT_GT(spider.DrawAlpha(), 0.0f);
    EXPECT_LT(spider.DrawAlpha(), 0.01f) << "(1 - fade) squared";
    int frames = 1;
    while (spider.appearing && frames < 10 * kStepsPerSecond) {
        EXPECT_FALSE(spider.selectable);
        Step();
        ++frames;
    }
    EXPECT_TRUE(spider.present);
    EXPECT_TRUE(spider.selectable);
    EXPECT_FALSE(spider.dust->playing);
    EXPECT_EQ(spider.fade, 0.0f);
    EXPECT_EQ(spider.currentImage, spider.idleImage);
    const float play = static_cast<float>(2 * n - 2) * rearing.frameTime;
    EXPECT_NEAR(static_cast<float>(frames) * 0.017f, play, 0.05f) << "one play there and back";
    EXPECT_TRUE(leveltest::Near(leveltest::Pixel(Screenshot(), bodyX, bodyY), body, 10));
}

// A return that would cut a busy worker off from the main building waits
// exactly 3 s, open; then it is tried again.
TEST_F(SuperSpiderTest, AReturnThatCutsAWayOffWaitsExactlyThreeSeconds)
{
    Game::SuperSpider& spider = Spider(200);
    DriveAway(spider);
    WallWithAGapUnder(spider);
    spider.returnTimer = -1.0f;
    Game::TryRespawnSuperSpider(Handle(spider.ownIndex));
    EXPECT_FALSE(spider.appearing);
    EXPECT_EQ(spider.returnTimer, 3.0f);
    EXPECT_FALSE(Blocks(spider));
    int frames = 0;
    do {
        Step();
        ++frames;
    } while (spider.returnTimer != 3.0f && frames < 4 * kStepsPerSecond);
    EXPECT_NEAR(static_cast<float>(frames) * 0.017f, 3.0f, 0.017f) << "tried again, held again";
    EXPECT_FALSE(spider.appearing);

    Level().completed = true;
    spider.returnTimer = -1.0f;
    Game::TryRespawnSuperSpider(Handle(spider.ownIndex));
    EXPECT_EQ(spider.returnTimer, -1.0f) << "nothing at all while the level ends";
}

// Queued or under way the nest releases nothing; torn down it counts its
// goal, opens, stays invisible in the level and never releases again.
TEST_F(SuperSpiderTest, AfterTheNestsFallNoSpiderComesBack)
{
    Game::SuperSpider& spider = Spider(200);
    DriveAway(spider);
    spider.returnTimer = -1.0f;
    Nest().workProgress = 0.0f;
    Step(10);
    EXPECT_FALSE(spider.appearing) << "queued";

    HandleOf<Game::Task> step = New<Game::Task>(Handle(), String("action"), true, 4.0f);
    step->elapsed = 1.0f;
    Nest().OnWorkProgress(step);
    EXPECT_EQ(Nest().alpha, 0.75f);
    Step(10);
    EXPECT_FALSE(spider.appearing) << "being torn down";
    const Handle nest(Nest().ownIndex);
    Nest().OnWorkFinished(step);
    EXPECT_EQ(Nest().alpha, 0.0f);
    EXPECT_EQ(Nest().workProgress, -1.0f);
    EXPECT_FALSE(Blocks(Nest()));
    EXPECT_EQ(Goal(Game::SuperSpiderNest::kRemoveSpiderNestGoal).current, 1);
    EXPECT_FALSE(Nest().goalLink);
    Step(2 * kStepsPerSecond);
    EXPECT_FALSE(spider.present || spider.appearing);
    EXPECT_GE(Level().objects.IndexOf(nest), 0) << "it stays, invisible";
}

TEST_F(SuperSpiderTest, TheNestIsTornDownByAWorkerWithAction)
{
    ClickCentre(Nest());
    Game::GlobalTask* job = JobOf(Level().workerTasks, Handle(Nest().ownIndex));
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(PlanStep(*job, 0, 0).action, String("action"));
    EXPECT_EQ(PlanStep(*job, 0, 0).duration, Nest().actionInfo->TimeCost);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return Nest().alpha == 0.0f; }));
    EXPECT_EQ(Goal(Game::SuperSpiderNest::kRemoveSpiderNestGoal).current, 1);
}

// The dismissal takes every super spider off at once, their timers kept;
// they come back as driven-away ones do.
TEST_F(SuperSpiderTest, TheDismissalTakesEverySpiderOffAndKeepsTheirTimers)
{
    Spider(420).returnTimer = 7.0f;
    Game::DismissSuperSpiders(Level());
    for (Game::SuperSpider* spider : ObjectsOf<Game::SuperSpider>()) {
        EXPECT_FALSE(spider->present);
        EXPECT_FALSE(spider->selectable);
        EXPECT_FALSE(spider->roadObstacle);
        EXPECT_FALSE(Blocks(*spider));
    }
    EXPECT_EQ(Spider(420).returnTimer, 7.0f);
    Spider(420).returnTimer = 0.01f;
    Step(2);
    EXPECT_TRUE(Spider(420).appearing);
}

// Away it shows only while a highlight pulse of it runs; present it is drawn
// over the grass.
TEST_F(SuperSpiderTest, AnAwaySpiderIsDrawnOnlyUnderAHighlightPulse)
{
    Game::SuperSpider& spider = Spider(200);
    const int bodyX = BodyX(spider);
    const int bodyY = BodyY(spider);
    const leveltest::Rgb grass = leveltest::Pixel(Screenshot(), bodyX, bodyY - 60);
    const leveltest::Rgb body = leveltest::Pixel(Screenshot(), bodyX, bodyY);
    EXPECT_FALSE(leveltest::Near(body, grass, 30)) << "its body on the road";
    DriveAway(spider);
    Step();
    EXPECT_FALSE(leveltest::Near(leveltest::Pixel(Screenshot(), bodyX, bodyY), body, 10))
        << "away: not drawn";
    const leveltest::Rgb away = leveltest::Pixel(Screenshot(), bodyX, bodyY);
    spider.SetHighlighted(0);
    Step();
    EXPECT_FALSE(leveltest::Near(leveltest::Pixel(Screenshot(), bodyX, bodyY), away, 30))
        << "shown while the pulse runs";
}

// Armed once; a landing that would cut a way off waits 2 to 3 s, open; a
// passed one lowers her over 3 s, blocking, and she tries no more on the way
// down (a later change of the ways does not open her again).
TEST_F(SuperSpiderTest,
       TheQueenIsArmedOnceRetriesEveryTwoToThreeSecondsAndLandsThreeSecondsAfterAPass)
{
    Game::BossSpiderObstacle& queen = Queen();
    WallWithAGapUnder(queen);
    EXPECT_TRUE(queen.Arm());
    EXPECT_FALSE(queen.Arm()) << "armed already";
    Step();
    EXPECT_FALSE(Blocks(queen));
    EXPECT_GE(queen.retryTimer, 2.0f);
    EXPECT_LE(queen.retryTimer, 3.0f);
    EXPECT_EQ(queen.height, 1.0f);
    const float wait = queen.retryTimer;
    Step(static_cast<int>(wait / 0.017f) - 1);
    EXPECT_GT(queen.retryTimer, 0.0f) << "no attempt in between";
    EXPECT_EQ(queen.height, 1.0f);

    for (NavCell& cell : Map().pathMap->cells) {
        cell.value = 1;
    }
    ASSERT_TRUE(
        StepUntil(kStepsPerSecond, [&] { return queen.currentImage == queen.descendImage; }));
    EXPECT_TRUE(Blocks(queen));
    EXPECT_TRUE(queen.roadObstacle);
    WallWithAGapUnder(queen);
    int frames = 0;
    while (queen.height > 0.0f && frames < 5 * kStepsPerSecond) {
        Step();
        ++frames;
        ASSERT_TRUE(Blocks(queen)) << "no attempt while descending";
    }
    EXPECT_NEAR(static_cast<float>(frames) * 0.017f, 3.0f, 0.02f);
    EXPECT_EQ(queen.height, 0.0f);
    EXPECT_FALSE(queen.armed);
    EXPECT_TRUE(queen.selectable);
    EXPECT_EQ(queen.currentImage, queen.landingImage);
    EXPECT_EQ(Played("spider_queen_income"), 1);
    ASSERT_TRUE(StepUntil(kStepsPerSecond, [&] { return queen.currentImage == queen.idleImage; }));
}

TEST_F(SuperSpiderTest, TheQueenTriesNothingWhileTheShopIsOpenOrTheLevelEnds)
{
    Game::BossSpiderObstacle& queen = Queen();
    queen.Arm();
    Hud().shopDialog->shown = true;
    Step(10);
    EXPECT_EQ(queen.retryTimer, 0.0f) << "no delay set";
    EXPECT_EQ(queen.currentImage, queen.idleImage);
    Hud().shopDialog->shown = false;
    Level().completed = true;
    Step(10);
    EXPECT_EQ(queen.currentImage, queen.idleImage);
    Level().completed = false;
    Step();
    EXPECT_EQ(queen.currentImage, queen.descendImage);
}

// On the ground, idle and without a job, she lets her order's spiders in;
// the druid's cast sends her up for good.
TEST_F(SuperSpiderTest, TheQueenReleasesOnlyOnTheGroundAndOnceExiledNeverComesBack)
{
    Game::BossSpiderObstacle& queen = Queen();
    Game::SuperSpider& hers = Spider(660);
    DriveAway(hers);
    hers.returnTimer = -1.0f;
    queen.Arm();
    ASSERT_TRUE(StepUntil(4 * kStepsPerSecond, [&] { return queen.height == 0.0f; }));
    EXPECT_TRUE(hers.appearing) << "released once on the ground";
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return hers.present; }));

    DriveAway(hers);
    hers.returnTimer = -1.0f;
    queen.workProgress = 0.0f;
    Step(10);
    EXPECT_FALSE(hers.appearing) << "not while the druid's job is queued";
    queen.workProgress = -1.0f;

    HandleOf<Game::Task> cast = New<Game::Task>(Handle(), String("cast"), false, 2.0f);
    cast->elapsed = 1.0f;
    queen.OnWorkProgress(cast);
    EXPECT_EQ(queen.workProgress, 0.5f);
    queen.OnWorkFinished(cast);
    EXPECT_TRUE(queen.leaving);
    EXPECT_FALSE(queen.selectable);
    EXPECT_FALSE(queen.roadObstacle);
    EXPECT_FALSE(Blocks(queen));
    EXPECT_EQ(queen.landingImage->playMode, Game::Animation::Reverse);
    EXPECT_EQ(Played("spider_queen_exile"), 1);
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return !queen.leaving; }));
    EXPECT_EQ(queen.height, 1.0f);
    EXPECT_FALSE(queen.Arm()) << "never armed again";
    Step(kStepsPerSecond);
    EXPECT_FALSE(hers.appearing) << "nobody releases her spider any more";
}

// Clicked, the hut's druid walks over and casts: the spider goes away and
// the queen, landed, goes up for good.
TEST_F(SuperSpiderTest, ADruidDrivesASpiderAndTheLandedQueenAway)
{
    Game::SuperSpider& spider = Spider(200);
    ClickCentre(spider);
    ASSERT_NE(JobOf(Level().druidTasks, Handle(spider.ownIndex)), nullptr);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return !spider.present; }));
    EXPECT_EQ(spider.workProgress, -1.0f);

    Game::BossSpiderObstacle& queen = Queen();
    queen.Arm();
    ASSERT_TRUE(StepUntil(4 * kStepsPerSecond, [&] { return queen.height == 0.0f; }));
    const Game::Druid& druid = *ObjectsOf<Game::Druid>().at(0);
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return !druid.busy; }))
        << "the druid is free again";
    ClickCentre(queen);
    ASSERT_NE(JobOf(Level().druidTasks, Handle(queen.ownIndex)), nullptr);
    ASSERT_TRUE(StepUntil(40 * kStepsPerSecond, [&] { return queen.leaving; }));
    EXPECT_EQ(Level().ResourceAmounts()[0],
              100 - spider.actionInfo->FoodCost - queen.actionInfo->FoodCost)
        << "nothing gained";
}

TEST_F(SuperSpiderTest, TheQueenHangsHerRangeAboveHerPlaceExactAtTheEnds)
{
    Game::BossSpiderObstacle& queen = Queen();
    EXPECT_EQ(queen.Lift(), 1.0f);
    queen.height = 0.5f;
    EXPECT_FLOAT_EQ(queen.Lift(), std::sin(0.25f * std::numbers::pi_v<float>));
    queen.height = 0.0f;
    EXPECT_EQ(queen.Lift(), 0.0f);
}

TEST_F(SuperSpiderTest, TheCastLastsTheDruidsAnimation)
{
    for (Game::MapObject* target :
         {static_cast<Game::MapObject*>(&Spider(200)), static_cast<Game::MapObject*>(&Queen())}) {
        target->DoAction();
        Game::GlobalTask* job = JobOf(Level().druidTasks, Handle(target->ownIndex));
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(PlanStep(*job, 0, 0).action, String("cast"));
        EXPECT_EQ(PlanStep(*job, 0, 0).duration, FirstHutCastPlay());
    }
}

TEST_F(SuperSpiderTest, TheTraceShowsASpiderAwayAndBack)
{
    levelplay::TraceObserver observer;
    observer.Start(Level());
    DriveAway(Spider(200));
    std::ostringstream out;
    levelplay::Step(false);
    observer.AfterStep(Level(), 17, out);
    Spider(200).returnTimer = -1.0f;
    for (uint32_t ms = 34; !Spider(200).present && ms < 5000; ms += 17) {
        levelplay::Step(false);
        observer.AfterStep(Level(), ms, out);
    }
    EXPECT_NE(out.str().find("Objects\\super_spider_ne#0 present 0\n"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("Objects\\super_spider_ne#0 present 1\n"), std::string::npos)
        << out.str();
}

namespace {

// The rows of an animation's mask hits over all its frames, off its origin:
// the figure's height as a player clicks it.
int SpiderMaskHeight(const char* path)
{
    HandleOf<Game::Animation> animation = Game::NewAnimation(path);
    SpriteAnimation& sprite = *animation->sprite.Get();
    int top = 1 << 20;
    int bottom = -(1 << 20);
    for (int32_t frame = 0; frame < sprite.FrameCount(); ++frame) {
        for (const AnimationSprite& cell : sprite.frames.At(frame)) {
            for (int y = 0; y < static_cast<int>(cell.height); ++y) {
                for (int x = 0; x < static_cast<int>(cell.width); ++x) {
                    const FloatPoint at{cell.x + static_cast<float>(x),
                                        cell.y + static_cast<float>(y)};
                    if (sprite.HitTest(frame, at) == 1) {
                        top = std::min(top, static_cast<int>(at.y));
                        bottom = std::max(bottom, static_cast<int>(at.y));
                    }
                }
            }
        }
    }
    return bottom - top + 1;
}

} // namespace

// Each big spider a size up from the road spider, the queen standing no
// taller than a settler and, even touching down, under one and a half.
TEST_F(SuperSpiderTest, TheBigSpidersReadAsLargeSpidersBesideASettler)
{
    const int settler = SpiderMaskHeight("Data\\Images\\kelvor\\idle\\s");
    const int road = SpiderMaskHeight("data\\images\\spiders\\spider\\idle\\sw");
    const int big = SpiderMaskHeight("data\\images\\spiders\\superspider\\idle\\sw");
    const int queen = SpiderMaskHeight("data\\images\\spider_boss\\idle\\sw");
    const int landing = SpiderMaskHeight("data\\images\\spider_boss\\landing\\sw");
    EXPECT_GT(big, road + road / 8);
    EXPECT_GT(queen, big + big / 8);
    EXPECT_LE(queen, settler);
    EXPECT_LT(2 * landing, 3 * settler);
}

} // namespace superspidertest
