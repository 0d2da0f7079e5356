// Trees: three workers chop one of level 1's oaks, which is credited once and
// opens its cells; the palm bay's palms and monstera; the chopping plan with
// its fruit step; a fir placed burning, a fir set alight, watering and the
// charred look; restoring and regrowth with the seeded draws, and a restored
// tree that catches fire again; the kinds without pictures; decorative and
// hidden trees; the ground looks.
#include "FoodLevel.h"

#include "buildings/BuildPlace.h"
#include "buildings/Tree.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "framework/core/ObjectTable.h"
#include "framework/render/Random.h"
#include "framework/render/SpriteAnimation.h"
#include "gui/InfoIcon.h"
#include "obstacles/ForestFirePatch.h"
#include "scenarios/ForestFireManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace buildingtest {
namespace {

// Is the point's walk-grid cell blocked?
bool CellBlocked(float x, float y)
{
    // The point is cut down to whole pixels, and only the blocked bit of its cell is tested,
    // whatever other flags are set there.
    auto& map = *Game::ObjectAs<Game::LevelMap>(Game::Level::Current()->levelMap);
    const IntPoint point = {static_cast<int32_t>(x), static_cast<int32_t>(y)};
    return (map.cellFlags.At(map.CellIndexOf(point)) & Game::LevelMap::kBlocked) != 0;
}

// The foot of a tree placed at (x, y): every demo tree stands at (64, 240).
FloatPoint FootOf(const Game::Tree& tree)
{
    // The placement is read and not the tree's own x and y, since a picture's frame may start away
    // from its placement. A tree placed at (400, 300) has its foot at (464, 540).
    return {static_cast<float>(tree.instanceDescriptor->X) + 64.0f,
            static_cast<float>(tree.instanceDescriptor->Y) + 240.0f};
}

// --- Level 1 as the demo has it, with two more workers at the door.

class TreeOnLevelOne : public mapobjecttest::MapObjectLevel {
protected:
    void SetUp() override
    {
        // Set before the base class's SetUp runs, so that the flag already holds while the level
        // is being made.
        withDemoObjects = true;
        MapObjectLevel::SetUp();
    }

    // The new worker takes the first worker's position, so the main building must already have
    // one. It joins both the screen and the building's list of workers.
    static void AddWorkerAtTheDoor()
    {
        auto& home = *Game::ObjectAs<Game::MainBuilding>(Level().mainBuilding);
        HandleOf<Game::Worker> worker = New<Game::Worker>();
        Game::GameScreen::Add(gGame->currentLevel, worker);
        const Game::GameObject& first = *Game::ObjectOf(home.workers.At(0));
        worker->SetPosition({first.x, first.y});
        home.workers.Add(worker);
    }

    // Waiting jobs are searched before active ones, so a test need not know whether the workers
    // have set out yet. Without a job for the tree the result is null.
    static const Game::GlobalTask* JobOf(const Game::Tree& tree)
    {
        for (const Array<Handle>* jobs : {&WorkerJobs().queue, &WorkerJobs().active}) {
            for (const Handle& entry : *jobs) {
                const auto* job = Game::ObjectAs<Game::GlobalTask>(entry);
                if (job->target.Index() == tree.ownIndex) {
                    return job;
                }
            }
        }
        return nullptr;
    }
};

// The job is followed from the click through the fall to the last worker's return, and wood and
// goal are compared at each stage to catch a second credit.
TEST_F(TreeOnLevelOne, ThreeWorkersChopTheFrontOakWhichIsCreditedOnceAndOpensItsCells)
{
    // The random draws come from this state, so fixing it gives the same run each time.
    ObjectTable::Instance->randomState = 38;
    const std::vector<Game::Tree*> oaks = ObjectsOf<Game::Tree>();
    ASSERT_EQ(oaks.size(), 6u) << "the three oaks the tree goal asks for and three pines";
    const auto front = std::find_if(oaks.begin(), oaks.end(), [](const Game::Tree* tree) {
        return tree->instanceDescriptor->X == 30;
    });
    ASSERT_NE(front, oaks.end());
    Game::Tree& oak = **front;
    const FloatPoint foot = FootOf(oak);
    // The same point is tested again during and after the fall. Finding it blocked now gives the
    // later change its meaning.
    EXPECT_TRUE(CellBlocked(foot.x - 10.0f, foot.y - 5.0f));
    AddWorkerAtTheDoor();
    AddWorkerAtTheDoor();
    // The row asks for as many workers as there now are: the level's own one and the two added
    // above. Each of them gets a work plan.
    gGame->objectsInfo.Tree.PeopelsCost = 3;
    Game::GoalItem& goal = *Game::GoalsPanel::OfCurrentLevel().GetGoal(9);
    ASSERT_EQ(goal.GetTarget(), 3);
    const int32_t wood = Level().ResourceAmounts()[1];
    MoveTo(90, 300);
    Step();
    Click(90, 300);
    Step();
    const Game::GlobalTask* job = JobOf(oak);
    ASSERT_NE(job, nullptr) << Log();
    ASSERT_EQ(job->workPlans.Count(), 3);
    for (int32_t slot = 0; slot < 3; ++slot) {
        const auto& plan = *Game::ObjectAs<Game::Task>(job->workPlans.At(slot));
        ASSERT_EQ(plan.steps.Count(), 3) << "no fruit: chop, idle, carry";
        const auto& chop = *Game::ObjectAs<Game::Task>(plan.steps.At(0));
        EXPECT_EQ(chop.action, String("axe"));
        // Only the first slot's chop carries a finish callback, which is why three workers bring
        // in the wood and the goal's count once.
        EXPECT_EQ(chop.onFinish.IsEmpty(), slot != 0) << slot;
        const float idle = Game::ObjectAs<Game::Task>(plan.steps.At(1))->duration;
        // The pause grows with the slot, so the workers leave one after another: exactly 0 s for
        // slot 0, 1 to 1.5 s for slot 1 and 2 to 2.5 s for slot 2.
        EXPECT_GE(idle, static_cast<float>(slot)) << slot;
        EXPECT_LE(idle, slot == 0 ? 0.0f : slot + 0.5f) << slot;
    }

    ASSERT_TRUE(StepUntil(30 * kStepsPerSecond, [&] { return oak.fallProgress > 0.0f; }))
        << "it starts to fall";
    // The tree begins to fall about two thirds into the chop, before the step has ended and
    // anything is booked.
    EXPECT_GE(oak.workProgress, 0.66f);
    EXPECT_LT(oak.shakeClock, 100.0f) << "the blows shook it";
    EXPECT_FALSE(oak.selectable);
    EXPECT_TRUE(CellBlocked(foot.x - 10.0f, foot.y - 5.0f)) << "still standing in the way";
    EXPECT_EQ(Level().ResourceAmounts()[1], wood);
    // A negative work progress means that no work is going on, so this waits for the first chop to
    // finish. The step after it lets the booking and the map follow.
    ASSERT_TRUE(StepUntil(5 * kStepsPerSecond, [&] { return oak.workProgress < 0.0f; }));
    Step();
    EXPECT_EQ(Level().ResourceAmounts()[1], wood + 10) << "booked at the tree";
    EXPECT_EQ(goal.current, 1);
    EXPECT_EQ(oak.outlineIndex, 1);
    EXPECT_FALSE(oak.roadObstacle);
    // Outline 1 covers less ground than the standing tree's: the point beside the foot is free,
    // while the foot itself stays blocked.
    EXPECT_FALSE(CellBlocked(foot.x - 10.0f, foot.y - 5.0f)) << "only the stump is left";
    EXPECT_TRUE(CellBlocked(foot.x, foot.y)) << "the stump";
    EXPECT_EQ(Played("tree_fall"), 1);

    ASSERT_TRUE(StepUntil(3 * kStepsPerSecond, [&] { return !oak.present; }))
        << "two seconds of fall";
    EXPECT_EQ(oak.visibility, 0.0f);
    // The slower workers are still finishing their plans, so the totals are compared again only
    // when everybody is home.
    ASSERT_TRUE(StepUntilEverybodyIsIn(60 * 20));
    EXPECT_EQ(Level().ResourceAmounts()[1], wood + 10) << "the other two chops book nothing";
    EXPECT_EQ(goal.current, 1);
}

// --- Level 6 as the demo has it: a wood in the south-east with one fir
// burning, a fruit tree, a flower tree and trees alone or in pairs.

class TreeOnLevelSix : public leveltest::LevelFixture {};

// The level gets a single step before the checks, which is enough for a fir placed burning to show
// its settled burn level.
TEST_F(TreeOnLevelSix, TheForestClearingHasFifteenTreesAndOneFirBurning)
{
    LoadLevel(6);
    Step();
    const std::vector<Game::Tree*> trees = ObjectsOf<Game::Tree>();
    ASSERT_EQ(trees.size(), 15u);
    int burning = 0;
    int fruit = 0;
    for (const Game::Tree* tree : trees) {
        const FloatPoint foot = FootOf(*tree);
        EXPECT_TRUE(CellBlocked(foot.x - 10.0f, foot.y - 5.0f)) << foot.x << " " << foot.y;
        if (tree->burning) {
            ++burning;
            EXPECT_TRUE(tree->burnt);
            EXPECT_EQ(tree->burnLevel, 1.0f);
            EXPECT_TRUE(tree->fireParticles->playing);
            // The foot lies 64 to the right of the placement, so this picks out the fir placed at
            // x 836.
            EXPECT_EQ(foot.x, 900.0f);
        }
        // The fruit tree is known by the address of its row, which trees of one kind share.
        fruit += tree->actionInfo == &gGame->objectsInfo.FruitTree ? 1 : 0;
    }
    EXPECT_EQ(burning, 1);
    EXPECT_EQ(fruit, 1);
}

// --- Level 33 as the demo has it: the four palms and the monstera.

class TreeOnLevelThirtyThree : public leveltest::LevelFixture {};

TEST_F(TreeOnLevelThirtyThree, ThePalmsAndTheMonsteraDrawTheirOwnPiecesAndBlockTheirFeet)
{
    LoadLevel(33);
    Step();
    const std::vector<Game::Tree*> trees = ObjectsOf<Game::Tree>();
    ASSERT_EQ(trees.size(), 5u);
    // Equal sprites fall together in a set of pointers, so its size matches the number of trees
    // only if no two of them share a trunk.
    std::set<const SpriteAnimation*> trunks;
    for (const Game::Tree* tree : trees) {
        const std::string kind = tree->typeDescriptor->Name.Chars();
        ASSERT_TRUE(tree->trunk->sprite) << kind;
        ASSERT_TRUE(tree->crown1->sprite) << kind;
        trunks.insert(tree->trunk->sprite.Get());
        // The two smaller palms have one crown.
        const bool oneCrown = kind == "Objects\\Trees\\Palm1" || kind == "Objects\\Trees\\Palm2";
        EXPECT_EQ(static_cast<bool>(tree->crown2), !oneCrown) << kind;
        // The kinds with one crown have no second crown object, so the test for them must come
        // first, before the handle is followed.
        EXPECT_TRUE(oneCrown || tree->crown2->sprite) << kind;
        const FloatPoint foot = FootOf(*tree);
        EXPECT_TRUE(CellBlocked(foot.x - 10.0f, foot.y - 5.0f)) << kind;
    }
    EXPECT_EQ(trunks.size(), 5u) << "each kind draws its own trunk";
}

// --- Open ground with the main building and its worker.

class TreeTest : public FoodLevel {
protected:
    void SetUp() override
    {
        // The build place lies under the oak's lower middle.
        SetUpFood(R"(<editor name="Objects\Trees\Oak" type="3" x="400" y="300"/>
                     <editor name="Objects\BuildingPlace" type="3" x="400" y="440"/>)");
        // The oak is looked up while it is the level's only tree; once a test places more, it
        // could no longer be found this way.
        oak = HandleOf<Game::Tree>(Handle(Only<Game::Tree>().ownIndex));
    }

    // The trees go before the game that holds their looks.
    void TearDown() override
    {
        oak = HandleOf<Game::Tree>();
        FoodLevel::TearDown();
    }

    // The cast gives null if the descriptor found under the name is not one for objects, so
    // callers must pass the name of an object kind.
    static Game::ObjectEditor* Kind(const char* name)
    {
        return dynamic_cast<Game::ObjectEditor*>(Game::gEditorsManager->Find(String(name)));
    }

    // A tree of the kind placed as the level would place it.
    Game::Tree& PlaceTree(const char* kind, int32_t x, int32_t y,
                          const std::function<void(Game::GameObjectEditor&)>& set = {})
    {
        Game::GameObjectEditor& placement = placements.emplace_back();
        placement.X = x;
        placement.Y = y;
        // The caller's changes are made before the object is created, so that flags such as
        // Burning, Hidden or Decor already count when the tree is set up.
        if (set) {
            set(placement);
        }
        const Handle tree = Level().CreateObject(Kind(kind), &placement);
        Game::GameScreen::Add(gGame->currentLevel, tree);
        Level().RegisterObject(tree);
        return *Game::ObjectAs<Game::Tree>(tree);
    }

    // A fir placed burning at (700, 300) with the fire-patch order, after a
    // fire patch of that group.
    Game::Tree& PlaceBurningFir(int32_t order)
    {
        // The patch and the fir share one Order value, which ties the tree to its fire group, and
        // the patch is created first.
        Game::GameObjectEditor& patch = placements.emplace_back();
        patch.X = 100;
        patch.Y = 600;
        patch.Order = order;
        const Handle made = Level().CreateObject(Kind("Objects\\ForestFirePatch"), &patch);
        Game::GameScreen::Add(gGame->currentLevel, made);
        return PlaceTree("Objects\\Trees\\BlueFir", 700, 300, [order](auto& placed) {
            placed.Burning = true;
            placed.Order = order;
        });
    }

    static Game::ForestFireManager& StartForestFire()
    {
        // Tests that check the fire's lists start it before placing the fir, which is then found
        // among the fire's trees and burnables.
        Level().forestFire =
            Game::GameScreen::Add(gGame->currentLevel, New<Game::ForestFireManager>(1.0f));
        return *Game::ObjectAs<Game::ForestFireManager>(Level().forestFire);
    }

    // The stage of the group's patch: the burning objects the fire counts there.
    static int32_t PatchRefs(const Game::ForestFireManager& fire, int32_t order)
    {
        // The first patch with the order decides. A result of 0 can mean either a patch at stage 0
        // or no patch of that group.
        for (const Handle& handle : fire.patches) {
            const auto& patch = *Game::ObjectAs<Game::ForestFirePatch>(handle);
            if (patch.instanceDescriptor->Order == order) {
                return patch.stage;
            }
        }
        return 0;
    }

    // The first worker's chop run through its callbacks: 70 % in, then done.
    static void ChopByHand(Game::Tree& tree)
    {
        // The callbacks run in the order a real chop would call them. The progress of 2.8 of 4 s
        // is 0.7, past the two thirds at which the tree starts to fall, so the fall is under way
        // when the chop ends.
        tree.OnChopStarted(Handle());
        HandleOf<Game::Task> step(Game::NewActionTask(Handle(), 4.0f, true));
        step->elapsed = 2.8f;
        tree.OnChopProgress(step);
        tree.OnChopDone(DoneStep(Handle(), 4.0f));
    }

    HandleOf<Game::Tree> oak;
    // A deque keeps references to its earlier elements valid when more are added at the end, so
    // the placements handed out by address stay in place however many trees a test adds.
    std::deque<Game::GameObjectEditor> placements;
};

// A tree's foot is its hot spot; its accept and refusal signs stand in the
// middle of the whole tree instead, where the player looks.
TEST_F(TreeTest, TheAcceptAndRefusalSignsStandInTheMiddleOfTheTree)
{
    Game::Tree& tree = *oak;
    Step(1);
    const Game::ObjectEditor& kind = *tree.typeDescriptor;
    // This makes sure that foot and middle lie well apart. With a hot spot near the middle, the
    // checks below could not tell the two rules apart.
    ASSERT_GT(kind.HotSpotY, 0.75f) << "the oak's hot spot at its foot";
    for (Game::InfoIcon* icon : {tree.acceptTick.Get(), tree.refusalCross.Get()}) {
        const Game::Animation& image = *icon->image;
        // A sprite piece has its own offset inside the icon, so its centre in the level is the
        // icon's position plus that offset plus half the piece's size.
        const AnimationSprite& frame = image.sprite->frames.At(image.frame).At(0);
        EXPECT_NEAR(icon->x + frame.x + frame.width / 2.0f, tree.x + tree.w / 2.0f, 0.5f);
        EXPECT_NEAR(icon->y + frame.y + frame.height / 2.0f, tree.y + tree.h / 2.0f, 0.5f);
    }
}

// Each case places a tree and calls its action directly, then compares the steps planned for both
// worker slots.
TEST_F(TreeTest, TheChoppingPlanPicksTheFruitFirstUnlessTheTreeIsBurnt)
{
    struct Case {
        const char* kind;
        bool burnt;
        std::vector<const char*> actions;
    };
    gGame->objectsInfo.Tree.PeopelsCost = 2;
    gGame->objectsInfo.FruitTree.PeopelsCost = 2;
    Game::Tree* fruit = nullptr;
    for (const Case& c :
         {Case{"Objects\\Trees\\Oak", false, {"axe", "idle", "carry"}},
          Case{"Objects\\Trees\\FruitTree", false, {"action", "axe", "idle", "carry"}},
          Case{"Objects\\Trees\\FruitTree", true, {"axe", "idle", "carry"}}}) {
        Game::Tree& tree = PlaceTree(c.kind, 600, 100);
        // After the loop this points to the last case's tree, the burnt fruit tree. The checks
        // below thus show that being burnt alone changes neither its row nor its text.
        fruit = &tree;
        tree.burnt = c.burnt;
        tree.DoAction();
        for (int32_t slot = 0; slot < 2; ++slot) {
            ASSERT_EQ(PlanLength(slot), static_cast<int32_t>(c.actions.size())) << c.kind;
            for (size_t i = 0; i < c.actions.size(); ++i) {
                EXPECT_EQ(PlanStep(slot, int32_t(i)).action, String(c.actions[i])) << c.kind;
            }
            const Game::Task& first = PlanStep(slot, 0);
            // The finish callback sits on the first slot's opening step, which is the fruit
            // picking where there is one and the chop otherwise.
            EXPECT_EQ(first.onFinish.IsEmpty(), slot != 0) << c.kind << " " << slot;
        }
        EXPECT_EQ(PlanStep(0, 0).duration, tree.actionInfo->TimeCost);
    }
    EXPECT_EQ(fruit->actionInfo, &gGame->objectsInfo.FruitTree);
    EXPECT_EQ(fruit->textKey, String("fruit tree info"));
    HandleOf<Game::Task> picking(Game::NewActionTask(Handle(), 5.0f, true));
    picking->elapsed = 2.0f;
    fruit->OnFruitPickProgress(picking);
    // The share is what still hangs on the tree: after 2 of 5 s, 1 - 0.4 = 0.6.
    EXPECT_FLOAT_EQ(fruit->fruitShare, 0.6f);
}

TEST_F(TreeTest, AFirPlacedBurningStartsAboveTheClampWithItsFlamesRunning)
{
    Game::ForestFireManager& fire = StartForestFire();
    Game::Tree& fir = PlaceBurningFir(7);
    // These checks run before any step of the level, because the first update brings the level of
    // 2 down to 1.
    EXPECT_EQ(fir.burnLevel, 2.0f);
    EXPECT_TRUE(fir.burning);
    EXPECT_EQ(fir.actionInfo, &gGame->objectsInfo.BurningTree);
    EXPECT_EQ(fir.textKey, String("burning tree info"));
    EXPECT_FALSE(fir.roadObstacle);
    ASSERT_TRUE(fir.fireParticles);
    EXPECT_TRUE(fir.fireParticles->playing) << "run ahead by one to three seconds";
    EXPECT_EQ(PatchRefs(fire, 7), 2) << "the fire's and the placement's";
    EXPECT_GE(fire.trees.IndexOf(Handle(fir.ownIndex)), 0);
    EXPECT_GE(fire.burnables.IndexOf(Handle(fir.ownIndex)), 0) << "and among the burnables";

    Step();
    // One update has clamped the burn level to 1, and with the full level the tree counts as burnt
    // while it goes on burning.
    EXPECT_EQ(fir.burnLevel, 1.0f);
    EXPECT_TRUE(fir.burnt);
    EXPECT_EQ(fir.GetFireIntensity(), 1.0f);
}

TEST_F(TreeTest, ASetAlightFirCharsInTenSecondsAndAnOakDoesNotBurn)
{
    Game::Tree& fir = PlaceTree("Objects\\Trees\\BlueFir", 700, 300);
    EXPECT_TRUE(fir.canBurn);
    EXPECT_FALSE(oak->canBurn);
    EXPECT_FALSE(oak->fireParticles);
    fir.Ignite();
    oak->Ignite();
    // The burn level rises by a tenth per second: 0.5 after 5 s, 0.98 after 9.8 s and full after
    // 10.1 s. The three waits thus enclose the moment at which the fir chars.
    Seconds(5.0f);
    EXPECT_NEAR(fir.burnLevel, 0.5f, 0.01f);
    EXPECT_TRUE(fir.fireParticles->playing);
    EXPECT_FALSE(fir.burnt);
    Seconds(4.8f);
    EXPECT_FALSE(fir.burnt);
    Seconds(0.3f);
    EXPECT_TRUE(fir.burnt);
    // Igniting a kind that cannot burn has no effect, so the call above leaves the oak without any
    // burn level.
    EXPECT_FALSE(oak->burning);
    EXPECT_EQ(oak->burnLevel, 0.0f);
}

TEST_F(TreeTest, WateringLeavesTheFirCharredAndItIsThenChoppedForTheTreesWood)
{
    Game::ForestFireManager& fire = StartForestFire();
    Game::Tree& fir = PlaceBurningFir(7);
    Step();
    // The fir placed at (700, 300) has its foot at (764, 540), so this point lies on the tree,
    // straight above the foot.
    ClickAt(764, 420);
    ASSERT_EQ(WorkerJobCount(), 1);
    ASSERT_EQ(PlanLength(0), 2) << "water, idle, and no carry";
    EXPECT_EQ(PlanStep(0, 0).action, String("water"));
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return !fir.burning; }))
        << "the watering starts";
    // The fire goes out when the watering starts, but the tree stays charred. Its burn level and
    // its row are checked only after the work has ended.
    EXPECT_TRUE(fir.burnt);
    EXPECT_LT(fire.trees.IndexOf(Handle(fir.ownIndex)), 0) << "off the fire's lists";
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [&] { return fir.workProgress < 0.0f; }));
    EXPECT_EQ(fir.burnLevel, 0.0f);
    EXPECT_EQ(fir.actionInfo, &gGame->objectsInfo.Tree);
    EXPECT_EQ(fir.textKey, String("tree info"));
    EXPECT_TRUE(fir.selectable);
    // The patch counted 2 while the fir burnt; putting the fir out takes away one of them.
    EXPECT_EQ(PatchRefs(fire, 7), 1);

    // Charred: soot where the living fir is blue-green, under the same light
    // (a frame drawn without a step leaves the level's light patches where
    // they were).
    MoveTo(1000, 700);
    // Pointer and workers are out of the way before the frames are drawn, so nothing but the tree
    // colours the pixel compared.
    ASSERT_TRUE(StepUntilEverybodyIsIn(60 * 20));
    Seconds(0.5f);
    const leveltest::Rgb charred = leveltest::Pixel(DrawFrame(), 764, 400);
    // Only the flag changes between the two frames, so any difference in the pixel comes from the
    // charred look. It is set back afterwards, since the chop below is meant for a burnt tree.
    fir.burnt = false;
    const leveltest::Rgb living = leveltest::Pixel(DrawFrame(), 764, 400);
    fir.burnt = true;
    // The living fir must be clearly greener than red, by more than 30, while the charred one may
    // lead by less than 10 and must be darker in sum.
    EXPECT_GT(living.g, living.r + 30) << living.r << " " << living.g << " " << living.b;
    EXPECT_LT(charred.g, charred.r + 10) << charred.r << " " << charred.g << " " << charred.b;
    EXPECT_LT(charred.r + charred.g + charred.b, living.r + living.g + living.b);

    const int32_t wood = Level().ResourceAmounts()[1];
    ClickAt(764, 420);
    // The outline changes to the stump's when the chop is done, so this waits for the felling
    // without depending on how long the walk takes.
    ASSERT_TRUE(StepUntil(20 * kStepsPerSecond, [&] { return fir.outlineIndex == 1; }));
    Step();
    EXPECT_EQ(Level().ResourceAmounts()[1], wood + gGame->objectsInfo.Tree.WoodProfit);
}

TEST_F(TreeTest, RestoreDrawsThreeNumbersInOrderAndTheCutTreeGrowsBackIn)
{
    const Game::BuildPlace& place = Only<Game::BuildPlace>();
    EXPECT_FALSE(place.available);
    ChopByHand(*oak);
    // The fall takes two seconds: after 1.9 s the tree still keeps the build place closed, and
    // after 2.1 s it is gone.
    Seconds(1.9f);
    EXPECT_FALSE(place.available) << "still falling";
    Seconds(0.2f);
    ASSERT_FALSE(oak->present);
    EXPECT_TRUE(place.available) << "the fallen tree relinks the build places";
    ASSERT_FALSE(CellBlocked(FootOf(*oak).x - 10.0f, FootOf(*oak).y - 5.0f));

    // The state after restoring is kept, then the same seed is set again and the test makes the
    // draws itself. The values match only if Restore draws the sway clock, the delay and the speed
    // in this order.
    ObjectTable::Instance->randomState = 1234;
    oak->Restore();
    const uint32_t after = ObjectTable::Instance->randomState;
    ObjectTable::Instance->randomState = 1234;
    EXPECT_EQ(oak->swayClock, Random::Float(0.0f, 10.0f));
    EXPECT_EQ(oak->regrowDelay, Random::Float(0.0f, 0.5f));
    EXPECT_EQ(oak->regrowSpeed, 0.75f + Random::Float(0.0f, 0.5f));
    EXPECT_TRUE(oak->present);
    EXPECT_TRUE(oak->regrowing);
    EXPECT_EQ(oak->outlineIndex, 0);
    EXPECT_TRUE(oak->roadObstacle);
    EXPECT_EQ(oak->visibility, 0.0f);
    oak->Restore();
    // The test's own three draws have moved the state on from the seed. Equality shows both that
    // the first Restore drew exactly three numbers and that the second drew none.
    EXPECT_EQ(ObjectTable::Instance->randomState, after) << "a regrowing tree is left alone";

    const float delay = oak->regrowDelay;
    // The wait stops 0.05 s short of the delay, and the next one goes 0.15 s past it, so the start
    // of the growth lies between the two checks.
    Seconds(delay - 0.05f);
    EXPECT_EQ(oak->visibility, 0.0f) << "waiting";
    EXPECT_EQ(Played("tree_grow"), 0);
    Seconds(0.2f);
    EXPECT_GT(oak->visibility, 0.0f);
    EXPECT_EQ(Played("tree_grow"), 1);
    EXPECT_FALSE(oak->selectable);
    // Visibility climbs from 0 to 1 at the drawn speed, so full growth takes 1 / speed seconds; a
    // speed of 0.8 would need 1.25 s.
    Seconds(1.0f / oak->regrowSpeed);
    EXPECT_EQ(oak->visibility, 1.0f);
    EXPECT_FALSE(oak->regrowing);
    EXPECT_TRUE(oak->selectable);
}

// The fault mended: the extinguishing flag that restoring sets used to stay,
// so a new fire's rise cancelled against it and the tree burnt for ever.
TEST_F(TreeTest, ARestoredFirThatCatchesFireAgainBurnsDown)
{
    Game::Tree& fir = PlaceBurningFir(-1);
    Step();
    ASSERT_TRUE(fir.burnt);
    fir.Restore();
    // A burnt tree goes through restoring and extinguishing together, and the burning flag drops
    // at once. Both flags have to be clear again by the end of the regrowth.
    EXPECT_TRUE(fir.restoring);
    EXPECT_TRUE(fir.extinguishing);
    EXPECT_FALSE(fir.burning);
    EXPECT_EQ(fir.actionInfo, &gGame->objectsInfo.Tree);
    Seconds(0.5f);
    // Half a second in, the fire's level is falling while the living look fades in, so both are
    // checked midway.
    EXPECT_LT(fir.burnLevel, 0.6f);
    EXPECT_GT(fir.restoreFade, 0.4f);
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return !fir.regrowing; }));
    EXPECT_FALSE(fir.restoring);
    EXPECT_FALSE(fir.burnt);
    EXPECT_FALSE(fir.extinguishing);
    EXPECT_TRUE(fir.selectable);

    fir.Ignite();
    // The second fire has to follow the same curve as a first one: half the level after 5 s and
    // burnt a little after 10 s.
    Seconds(5.0f);
    EXPECT_NEAR(fir.burnLevel, 0.5f, 0.01f);
    Seconds(5.2f);
    EXPECT_TRUE(fir.burnt);
}

TEST_F(TreeTest, KindsWithoutPicturesAreRefusedWithALogLine)
{
    // The kind is made by hand, as only its variant number matters here. CreateObject has to
    // return a null handle for each of these variants.
    Game::TreeEditor kind;
    for (int32_t variant : {8, 9, 15, 20, 27, 29, 35}) {
        kind.Variant = variant;
        Game::GameObjectEditor placement;
        EXPECT_TRUE(Level().CreateObject(&kind, &placement).IsNull()) << variant;
    }
    const std::string log = Log();
    // The comma belongs to the searched text, so that variant 8 is not found in a line about a
    // variant such as 80.
    for (const char* variant : {"8,", "9,", "15,", "20,", "27,", "29,", "35,"}) {
        EXPECT_NE(log.find(std::string("a Game::Tree of variant ") + variant), std::string::npos)
            << variant << "\n"
            << log;
    }
}

TEST_F(TreeTest, DecorativeTreesAreNeverClickableAndHiddenOnesComeOnlyThroughRestore)
{
    Game::Tree& decor =
        PlaceTree("Objects\\Trees\\Pine", 650, 60, [](auto& placed) { placed.Decor = true; });
    Game::Tree& hidden =
        PlaceTree("Objects\\Trees\\Oak", 820, 60, [](auto& placed) { placed.Hidden = true; });
    // Both trees were added after the level had been set up, so the walk grid is refreshed before
    // its cells are read.
    Map().Refresh(true, false);
    Step();
    EXPECT_FALSE(decor.acceptsTouch);
    EXPECT_FALSE(decor.roadObstacle);
    // Blocking the way and being a road obstacle are separate: the decorative tree fills its cells
    // without counting as something workers can clear.
    EXPECT_TRUE(CellBlocked(FootOf(decor).x, FootOf(decor).y - 5.0f)) << "it stands in the way";
    EXPECT_FALSE(hidden.present);
    EXPECT_EQ(hidden.visibility, 0.0f);
    EXPECT_FALSE(hidden.acceptsTouch);
    EXPECT_FALSE(CellBlocked(FootOf(hidden).x - 10.0f, FootOf(hidden).y - 5.0f));
    // The decorative tree placed at (650, 60) has its foot at (714, 300), so the click lands on
    // the tree and still creates no job.
    ClickAt(714, 200);
    EXPECT_EQ(WorkerJobCount(), 0);

    decor.Restore();
    hidden.Restore();
    // Two seconds suffice for any draw: the longest delay of 0.5 s and the slowest growth of 1 /
    // 0.75 = 1.33 s make 1.83 s.
    Seconds(2.0f);
    EXPECT_FALSE(decor.regrowing);
    EXPECT_FALSE(decor.acceptsTouch) << "not after regrowing either";
    EXPECT_EQ(hidden.visibility, 1.0f);
    EXPECT_TRUE(hidden.present);
    EXPECT_TRUE(hidden.acceptsTouch);
}

TEST_F(TreeTest, ShadowAndFoliageLieUnderTheTreeFadeWithItsFallAndLeaveWithIt)
{
    Game::Tree& autumn = PlaceTree("Objects\\Trees\\OakAutumn", 650, 60);
    Step();
    ASSERT_TRUE(autumn.shadow && autumn.foliage);
    EXPECT_FALSE(autumn.burntShadow) << "it cannot burn";
    // Both looks are objects of the level in their own right, on a layer below the tree, so the
    // tree has to fade and remove them itself.
    for (const Game::AnimationObject* look : {autumn.shadow.Get(), autumn.foliage.Get()}) {
        EXPECT_EQ(look->layer, -2);
        EXPECT_EQ(look->colour.a, 255);
        EXPECT_GE(Level().objects.IndexOf(Handle(look->ownIndex)), 0);
    }
    // The shadow has a placement of its own inside the tree, at the same x as the tree's but
    // marked as not visible.
    EXPECT_EQ(autumn.shadowPlacement.X, 650);
    EXPECT_FALSE(autumn.shadowPlacement.Visible);
    EXPECT_EQ(autumn.foliage->x, 650.0f);
    EXPECT_EQ(autumn.x, 650.0f);
    EXPECT_EQ(autumn.y, 92.0f) << "the frame starts 32 below the placement";
    EXPECT_EQ(autumn.h, 224.0f);

    ChopByHand(autumn);
    // Three quarters of the two-second fall is 1.5 s: the shadow is still full at 1.4 s, halfway
    // through its fade at 1.75 s and gone by 2.15 s.
    Seconds(1.4f);
    EXPECT_EQ(autumn.shadow->colour.a, 255);
    Seconds(0.35f);
    EXPECT_GT(autumn.shadow->colour.a, 0);
    EXPECT_LT(autumn.shadow->colour.a, 255) << "fading from three quarters of the fall";
    Seconds(0.4f);
    EXPECT_EQ(autumn.shadow->colour.a, 0);
    EXPECT_EQ(autumn.foliage->colour.a, 0);

    // The shadow's handle is copied first, so that the test need not read it through the tree once
    // that has been removed.
    const Handle shadow(autumn.shadow);
    Game::GameScreen::Remove(gGame->currentLevel, Handle(autumn.ownIndex));
    // A negative index means that the list no longer holds the shadow: removing the tree took it
    // out as well.
    EXPECT_LT(Level().objects.IndexOf(shadow), 0);
}

} // namespace
} // namespace buildingtest
