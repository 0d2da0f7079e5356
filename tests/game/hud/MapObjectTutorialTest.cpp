// The map-object tutorial step on level 1: its trigger table, when its target
// is ready, how it finishes, where its window goes, how its arrow makes way
// and what the dimming around the object looks like on screen.
#include "../support/LevelFixture.h"

#include "buildings/BuildPlace.h"
#include "buildings/House.h"
#include "buildings/Tree.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gamedata/Player.h"
#include "gui/GUI.h"
#include "gui/PopUpWindow.h"
#include "hud/MapObjectTutorial.h"
#include "hud/ShopDialog.h"
#include "hud/TutorialManager.h"
#include "hud/TutorialTrigger.h"
#include "objects/ObjectSelection.h"
#include "objects/ValueObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Game::TriggerFacts;
using Game::TriggerVerdict;
using leveltest::Pixel;
using leveltest::Rgb;
using MetadataNative::TutorialTipTrigger;
using MetadataNative::TutorialTipType;

// --- The trigger table.

struct TriggerCase {
    // The name becomes the test's name below, so it must be unique in the table and made of
    // letters, digits and underscores, or GoogleTest refuses the suite.
    const char* name;
    TutorialTipTrigger trigger;
    // The limit an amount or the worker count is held against. Rows whose trigger compares nothing
    // leave it at 0.
    int32_t value;
    // Changes a fresh IdleBuilding() for this row, so a row states just where it departs from that
    // building. An empty lambda judges the building as it stands.
    std::function<void(TriggerFacts&)> state;
    TriggerVerdict expected;
};

// An idle, available, affordable building that is neither house nor factory.
TriggerFacts IdleBuilding()
{
    // Flags not set here keep their defaults, and the rows lean on that: RepairNotBroken changes
    // nothing and expects Skip, so broken has to start out false.
    TriggerFacts facts;
    facts.hasTarget = facts.available = facts.affordable = facts.freeUnits = true;
    facts.building = facts.idle = facts.timerCleared = facts.hasNextRow = true;
    facts.canRepair = facts.canDemolish = facts.canCollect = facts.canUpgrade = true;
    return facts;
}

// Wait leaves a tip in place until its moment comes, while Skip gives it up for good, as a repair
// tip on a building that is not broken.
constexpr TriggerVerdict kWait = TriggerVerdict::Wait;
constexpr TriggerVerdict kReady = TriggerVerdict::Ready;
constexpr TriggerVerdict kSkip = TriggerVerdict::Skip;

// Fills the first of the four amounts and clears the others. The order is food, wood, stone,
// silver, as the rows that read one of the other slots show.
void Food(TriggerFacts& f, int32_t amount)
{
    f.amounts = {amount, 0, 0, 0};
}

// Each food comparison is tried on both sides of its limit of 50: GE waits at 49 and is ready at
// 50, G waits at 50 and is ready at 51, L waits at 50 and is ready at 49. The building rows set
// one obstacle at a time, or two where their order matters: CollectNotABuilding is also a factory
// and still has to be skipped.
const TriggerCase kTriggerCases[] = {
    {"NoneWithTarget", TutorialTipTrigger::None, 0, [](TriggerFacts&) {}, kReady},
    {"NoneWithoutTarget", TutorialTipTrigger::None, 0, [](TriggerFacts& f) { f.hasTarget = false; },
     kWait},
    {"FoodGE49", TutorialTipTrigger::FoodGE, 50, [](TriggerFacts& f) { Food(f, 49); }, kWait},
    {"FoodGE50", TutorialTipTrigger::FoodGE, 50, [](TriggerFacts& f) { Food(f, 50); }, kReady},
    {"FoodG50", TutorialTipTrigger::FoodG, 50, [](TriggerFacts& f) { Food(f, 50); }, kWait},
    {"FoodG51", TutorialTipTrigger::FoodG, 50, [](TriggerFacts& f) { Food(f, 51); }, kReady},
    {"FoodE50", TutorialTipTrigger::FoodE, 50, [](TriggerFacts& f) { Food(f, 50); }, kReady},
    {"FoodE51", TutorialTipTrigger::FoodE, 50, [](TriggerFacts& f) { Food(f, 51); }, kWait},
    {"FoodL50", TutorialTipTrigger::FoodL, 50, [](TriggerFacts& f) { Food(f, 50); }, kWait},
    {"FoodL49", TutorialTipTrigger::FoodL, 50, [](TriggerFacts& f) { Food(f, 49); }, kReady},
    {"FoodLE50", TutorialTipTrigger::FoodLE, 50, [](TriggerFacts& f) { Food(f, 50); }, kReady},
    {"FoodLE51", TutorialTipTrigger::FoodLE, 50, [](TriggerFacts& f) { Food(f, 51); }, kWait},
    {"WoodLReadsWood", TutorialTipTrigger::WoodL, 10,
     [](TriggerFacts& f) {
         // Wood alone lies under the limit of 10. A trigger that read any other slot would see 50
         // and wait.
         f.amounts = {50, 9, 50, 50};
     },
     kReady},
    {"StoneGEReadsStone", TutorialTipTrigger::StoneGE, 10,
     [](TriggerFacts& f) {
         // The reverse of the wood row: stone is one short of 10 and the other slots have plenty,
         // so reading the wrong one would answer Ready.
         f.amounts = {50, 50, 9, 50};
     },
     kWait},
    {"SilverEReadsSilver", TutorialTipTrigger::SilverE, 7,
     [](TriggerFacts& f) {
         f.amounts = {0, 0, 0, 7};
     },
     kReady},
    {"WorkerFreeEnough", TutorialTipTrigger::WorkerFree, 3, [](TriggerFacts& f) { f.workers = 3; },
     kReady},
    {"WorkerFreeShort", TutorialTipTrigger::WorkerFree, 3, [](TriggerFacts& f) { f.workers = 2; },
     kWait},
    {"AvailableNot", TutorialTipTrigger::ObjectAvailable, 0,
     [](TriggerFacts& f) { f.available = false; }, kWait},
    {"HasResources", TutorialTipTrigger::ObjectHasResources, 0, [](TriggerFacts&) {}, kReady},
    {"HasResourcesNoUnits", TutorialTipTrigger::ObjectHasResources, 0,
     [](TriggerFacts& f) { f.freeUnits = false; }, kWait},
    {"RepairNotABuilding", TutorialTipTrigger::BuildingCanRepair, 0,
     [](TriggerFacts& f) { f.building = false; }, kSkip},
    {"RepairNotBroken", TutorialTipTrigger::BuildingCanRepair, 0, [](TriggerFacts&) {}, kSkip},
    {"RepairBroken", TutorialTipTrigger::BuildingCanRepair, 0,
     [](TriggerFacts& f) { f.broken = true; }, kReady},
    {"RepairMainBuilding", TutorialTipTrigger::BuildingCanRepair, 0,
     [](TriggerFacts& f) { f.broken = f.mainBuilding = true; }, kWait},
    {"RepairBusy", TutorialTipTrigger::BuildingCanRepair, 0,
     [](TriggerFacts& f) { f.broken = true, f.idle = false; }, kWait},
    {"DemolishNotABuilding", TutorialTipTrigger::BuildingCanDemolish, 0,
     [](TriggerFacts& f) { f.building = false; }, kSkip},
    {"Demolish", TutorialTipTrigger::BuildingCanDemolish, 0, [](TriggerFacts&) {}, kReady},
    {"DemolishUnpaid", TutorialTipTrigger::BuildingCanDemolish, 0,
     [](TriggerFacts& f) { f.canDemolish = false; }, kWait},
    {"UpgradeTopStep", TutorialTipTrigger::BuildingCanUpgraded, 0,
     [](TriggerFacts& f) { f.hasNextRow = false; }, kSkip},
    {"Upgrade", TutorialTipTrigger::BuildingCanUpgraded, 0, [](TriggerFacts&) {}, kReady},
    {"UpgradeHouseWithStock", TutorialTipTrigger::BuildingCanUpgraded, 0,
     [](TriggerFacts& f) { f.house = f.stocked = true; }, kWait},
    {"UpgradeBroken", TutorialTipTrigger::BuildingCanUpgraded, 0,
     [](TriggerFacts& f) { f.broken = true; }, kWait},
    {"CollectOtherKind", TutorialTipTrigger::BuildingCanCollect, 0, [](TriggerFacts&) {}, kSkip},
    {"CollectNotABuilding", TutorialTipTrigger::BuildingCanCollect, 0,
     [](TriggerFacts& f) { f.building = false, f.factory = true; }, kSkip},
    {"CollectFactory", TutorialTipTrigger::BuildingCanCollect, 0,
     [](TriggerFacts& f) { f.factory = true; }, kReady},
    {"CollectQueuedFactory", TutorialTipTrigger::BuildingCanCollect, 0,
     [](TriggerFacts& f) { f.factory = true, f.idle = f.timerCleared = false; }, kWait},
    {"CollectEmptyHouse", TutorialTipTrigger::BuildingCanCollect, 0,
     [](TriggerFacts& f) { f.house = true; }, kWait},
    {"CollectStockedHouse", TutorialTipTrigger::BuildingCanCollect, 0,
     [](TriggerFacts& f) { f.house = f.stocked = true; }, kReady},
    {"OutsideTheTable", static_cast<TutorialTipTrigger>(99), 0,
     [](TriggerFacts& f) { f = TriggerFacts(); }, kReady},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing row would appear as a dump of its bytes.
void PrintTo(const TriggerCase& row, std::ostream* out)
{
    *out << row.name;
}

class TutorialTriggerTable : public testing::TestWithParam<TriggerCase> {};

TEST_P(TutorialTriggerTable, Judges)
{
    const TriggerCase& row = GetParam();
    // Built anew for each row, so that no row sees what another one changed.
    TriggerFacts facts = IdleBuilding();
    // Has to run before the verdict is asked for. The last row replaces the whole building with
    // default facts and still expects Ready, so a trigger number outside the table does not hang
    // on the idle building's flags.
    row.state(facts);
    // The trigger goes in as a plain number, which is how the 99 of the last row can reach the
    // function at all.
    EXPECT_EQ(Game::JudgeTrigger(static_cast<int32_t>(row.trigger), row.value, facts),
              row.expected);
}

INSTANTIATE_TEST_SUITE_P(Triggers, TutorialTriggerTable, testing::ValuesIn(kTriggerCases),
                         [](const testing::TestParamInfo<TriggerCase>& info) {
                             // Names each case after its row instead of its index, so a single one
                             // can be picked with a filter such as
                             // Triggers/TutorialTriggerTable.Judges/FoodGE49.
                             return std::string(info.param.name);
                         });

// --- The step on level 1.

// Counts the step's reports.
class StepEvents : public __BaseClass__ {
public:
    // Bound to a step's onDone in MakeStep. It counts instead of setting a flag, so a test can
    // tell one report from a repeated one.
    void Done(Handle) { ++done; }
    int done = 0;
};

// The main building, an empty place up on the map, one in the middle, one
// with a house near the top edge and an oak.
const char* const kObjects =
    R"(<editor name="Objects\MainBuilding" type="3" x="423" y="233"/>
       <editor name="Objects\BuildingPlace" type="3" x="700" y="80"/>
       <editor name="Objects\BuildingPlace" type="3" x="700" y="420"/>
       <editor name="Objects\BuildingPlace" type="3" x="305" y="10" building="1"/>
       <editor name="Objects\Trees\Oak" type="3" x="20" y="40"/>)";

// These three are the y values of the build places in kObjects and serve as keys for Place(),
// which compares them exactly. Moving a place in the level text means changing its constant as
// well.
constexpr float kUp = 80.0f;
constexpr float kMiddle = 420.0f;
constexpr float kUnderHouse = 10.0f;

class MapObjectTutorialTest : public leveltest::LevelFixture {
protected:
    // Lets go of the player that SetShowTips may have put into the global game before the base
    // class takes down the rest.
    void TearDown() override
    {
        gGame->currentPlayer.Release();
        LevelFixture::TearDown();
    }

    void LoadObjects(const std::string& tips = "")
    {
        if (!tips.empty()) {
            // The tutorial switch and the metadata are set before LoadLevel, the same order the
            // tests with a zone follow when they load the level themselves.
            playTutorial = true;
            WriteLevelMetadata(1, R"(<list name="Tutorial">)" + tips + "</list>");
        }
        WriteLevel(1, kObjects);
        LoadLevel(1);
    }

    // This and the accessors below go through the loaded level without a check, so LoadLevel has
    // to come first.
    static Game::GUI& Hud() { return *Game::ObjectAs<Game::GUI>(Level().hud); }
    static Game::TutorialManager& Tips() { return *Game::TutorialManager::OfCurrentLevel(); }
    // The build place at that height: up, in the middle or the house's.
    static Game::BuildPlace& Place(float y)
    {
        // Two of the places share x 700, so the height is what tells all three apart.
        for (Game::BuildPlace* place : ObjectsOf<Game::BuildPlace>()) {
            if (place->y == y) {
                return *place;
            }
        }
        // GoogleTest reports the exception as a failure of the running test, where returning a
        // reference to nothing would bring down the whole program.
        throw std::runtime_error("no such place");
    }
    // The level has a single house, the one that the building attribute gives to the place at y
    // 10.
    static Game::House& TheHouse() { return *ObjectsOf<Game::House>().at(0); }

    // Builds a step by hand, outside the manager's queue, so a test can ask IsTargetReady or run
    // updates on it directly. The manager of the loaded level still notices it: a step that wants
    // to be dropped raises Tips().advance.
    HandleOf<Game::MapObjectTutorial>
    MakeStep(Game::GameObject& target, TutorialTipTrigger trigger = TutorialTipTrigger::None)
    {
        MetadataNative::TutorialTip tip;
        tip.Text = String("tutorial_01_build_house");
        tip.Type = TutorialTipType::Click;
        tip.Trigger = trigger;
        HandleOf<Game::MapObjectTutorial> step =
            New<Game::MapObjectTutorial>(tip, Handle(target.ownIndex), false);
        // The delegate names its receiver by object index. The counter is a fixture member, so it
        // is still there for as long as a test body updates its step.
        step->onDone = Delegate(events->ownIndex, &StepEvents::Done);
        return step;
    }

    // The step's updates; its window is on the level screen, which these
    // tests do not step.
    static void Advance(Game::MapObjectTutorial& step, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            step.Update(kDt);
            // Asked again after each update, because the window appears during one update (the
            // twentieth for a fresh step) and can be gone after another.
            if (step.window) {
                step.window->Update(kDt);
            }
        }
    }

    static void SetShowTips(bool on)
    {
        // A fresh player with every other setting at its default. The test that needs it calls
        // this before loading the level.
        HandleOf<Game::Player> player = New<Game::Player>();
        player->ShowTips = on;
        gGame->currentPlayer = player;
    }

    HandleOf<StepEvents> events = New<StepEvents>();
};

// One Click tip on zone 1, with the trigger and its value.
std::string ZoneTip(const char* trigger, int value = 0)
{
    // ZoneTip("FoodGE", 50) gives a tip with Trigger "FoodGE" and TriggerValue "50", and
    // ZoneTip("None") one with TriggerValue "0". The trigger is written by its enumerator's name,
    // and the zone number has to match the order of the zone object on the map.
    return std::string(R"(<field><simplefield name="Text" value="tutorial_01_build_house"/>
        <simplefield name="Type" value="Click"/><simplefield name="ZoneID" value="1"/>
        <simplefield name="Trigger" value=")") +
           trigger + R"("/><simplefield name="TriggerValue" value=")" + std::to_string(value) +
           R"("/></field>)";
}

// Zone 1 over the middle place.
const char* const kZoneOnMiddlePlace =
    R"(<editor name="Objects\Tutorial\Tutorial_Zone" type="3" x="720" y="440"
               order="1"/>)";

TEST_F(MapObjectTutorialTest, AFoodTipShowsOnceThePendingAmountReachesItAndHoldsTheClock)
{
    playTutorial = true;
    WriteLevelMetadata(1, R"(<list name="Tutorial">)" + ZoneTip("FoodGE", 50) + "</list>");
    WriteLevel(1, std::string(kObjects) + kZoneOnMiddlePlace);
    Game::Level& level = LoadLevel(1);
    Game::ValueObject& food = *Hud().food;
    // Stock and pending change are set separately: 40 in hand and 9.9 on the way make 49.9, which
    // is cut to 49 and so stays under the limit of 50.
    food.base = 40;
    food.delta.end = 9.9f;
    Step(10);
    // An ASSERT, since the lines after it go through current.
    ASSERT_TRUE(Tips().current);
    EXPECT_EQ(Tips().current->target, Handle(Place(kMiddle).ownIndex)) << "the zone's place";
    EXPECT_FALSE(Tips().shown) << "49.9 is 49";
    EXPECT_FALSE(level.clockStopped);

    // Just the pending part grows, to 40 + 10 = 50, while the stock stays at 40. The tip can
    // therefore appear only if the change still on its way is counted.
    food.delta.end = 10.0f;
    Step(2);
    EXPECT_TRUE(Tips().shown) << "the change on its way counts";
    EXPECT_TRUE(level.clockStopped);
    Step(30);
    EXPECT_TRUE(level.clockStopped) << "held while shown";

    // Closing does not remove the tip at once. The frames that follow give it time to fade and
    // leave the queue, and the clock runs again.
    Tips().current->Close();
    Step(30);
    EXPECT_EQ(Tips().queue.Count(), 0);
    EXPECT_FALSE(level.clockStopped);
}

TEST_F(MapObjectTutorialTest, WithTipsOffAPlainTipFinishesOnItsFirstShownFrame)
{
    SetShowTips(false);
    playTutorial = true;
    WriteLevelMetadata(1, R"(<list name="Tutorial">)" + ZoneTip("None") + "</list>");
    WriteLevel(1, std::string(kObjects) + kZoneOnMiddlePlace);
    Game::Level& level = LoadLevel(1);
    ASSERT_TRUE(StepUntil(20, [] { return Tips().shown; }));
    // A handle of its own, so the finished step can still be examined whatever the manager does
    // with current in the next frame.
    const HandleOf<Game::TutorialItem> step = Tips().current;
    // Even with tips off the clock is held for the one frame in which the step counts as shown;
    // the next frame sets it going again.
    EXPECT_TRUE(level.clockStopped);
    Step();
    EXPECT_FALSE(step->open) << "finished on its first update";
    EXPECT_FALSE(step->window);
    EXPECT_EQ(step->fade, 0.0f);
    EXPECT_FALSE(level.clockStopped);
    // The step closes in one frame and leaves the queue in the next, hence the second Step before
    // the count.
    Step();
    EXPECT_EQ(Tips().queue.Count(), 0);
}

TEST_F(MapObjectTutorialTest, APlaceWithABuildingPointsAtTheBuildingWhileItIsIdle)
{
    LoadObjects();
    Game::BuildPlace& place = Place(kUnderHouse);
    Game::House& house = TheHouse();
    ASSERT_EQ(Game::ObjectOf(house.buildPlace), &place);

    // A progress of 0 already counts as a job under way, and -1 means there is none.
    house.workProgress = 0.0f;
    HandleOf<Game::MapObjectTutorial> busy = MakeStep(place);
    EXPECT_FALSE(busy->IsTargetReady()) << "the house is at work";
    EXPECT_EQ(busy->target, Handle(place.ownIndex));

    house.workProgress = -1.0f;
    // A second step for the same place, because asking IsTargetReady can move a step's target:
    // this one ends up on the house, while the busy one kept the place.
    HandleOf<Game::MapObjectTutorial> idle = MakeStep(place);
    EXPECT_TRUE(idle->IsTargetReady());
    EXPECT_EQ(idle->target, Handle(house.ownIndex));
}

TEST_F(MapObjectTutorialTest, TipsThatNeedNoShowingDropThemselvesUnseen)
{
    LoadObjects();
    Game::House& house = TheHouse();
    ASSERT_FALSE(house.broken);
    // The house is whole, so this is the Skip verdict of the table seen from the step: the answer
    // is no, and the manager is told to move on to the next tip.
    EXPECT_FALSE(MakeStep(house, TutorialTipTrigger::BuildingCanRepair)->IsTargetReady());
    EXPECT_TRUE(Tips().advance) << "nothing to repair";

    // Cleared by hand, or the check on the standing oak would read what the house's step left
    // behind.
    Tips().advance = false;
    Game::Tree& oak = *ObjectsOf<Game::Tree>().at(0);
    EXPECT_TRUE(MakeStep(oak)->IsTargetReady());
    EXPECT_FALSE(Tips().advance);
    // The step has no trigger condition, so it is the tree's absence alone that turns the answer
    // and asks the manager to advance.
    oak.present = false;
    EXPECT_FALSE(MakeStep(oak)->IsTargetReady()) << "a fallen tree is never shown";
    EXPECT_TRUE(Tips().advance);
}

TEST_F(MapObjectTutorialTest, TheShopOpenForAnotherPlaceHoldsThePlacesTip)
{
    LoadObjects();
    Game::BuildPlace& other = Place(kUp);
    Game::BuildPlace& place = Place(kMiddle);
    HandleOf<Game::MapObjectTutorial> step = MakeStep(place);
    // Set by hand before the touch, so that the place accepts it and opens the shop.
    other.reachable = true;
    other.OnTouchDown({}, 0);
    Step(30);
    Game::ShopDialog& shop = *Hud().shopDialog;
    ASSERT_TRUE(shop.shown);
    EXPECT_FALSE(step->IsTargetReady());
    place.reachable = true;
    // Touching the second place while the shop is open does not close it but points it at that
    // place, which lifts the hold on the tip.
    place.OnTouchDown({}, 0);
    EXPECT_EQ(shop.buildPlace, Handle(place.ownIndex));
    EXPECT_TRUE(step->IsTargetReady()) << "open for this place";

    shop.Hide();
    Step(30);
    EXPECT_TRUE(step->IsTargetReady());
    // With the shop closed and no trigger set, the place's own availability is the one thing left
    // that can hold the tip back.
    place.available = false;
    EXPECT_FALSE(step->IsTargetReady()) << "nothing may be built on it";
}

TEST_F(MapObjectTutorialTest, AClickableTipWaitsUntilItsTargetTakesTouches)
{
    LoadObjects();
    Game::House& house = TheHouse();
    HandleOf<Game::MapObjectTutorial> step = MakeStep(house);
    // Set on the step's own tip after it is built, as MakeStep leaves it at its default.
    step->tip.WaitClickable = true;
    house.acceptsTouch = false;
    EXPECT_FALSE(step->IsTargetReady());
    house.acceptsTouch = true;
    EXPECT_TRUE(step->IsTargetReady());
}

TEST_F(MapObjectTutorialTest, AJobOnTheTargetEndsTheTipAtOnceWithoutFading)
{
    LoadObjects();
    Game::House& house = TheHouse();
    HandleOf<Game::MapObjectTutorial> step = MakeStep(house);
    // Twenty updates are enough for the fade to reach 1 and for the window to open, so the test
    // starts from a step that is fully on screen.
    Advance(*step, 20);
    ASSERT_EQ(step->fade, 1.0f);
    ASSERT_TRUE(step->window);
    // Kept because the step clears its own handle when it ends, and the test still has to look the
    // window up in the level's list.
    const Handle window = step->window;
    EXPECT_GE(Level().objects.IndexOf(window), 0);
    EXPECT_EQ(step->layer, 2);

    house.workProgress = 0.0f;
    step->Update(kDt);
    EXPECT_EQ(events->done, 1);
    EXPECT_FALSE(step->open);
    EXPECT_FALSE(step->window);
    EXPECT_LT(Level().objects.IndexOf(window), 0) << "removed, not faded";
    // A fade still at exactly 1 shows that the update stopped once it saw the job, without taking
    // even one step of fading.
    EXPECT_EQ(step->fade, 1.0f) << "nothing else in that update";
}

TEST_F(MapObjectTutorialTest, TheWindowStandsOverTheArrowOrJustBelowATargetAtTheTop)
{
    LoadObjects();
    Game::BuildPlace& middle = Place(kMiddle);
    HandleOf<Game::MapObjectTutorial> over = MakeStep(middle);
    Advance(*over, 20);
    ASSERT_TRUE(over->window);
    const float arrowHeight = over->arrow->GetHeight();
    // The top of the area that takes touches, not of the whole picture. Window and arrow are both
    // placed from this line.
    const float plot = middle.TouchArea().y;
    // The window's foot lies 20 pixels plus the arrow's height above the plot, which leaves the
    // arrow room in between.
    EXPECT_NEAR(over->window->y + over->window->h, plot - 20.0f - arrowHeight, 1.0f);
    // The arrow between them points at the plot, low in the place's frame.
    Advance(*over, 60);
    // Draws the step by itself, so the colour search below cannot hit anything of the level.
    const platform::PixelImage drawn =
        DrawnAlone([&](Renderer* renderer) { over->Draw(renderer); });
    const int column = static_cast<int>(middle.x + middle.w / 2);
    int tip = -1;
    for (int y = 0; y < static_cast<int>(drawn.height); ++y) {
        const Rgb c = Pixel(drawn, column, y);
        // Keeps the lowest row in the column that is strong in red and weak in blue, which is the
        // arrow's point. It stays at -1, far from the expected height, when no such pixel is
        // drawn.
        tip = c.r > 180 && c.b < 120 ? y : tip;
    }
    // Makes sure plot and frame lie well apart. If they nearly met, the next check could not tell
    // which of them the arrow points at.
    EXPECT_GT(plot - middle.y, 40.0f);
    // The arrow bobs by up to 10 pixels either way as a sine of the elapsed time, so the expected
    // height follows the same formula; the tolerance covers the shape of the point.
    EXPECT_NEAR(static_cast<float>(tip), plot + 10.0f * std::sin(3.0f * over->elapsed), 12.0f);

    Game::House& house = TheHouse();
    HandleOf<Game::MapObjectTutorial> under = MakeStep(house);
    // One update short of the window's opening, so the next one shows the very first position it
    // takes.
    Advance(*under, 19);
    ASSERT_FALSE(under->window);
    under->Update(kDt);
    ASSERT_TRUE(under->window);
    const FloatRect touch = house.TouchArea();
    EXPECT_NEAR(under->window->yTween.end, touch.y + touch.height + 30.0f, 0.5f);
    // Comparing the current height with the end of its tween catches a window that starts
    // elsewhere and slides into place.
    EXPECT_EQ(under->window->y, under->window->yTween.end) << "there at once";
    Advance(*under, 5);
    EXPECT_EQ(under->window->y, under->window->yTween.end) << "and without gliding";
}

TEST_F(MapObjectTutorialTest, TheArrowMakesWayForTheObjectsOwnPopUp)
{
    LoadObjects();
    Game::House& house = TheHouse();
    HandleOf<Game::MapObjectTutorial> step = MakeStep(house);
    EXPECT_EQ(step->arrowAlpha, 0.0f);
    // At 0.017 a frame, 59 frames make 1.003, the first count that fills the arrow's one-second
    // fade; 58 would stop at 0.986.
    Advance(*step, 59);
    EXPECT_EQ(step->arrowAlpha, 1.0f) << "in over a second";

    // The house counts as showing its info when it is hovered and its pop-up is open, so both are
    // set here and the ASSERT below confirms it.
    house.isHovered = true;
    house.ShowCantUseThat();
    house.cantUsePopUp->open = true;
    ASSERT_TRUE(house.IsInfoShown());
    // Fading out goes nine times as fast: six frames take away about 0.92 and leave a trace, and
    // the seventh brings it to 0.
    Advance(*step, 6);
    EXPECT_GT(step->arrowAlpha, 0.0f);
    Advance(*step, 1);
    EXPECT_EQ(step->arrowAlpha, 0.0f) << "out within about a ninth of a second";

    // The pop-up stays open. Ending the hover is enough to bring the arrow back, and 30 frames of
    // 0.017 make the 0.51 expected.
    house.isHovered = false;
    Advance(*step, 30);
    EXPECT_NEAR(step->arrowAlpha, 0.51f, 0.01f) << "back over a second";
}

TEST_F(MapObjectTutorialTest, TheDimmingLeavesTheObjectInTheLight)
{
    playTutorial = true;
    WriteLevelMetadata(1, R"(<list name="Tutorial">)" + ZoneTip("None") + "</list>");
    WriteLevel(1, std::string(kObjects) + kZoneOnMiddlePlace);
    LoadLevel(1);
    Step();
    // Taken after a single frame, before the tip has dimmed anything, as the measure for the
    // picture at full fade.
    const platform::PixelImage before = Screenshot();
    ASSERT_TRUE(StepUntil(60, [] { return Tips().current && Tips().current->fade == 1.0f; }));
    const platform::PixelImage after = Screenshot();

    // The middle of the place's selection ring, in the light.
    const FloatRect ring = Place(kMiddle).selectionRing->RingRect();
    const int cx = static_cast<int>(ring.x + ring.width / 2);
    const int cy = static_cast<int>(ring.y + ring.height / 2);
    // The plain sum of the channels. With a sum of 400 before, the ring's middle has to stay above
    // 340, and the spots away from it have to fall below 320.
    const auto brightness = [](const Rgb& c) { return c.r + c.g + c.b; };
    // The hole's soft edge may shade it a little; the dimming would halve it.
    EXPECT_GT(brightness(Pixel(after, cx, cy)), brightness(Pixel(before, cx, cy)) * 0.85)
        << "the place is not dimmed";
    // Away from it the map is dimmed (the level's own lights soften the half).
    for (const auto& [x, y] : {std::pair{150, 400}, std::pair{900, 650}, std::pair{cx, cy + 150}}) {
        EXPECT_LT(brightness(Pixel(after, x, y)), brightness(Pixel(before, x, y)) * 0.8)
            << x << ", " << y;
    }
}

} // namespace
