// The wooden bridge over a river of demo level 5's shape: broken it closes
// the only way east, where the route preview turns red; the worker's repair
// opens it, counts the goal once, and the worker then walks across. Its fire,
// put out and rebuilt; its start states; what each cost row's repair is
// worth; stairs and kinds without pictures, dust or settings of their own.
#include "CrossingLevel.h"

#include "buildings/Bridge.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "hud/ExpirienceManager.h"
#include "objects/ObjectSelection.h"
#include "units/marks/Waymark.h"
#include "units/navigation/PathObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace buildingtest {
namespace {

// The deck over the river, which the broken bridge closes.
const FloatRect kDeck = {640.0f, 340.0f, 80.0f, 60.0f};
// The middle of kDeck: 640 + 80 / 2 = 680 and 340 + 60 / 2 = 370. It serves both as the point to
// click and as the cell whose blocking is checked.
constexpr int kDeckX = 680;
constexpr int kDeckY = 370;
// Well past the river's east side at 720, so a route from the main building's side has to cross
// the deck.
constexpr IntPoint kEastBank = {860, 420};

// A level with one broken bridge over a river and a waymark beyond it. Tests either send the
// worker by clicking or call the repair callbacks directly, and can add further bridges of any
// kind next to the one in the level.
class BridgeTest : public CrossingLevel {
protected:
    // The river's sides match kDeck, which runs from 640 to 640 + 80 = 720. Moving one without the
    // other would leave a gap beside the deck or land under it, and the bridge would no longer be
    // the only way.
    void SetUp() override
    {
        riverWest = 640.0f;
        riverEast = 720.0f;
        SetUpCrossings(R"(<editor name="Objects\Bridge_0" type="3" x="615" y="328" broken="true"/>)"
                       R"(<editor name="Objects\waymark_0" type="3" x="860" y="360"/>)",
                       {kDeck});
    }

    // The first worker of the main building. The tests here order jobs for one worker unless they
    // raise the cost row's head count.
    static Game::Worker& TheWorker()
    {
        auto& home = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
        return *Game::ObjectAs<Game::Worker>(home.workers.At(0));
    }
    // Asks the map afresh on each call and drops the route itself, so it can be called before and
    // after a repair to see whether the way has changed.
    static bool RouteEast()
    {
        Array<RoutePoint> route;
        return Map().FindRoute(Handle(TheWorker().ownIndex), kEastBank, route, false);
    }
    // Wood is entry 1 of the resource amounts.
    static int Wood() { return Level().ResourceAmounts()[1]; }
    static Game::ExpirienceManager& Experience()
    {
        return *Game::ObjectAs<Game::ExpirienceManager>(gGame->experience);
    }

    // The repair through its callbacks, no worker needed.
    static void Repair(Game::Bridge& bridge)
    {
        // Start comes before done, the order in which a worker's job would reach them. Both run at
        // once, so the bridge is repaired on return without a step of the game.
        bridge.OnRepairStart(Handle());
        bridge.OnRepairDone(Handle());
    }

    // A bridge of that kind number at (100, 500) on the level.
    HandleOf<Game::Bridge> Standalone(int32_t kind, bool broken = true, bool decor = false)
    {
        // The kind is part of the name, so bridges of different kinds get descriptors of their own
        // and setting Variant for one does not change another.
        Game::ObjectEditor* type =
            Game::BridgeEditor::GetOrCreate(String("Objects\\TestBridge_") + String::FromInt(kind));
        type->Variant = kind;
        return Place(type, broken, decor);
    }

    // A bridge of that descriptor at (100, 500) on the level.
    HandleOf<Game::Bridge> Place(Game::ObjectEditor* type, bool broken = true, bool decor = false)
    {
        // Held through a pointer so that the placement keeps its address when the vector grows.
        // The bridge is constructed with that address.
        auto& placement = *placements.emplace_back(std::make_unique<Game::GameObjectEditor>());
        placement.X = 100;
        placement.Y = 500;
        placement.Broken = broken;
        placement.Decor = decor;
        placement.TypeDescriptor = type;
        // The placement has to be filled in before this, since the constructor receives it and the
        // start state, broken, repaired or decoration, comes from it.
        HandleOf<Game::Bridge> bridge = New<Game::Bridge>(type, &placement);
        bridge->UpdateBounds();
        Game::GameScreen::Add(gGame->currentLevel, bridge);
        return bridge;
    }

    // Owns the placements of the bridges made by Place for as long as the fixture lives, well
    // beyond the call that created them.
    std::vector<std::unique_ptr<Game::GameObjectEditor>> placements;
};

// Follows one repair from the click to the worker's walk over the deck. Blocking, route and
// waymark are checked before, during and after the work, because the deck must open at its end and
// not at its start.
TEST_F(BridgeTest, TheRepairOpensTheOnlyWayEastAndAWorkerThenCrosses)
{
    Game::Bridge& bridge = Only<Game::Bridge>();
    Game::Waymark& sign = Only<Game::Waymark>();
    Game::GoalItem& goal = Goal(4, 5);
    SetStock(100, 100, 100, 100);
    Step();
    ASSERT_TRUE(StepUntilGoalsLanded(3 * kStepsPerSecond)) << "the stock's goals confirmed first";
    EXPECT_TRUE(bridge.roadObstacle);
    EXPECT_TRUE(Blocked(kDeckX, kDeckY)) << "cell set 0 closes the deck";
    EXPECT_FALSE(RouteEast());
    EXPECT_FALSE(sign.reachable);

    // x and y are the sign's top left corner, so half its size is added to hit the middle.
    ClickAt(static_cast<int>(sign.x + sign.w / 2.0f), static_cast<int>(sign.y + sign.h / 2.0f));
    const std::vector<Game::PathObject*> trails = ObjectsOf<Game::PathObject>();
    ASSERT_EQ(trails.size(), 1u) << "the sign shows the way it would take";
    const Game::PathObject& trail = *trails.front();
    // splitIndex is the first dot of the closed part. It must lie within the dots before it is
    // used as an index; equal to the count, it would mean that no part is red.
    ASSERT_LT(trail.splitIndex, trail.dots.Count());
    EXPECT_NEAR(trail.dots.At(trail.splitIndex)->x, 640.0f, 30.0f) << "red from the bridge on";
    // The preview does not stop at the river but carries on to the far bank.
    EXPECT_GT(trail.dots.At(trail.dots.Count() - 1)->x, 800.0f);

    // Taken as a baseline, since the stock's goals or the level may already have given experience.
    const int experience = Experience().levelTotal;
    ClickAt(kDeckX, kDeckY);
    // The cost of 25 is taken when the job is ordered, 100 - 25 = 75, before the worker has set
    // out.
    EXPECT_EQ(Wood(), 75);
    ASSERT_EQ(WorkerJobs().queue.Count(), 1);
    EXPECT_EQ(Game::VoiceLineOf(*Game::ObjectAs<Game::GlobalTask>(WorkerJobs().queue.At(0))),
              String("worker_will_fix"));
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return bridge.repairLevel > 0.0f; }));
    EXPECT_FALSE(bridge.selectable);
    EXPECT_TRUE(Blocked(kDeckX, kDeckY)) << "closed until the repair ends";
    // A negative workProgress means that no job is attached. It is 0 while one is queued and rises
    // with the work.
    ASSERT_TRUE(StepUntil(15 * kStepsPerSecond, [&] { return bridge.workProgress < 0.0f; }));

    EXPECT_EQ(bridge.repairLevel, 1.0f);
    EXPECT_EQ(bridge.outlineIndex, 1);
    EXPECT_FALSE(bridge.roadObstacle);
    EXPECT_FALSE(Blocked(kDeckX, kDeckY));
    EXPECT_TRUE(RouteEast());
    EXPECT_EQ(goal.current, 1);
    // The link to the goal is dropped after the first count, which is what keeps a later rebuild
    // from counting again.
    EXPECT_FALSE(bridge.goalLink);
    EXPECT_EQ(Played("bridge_ready"), 1);
    EXPECT_EQ(Experience().levelTotal - experience, 10) << "action_repair_bridge";
    ClickAt(kDeckX, kDeckY);
    EXPECT_EQ(WorkerJobCount(), 0) << "a repaired bridge takes no click";

    // The sign learns of the open way during the steps, not within the repair itself, so it gets
    // up to two seconds.
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return sign.reachable; }));
    ClickAt(static_cast<int>(sign.x + sign.w / 2.0f), static_cast<int>(sign.y + sign.h / 2.0f));
    bool onDeck = false;
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] {
        const Game::Worker& worker = TheWorker();
        // Remembers that the worker was seen on the deck, as he has left it by the time he reads
        // the sign. The bounds are the deck's 640 to 720 drawn in by 10 on each side.
        onDeck = onDeck || (worker.x > 650.0f && worker.x < 710.0f);
        return sign.readProgress > 0.0f;
    }));
    EXPECT_TRUE(onDeck) << "the reader crossed the river on the bridge";
}

// A crossing lies flat: a worker on the deck's middle shows over the planks,
// whatever the crossing's kind and angle.
TEST_F(BridgeTest, WhoeverWalksOnACrossingIsDrawnOverIt)
{
    // Checks the drawing order twice: by pixels on the level's own bridge, then by CompareDepth
    // for the crossings among the loaded descriptors.
    Game::Bridge& bridge = Only<Game::Bridge>();
    Repair(bridge);
    Game::Worker& worker = TheWorker();
    worker.SetPosition({bridge.x + bridge.w / 2.0f, bridge.y + bridge.h / 2.0f});
    // The two frames differ only in this flag, with no step between them, so any changed pixel
    // belongs to the worker.
    worker.outside = true;
    const platform::PixelImage shown = DrawFrame();
    worker.outside = false;
    const platform::PixelImage hidden = DrawFrame();
    // The worker's legs, over the planks under his foot.
    int legs = 0;
    // The window is 20 rows by 13 columns, 260 pixels in all. More than 40 must differ by more
    // than the tolerance of 8, which leaves room for the gaps around the legs.
    for (int y = kDeckY - 20; y < kDeckY; ++y) {
        for (int x = kDeckX - 6; x <= kDeckX + 6; ++x) {
            legs +=
                leveltest::Near(leveltest::Pixel(shown, x, y), leveltest::Pixel(hidden, x, y), 8)
                    ? 0
                    : 1;
        }
    }
    EXPECT_GT(legs, 40) << "the worker shows on the deck";

    // Prefixes of the descriptor names that count as crossings. Fences and ship places are bridges
    // in code too, but nobody walks over them, so they are left out.
    const char* const families[] = {"Objects\\Bridge_", "Objects\\Port_", "Objects\\Stone_bridge_",
                                    "Objects\\Floor_", "Objects\\Stair_"};
    // Counted so that the loop cannot pass by finding nothing, for instance after a change to the
    // descriptors' names.
    int kinds = 0;
    for (const auto& entry : Game::gEditorsManager->Editors) {
        auto* type = dynamic_cast<Game::BridgeEditor*>(entry.value);
        const bool crossing =
            std::any_of(std::begin(families), std::end(families),
                        [&](const char* f) { return entry.key.StartsWith(String(f)); });
        if (type == nullptr || !crossing) {
            continue;
        }
        ++kinds;
        HandleOf<Game::Bridge> piece = Place(type, false);
        // Tried at a quarter, half and three quarters of the height, so that an order which holds
        // only near one edge is found out. The -1 puts the bridge first and the worker over it.
        for (const float share : {0.25f, 0.5f, 0.75f}) {
            worker.SetPosition({piece->x + piece->w / 2.0f, piece->y + piece->h * share});
            EXPECT_EQ(
                Game::GameScreen::CompareDepth(Handle(piece->ownIndex), Handle(worker.ownIndex)),
                -1)
                << entry.key.Chars() << " at " << share;
        }
    }
    EXPECT_GE(kinds, 49) << "every crossing of the demo";
}

// Burns a bridge that has already been repaired and counted, then lets a worker put it out and
// rebuild it. The goal, the experience and the sound must all stay as the first repair left them.
TEST_F(BridgeTest, ABurningBridgeIsPutOutAndRebuiltWithoutCountingTwice)
{
    Game::Bridge& bridge = Only<Game::Bridge>();
    Game::GoalItem& goal = Goal(4, 5);
    SetStock(100, 100, 100, 100);
    Repair(bridge);
    ASSERT_EQ(goal.current, 1);
    ASSERT_TRUE(bridge.canBurn);

    // Ignite takes effect at once: the row, the text, the blocked cells and the lost route are all
    // checked without a step in between.
    bridge.Ignite();
    EXPECT_TRUE(bridge.selectable);
    EXPECT_TRUE(bridge.roadObstacle);
    EXPECT_EQ(bridge.actionInfo, &gGame->objectsInfo.BurningBridge);
    EXPECT_EQ(bridge.textKey, String("burning bridge info"));
    EXPECT_TRUE(Blocked(kDeckX, kDeckY));
    EXPECT_FALSE(RouteEast());
    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return bridge.burnt; }));
    EXPECT_TRUE(bridge.firstFire->playing);
    EXPECT_TRUE(bridge.secondFire->playing);

    // Two workers' plans: water and build for half the row's time each, the
    // callbacks on the first worker's steps only, then the staggered idle.
    gGame->objectsInfo.BurningBridge.PeopelsCost = 2;
    bridge.DoBurningAction();
    ASSERT_EQ(WorkerJobs().queue.Count(), 1);
    const auto& job = *Game::ObjectAs<Game::GlobalTask>(WorkerJobs().queue.At(0));
    ASSERT_EQ(job.workPlans.Count(), 2);
    for (int32_t unit = 0; unit < 2; ++unit) {
        const Game::Task& plan = *Game::ObjectAs<Game::Task>(job.workPlans.At(unit));
        ASSERT_EQ(plan.steps.Count(), 3);
        const char* const actions[] = {"water", "build", "idle"};
        for (int32_t i = 0; i < 3; ++i) {
            const Game::Task& step = *Game::ObjectAs<Game::Task>(plan.steps.At(i));
            EXPECT_EQ(step.action, String(actions[i]));
            if (i < 2) {
                EXPECT_EQ(step.duration, 4.0f);
                // Only the first worker's steps carry a callback. If the second's did too, each
                // stage would be finished twice.
                EXPECT_EQ(step.onFinish.IsEmpty(), unit != 0);
            } else {
                // For the first worker both bounds are 0, so his idle step must last exactly 0;
                // the second's may be anything from 1 to 1.5.
                EXPECT_GE(step.duration, unit == 0 ? 0.0f : 1.0f);
                EXPECT_LE(step.duration, unit == 0 ? 0.0f : 1.5f);
            }
        }
    }
    // Undoes the two-worker job and restores the head count and the stock, so that the click below
    // starts an ordinary job for one worker.
    bridge.CancelAction();
    gGame->objectsInfo.BurningBridge.PeopelsCost = 1;
    SetStock(100, 100, 100, 100);

    const int experience = Experience().levelTotal;
    const int sounds = Played("bridge_ready");
    ClickAt(kDeckX, kDeckY);
    ASSERT_EQ(WorkerJobs().queue.Count(), 1);
    EXPECT_EQ(Game::VoiceLineOf(*Game::ObjectAs<Game::GlobalTask>(WorkerJobs().queue.At(0))),
              String("worker_onmyway"))
        << "a burnt bridge keeps its repaired level";
    // The burning flag falls before burnLevel reaches 0, so both conditions together catch the
    // bridge in the middle of the job.
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond,
                          [&] { return !bridge.burning && bridge.workProgress > 0.0f; }));
    EXPECT_GT(bridge.burnLevel, 0.0f) << "dying down while the water step runs";
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return bridge.burnLevel == 0.0f; }));
    // The way opens here although burnt is waited for only afterwards: walkers need not wait for
    // the rebuild to end.
    EXPECT_FALSE(Blocked(kDeckX, kDeckY)) << "passable once the fire is out";
    EXPECT_TRUE(RouteEast());
    ASSERT_TRUE(StepUntil(6 * kStepsPerSecond, [&] { return !bridge.burnt; }));

    EXPECT_EQ(bridge.outlineIndex, 1);
    EXPECT_FALSE(bridge.roadObstacle);
    EXPECT_EQ(goal.current, 1) << "the goal counts the first repair only";
    EXPECT_EQ(Experience().levelTotal, experience) << "the burning row is worth nothing";
    EXPECT_EQ(Played("bridge_ready"), sounds) << "nor any sound";
    // Gives the flames a second to die out before they are checked.
    Step(60);
    EXPECT_FALSE(bridge.firstFire->playing);
    EXPECT_FALSE(bridge.secondFire->playing);
}

// Compares two placements of the same kind, one repaired and one a broken decoration. Neither is
// linked to a goal or can be selected.
TEST_F(BridgeTest, PiecesStartRepairedOrAsDecorations)
{
    HandleOf<Game::Bridge> repaired = Standalone(1, false);
    HandleOf<Game::Bridge> decoration = Standalone(1, true, true);
    Step();
    EXPECT_EQ(repaired->repairLevel, 1.0f);
    EXPECT_EQ(repaired->outlineIndex, 1);
    EXPECT_FALSE(repaired->roadObstacle);
    EXPECT_FALSE(repaired->goalLink);
    EXPECT_FALSE(repaired->selectable);
    ASSERT_TRUE(repaired->bridgeSettings) << "the wooden bridge has lights";
    // With the step above this makes 30 of the 60 steps in a second, hence a level of about 0.5.
    Step(29);
    EXPECT_NEAR(repaired->lightLevel, 0.5f, 0.02f) << "the lights fade in over a second";
    // Brings the total to 70 steps, more than the fade needs, so the level must stop at exactly 1.
    Step(40);
    EXPECT_EQ(repaired->lightLevel, 1.0f);

    EXPECT_EQ(decoration->repairLevel, 0.0f);
    // A decoration keeps the outline of the broken state but, unlike a bridge waiting for repair,
    // is no road obstacle.
    EXPECT_EQ(decoration->outlineIndex, 0) << "a broken decoration stays impassable";
    EXPECT_FALSE(decoration->roadObstacle);
    EXPECT_FALSE(decoration->goalLink);
    EXPECT_FALSE(decoration->selectable);
    EXPECT_FALSE(decoration->acceptsTouch);
    EXPECT_EQ(decoration->lightLevel, 0.0f);
}

TEST_F(BridgeTest, TheRepairIsWorthTheExperienceAndSoundOfItsCostRow)
{
    Game::ExpirienceManager& experience = Experience();
    const char* const keys[] = {"action_repair_bridge", "action_repair_long_bridge",
                                "action_repair_small_bridge", "action_repair_stair"};
    // The real values give way to 1, 10, 100 and 1000, so the gain alone tells which key was paid.
    // Two keys paid at once would show as well, as 11 for example.
    experience.points.Clear();
    int worth = 1;
    for (const char* key : keys) {
        experience.points.Insert(String(key), worth);
        worth *= 10;
    }
    struct Case {
        Game::ObjectInfo Game::ObjectsInfo::*row;
        int points;
        const char* sound;
    };
    auto& channel = *Game::ObjectAs<Game::AmbientSoundManager>(gGame->ambientSound);
    // Rows share keys: StoneBridgeSmall earns the 1 of action_repair_bridge and BigFence the 1000
    // of action_repair_stair, along with the stair's sound. ShipPlace and the burning row earn
    // nothing and stay silent.
    for (const Case& c : {Case{&Game::ObjectsInfo::StoneBridgeSmall, 1, "bridge_ready"},
                          Case{&Game::ObjectsInfo::LongBridge, 10, "bridge_ready"},
                          Case{&Game::ObjectsInfo::Deck, 100, "bridge_ready"},
                          Case{&Game::ObjectsInfo::BigFence, 1000, "work_finish"},
                          Case{&Game::ObjectsInfo::ShipPlace, 0, nullptr},
                          Case{&Game::ObjectsInfo::BurningStair, 0, nullptr}}) {
        HandleOf<Game::Bridge> bridge = Standalone(1);
        // The row is replaced before the repair, on a new bridge each time, so the outcome depends
        // on the row and not on the kind number, which is always 1.
        bridge->actionInfo = &(gGame->objectsInfo.*c.row);
        // Emptied so that no sound left from the previous case can get in the way of this one.
        channel.noticeSounds.Clear();
        const int before = experience.levelTotal;
        const int bridgeSounds = Played("bridge_ready");
        const int stairSounds = Played("work_finish");
        Repair(*bridge);
        EXPECT_EQ(experience.levelTotal - before, c.points) << c.points;
        // The sum over both sounds must be one, which rules out both being played; the check after
        // it makes sure that it was the right one.
        const int sounds =
            Played("bridge_ready") - bridgeSounds + Played("work_finish") - stairSounds;
        EXPECT_EQ(sounds, c.sound != nullptr ? 1 : 0) << c.points;
        if (c.sound != nullptr) {
            EXPECT_EQ(Played(c.sound) -
                          (std::string(c.sound) == "work_finish" ? stairSounds : bridgeSounds),
                      1);
        }
    }

    // Kind 30 takes the stair row, whose sound is work_finish. With the channel occupied only the
    // sound is lost, not the 1000 points.
    HandleOf<Game::Bridge> silent = Standalone(30);
    OccupyEffectChannel();
    const int before = experience.levelTotal;
    const int stairSounds = Played("work_finish");
    Repair(*silent);
    EXPECT_EQ(experience.levelTotal - before, 1000) << "the stair row's experience all the same";
    EXPECT_EQ(Played("work_finish"), stairSounds) << "no sound over a busy effect channel";
}

TEST_F(BridgeTest, StairsCarryASecondRingAndKindsWithoutRowsRepairPlainly)
{
    HandleOf<Game::Bridge> stair = Standalone(39);
    ASSERT_TRUE(stair->stairRing);
    EXPECT_FALSE(stair->repairedLook->mirrorX);
    stair->selectionRing->ringColour = Game::ObjectSelection::Red;
    stair->selectionRing->colourFades = {0.25f, 0.5f, 0.75f, 1.0f};
    stair->selectionRing->glow = 0.5f;
    // An update of zero seconds copies the ring's state to the second ring without moving any fade
    // on, so the values can be compared exactly.
    stair->Update(0.0f);
    const Game::ObjectSelection& ring = *stair->stairRing;
    EXPECT_EQ(ring.ringColour, Game::ObjectSelection::Red);
    EXPECT_EQ(ring.colourFades, stair->selectionRing->colourFades);
    EXPECT_EQ(ring.glow, 0.5f);
    EXPECT_EQ(ring.ringOffset.x, -24.0f) << "StairSelectionOffset180";
    EXPECT_EQ(ring.ringOffset.y, 12.0f);
    EXPECT_FALSE(stair->selectionRing->big);
    EXPECT_EQ(stair->actionInfo, &gGame->objectsInfo.Stair);

    // Both looks have to be mirrored together, or the stair would flip round when it is repaired.
    HandleOf<Game::Bridge> mirrored = Standalone(31);
    EXPECT_TRUE(mirrored->repairedLook->mirrorX);
    EXPECT_TRUE(mirrored->brokenLook->mirrorX);
    EXPECT_EQ(mirrored->buildDust->sourceDescriptor,
              Game::GameObjectEditor::GetOrCreate(String("Objects\\BuildDustSmall\\stair_180")));

    struct Case {
        int32_t kind;
        bool goal;
    };
    // Kinds 29 and 30 are stairs by family yet have no second ring, because that depends on
    // settings of their own. Kind 999 falls in the ship places, whose family has no goal, so its
    // link stays empty.
    for (const Case& c : {Case{0, true}, Case{29, true}, Case{30, true}, Case{999, false}}) {
        HandleOf<Game::Bridge> plain = Standalone(c.kind);
        EXPECT_FALSE(plain->buildDust) << c.kind;
        EXPECT_FALSE(plain->stairRing) << c.kind;
        EXPECT_FALSE(plain->canBurn) << c.kind;
        EXPECT_EQ(static_cast<bool>(plain->goalLink), c.goal) << c.kind;
        Repair(*plain);
        Step();
        EXPECT_EQ(plain->repairLevel, 1.0f) << c.kind;
        EXPECT_EQ(plain->outlineIndex, 1) << c.kind;
    }
    // The size of the ring comes from the family, so even a kind without a row gets the big one.
    EXPECT_TRUE(Standalone(999)->selectionRing->big);
}

// The demo's farmland: the broken bridge's cells are exactly the walk map's
// gap in the river, so the waymark on the east bank waits for its repair.
class DemoBridgeTest : public leveltest::LevelFixture {};

// Uses the demo's level 5 as it is loaded, so it also guards the level's data: one bridge, one
// stair and the two signs have to be found.
TEST_F(DemoBridgeTest, TheFarmlandsBridgeIsTheOnlyWayToTheEastBank)
{
    LoadLevel(5);
    Step();
    Game::Bridge* bridge = nullptr;
    Game::Bridge* stair = nullptr;
    // The second ring tells the stair from the bridge. Both pointers start as null, so the
    // assertions below catch a level that lacks either of them.
    for (Game::Bridge* piece : ObjectsOf<Game::Bridge>()) {
        (piece->stairRing ? stair : bridge) = piece;
    }
    ASSERT_NE(bridge, nullptr);
    ASSERT_NE(stair, nullptr);
    EXPECT_EQ(stair->actionInfo, &gGame->objectsInfo.Stair);
    EXPECT_TRUE(stair->selectable);
    // The east bank's sign, and the crossroads sign west of the bridge.
    Game::Waymark* east = nullptr;
    Game::Waymark* crossroads = nullptr;
    // Only the crossroads sign is known by its text; any other sign is taken for the one on the
    // east bank.
    for (Game::Waymark* sign : ObjectsOf<Game::Waymark>()) {
        (sign->textKey == String("waymark_2") ? crossroads : east) = sign;
    }
    ASSERT_NE(east, nullptr);
    ASSERT_NE(crossroads, nullptr);
    EXPECT_FALSE(east->reachable);
    EXPECT_TRUE(crossroads->reachable);
    EXPECT_TRUE(bridge->reachable) << "mended from the west bank";

    bridge->OnRepairStart(Handle());
    bridge->OnRepairDone(Handle());
    // One step is needed for the sign to take note of the opened cells.
    Step();
    EXPECT_TRUE(east->reachable);
}

} // namespace
} // namespace buildingtest
