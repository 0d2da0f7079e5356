// The map objects' pop-ups on level 1: the hover tooltips with their titles,
// rows and short colours, the refusal pop-ups' life and removal, the choice
// of the no-units message and the missing-resources pop-up.
#include "MapObjectLevel.h"

#include "buildings/FoodFactory.h"
#include "buildings/House.h"
#include "descriptors/KindEditor.h"
#include "gui/ProgressBar.h"
#include "gui/WidgetStyle.h"
#include "objects/Animation.h"
#include "obstacles/SuperRoadSnow.h"

#include <gtest/gtest.h>

namespace mapobjecttest {
namespace {

// Checks what the pop-ups of a map object say and how long they live. A test fills an info row,
// sets the stock and the workers, puts an object on the level and runs a frame, which builds the
// tooltip; refusal pop-ups are raised by calling the object directly. Texts are compared by glyph
// with the translated string, at a fixed row and item of the pop-up. The rows are shared through
// pointers, so a test can change one and see the next frame pick it up.
constexpr FloatRect kTipSpot{400.0f, 420.0f, 60.0f, 60.0f};

class MapObjectPopUps : public MapObjectLevel {
protected:
    // An object of class T under the pointer, its tooltip made by the frame.
    template <class T> HandleOf<T> Hovered(Game::ObjectInfo* info = nullptr)
    {
        HandleOf<T> object = Put<T>(kTipSpot, info != nullptr ? info : &row);
        // The flag is written directly, so these tests do not depend on the mouse. The frame that
        // follows makes the tooltip.
        object->isHovered = true;
        Step();
        return object;
    }

    static const Game::TextInfo& Item(const Game::PopUpWindow& popUp, int r, int i)
    {
        return *Game::ObjectAs<Game::TextInfo>(popUp.rows.At(r).At(i));
    }
    // The text item i of row r sits on the first line below the name.
    static bool OnFirstLine(const Game::PopUpWindow& popUp, int r, int i)
    {
        const auto height = [&](int row, int item) {
            const Game::TextInfo& info = Item(popUp, row, item);
            return static_cast<float>(Game::ObjectAs<Game::FormattedText>(info.Text)->height);
        };
        // The line's middle lies one and a half name heights down, plus 1. With a name 20 high and
        // an item 16 high that is 20 + 1 + 10 = 31, so the item's top belongs at 31 - 8 = 23.
        const float line = height(0, 0) + 1.0f + Game::Snap(height(0, 0) * 0.5f);
        // Compares the end of the tween and not its current value, so an item still sliding into
        // place passes too.
        return Item(popUp, r, i).Y.end == Game::Snap(line - height(r, i) * 0.5f);
    }

    Game::ObjectInfo row;
    Game::ObjectInfo upgrade;
};

TEST_F(MapObjectPopUps, AStockedHouseShowsItsGoodsAndTheCollectCosts)
{
    // A decoy: a house shows what it has stored, the 4 stone below, and not this profit.
    row.WoodProfit = 9;
    row.PeoplesCollectCost = 1;
    row.FoodCollectCost = 2;
    SetStock(10, 0, 0, 0);
    AddWorkers(2);
    HandleOf<Game::House> house = Put<Game::House>(kTipSpot, &row);
    house->storedInfo.StoneProfit = 4;
    house->isHovered = true;
    Step();
    ASSERT_TRUE(Shown(house->tooltipPopUp));
    const Game::PopUpWindow& tip = *house->tooltipPopUp;
    EXPECT_TRUE(ItemSays(tip, 1, 0, Said("profit info")));
    EXPECT_TRUE(ItemSays(tip, 2, 0, Said("cost info")));
    EXPECT_FALSE(ItemVisible(tip, 1, 4)) << "the row's profit of wood is not the stock";
    // In the profit row, wood is item 4 and stone item 6, each with its icon one item before it.
    // The cost row has people at 2 in front, so food is 4, wood 6, stone 8 and silver 10.
    EXPECT_TRUE(ItemVisible(tip, 1, 6));
    EXPECT_TRUE(ItemSays(tip, 1, 6, u"4"));
    EXPECT_TRUE(ItemVisible(tip, 1, 5)) << "the icon before the amount";
    EXPECT_TRUE(ItemSays(tip, 2, 2, u"1"));
    EXPECT_TRUE(ItemSays(tip, 2, 4, u"2"));
    EXPECT_FALSE(ItemVisible(tip, 2, 6));
    EXPECT_EQ(tip.xTween.t, 1.0f) << "the first show is in place at once";
}

TEST_F(MapObjectPopUps, ABrokenBuildingHasNoProfitRowAndItsCostOnTheFirstLine)
{
    row.WoodProfit = 3;
    row.StoneCost = 2;
    SetStock(0, 0, 5, 0);
    auto factory = Put<Game::FoodFactory>(kTipSpot, &row);
    factory->broken = true;
    factory->isHovered = true;
    Step();
    const Game::PopUpWindow& tip = *factory->tooltipPopUp;
    EXPECT_TRUE(ItemSays(tip, 1, 0, Said("")));
    // The hidden title also frees the first line, so the cost row moves up to it although the info
    // row does name a profit.
    EXPECT_FALSE(ItemVisible(tip, 1, 0));
    EXPECT_TRUE(ItemSays(tip, 2, 0, Said("cost info")));
    EXPECT_TRUE(OnFirstLine(tip, 2, 0));
}

TEST_F(MapObjectPopUps, AnUpgradeShowsItsCostsAndTheBarOnlyAboveZero)
{
    row.FoodProfit = 1;
    upgrade.WoodCost = 4;
    SetStock(0, 10, 0, 0);
    HandleOf<Game::House> house = Put<Game::House>(kTipSpot, &row);
    house->upgradeInfo = &upgrade;
    house->isHovered = true;
    Step();
    const Game::PopUpWindow& tip = *house->tooltipPopUp;
    // With an upgrade set, the cost row takes its title and amounts from the upgrade's row instead
    // of the house's own.
    EXPECT_TRUE(ItemSays(tip, 2, 0, Said("upgrade info")));
    EXPECT_TRUE(ItemSays(tip, 2, 6, u"4"));
    EXPECT_FALSE(house->progressBar->visible) << "no production yet";
    house->progressBar->SetValue(0.5f);
    Step();
    EXPECT_TRUE(house->progressBar->visible);
    EXPECT_GE(tip.controls.IndexOf(Handle(house->progressBar)), 0);
}

TEST_F(MapObjectPopUps, ZeroProfitsHideRowOneAndShortCostsFadeBackWhenPaid)
{
    row.WoodCost = 1;
    row.SilverCost = 0;
    SetStock(0, 0, 0, 0);
    AddWorkers(1);
    HandleOf<Clickable> object = Hovered<Clickable>();
    const Game::PopUpWindow& tip = *object->tooltipPopUp;
    EXPECT_FALSE(ItemVisible(tip, 1, 0)) << "nothing yielded";
    EXPECT_TRUE(OnFirstLine(tip, 2, 0));
    // The reference is used again after the stock changes, which relies on the tooltip being
    // updated in place and not made anew.
    const Game::TextInfo& wood = Item(tip, 2, 6);
    // The end is the colour aimed at and GetValue the colour shown now. They agree on the first
    // show and differ while the text fades back.
    EXPECT_TRUE(wood.Colour.end == Game::kShortColour);
    EXPECT_TRUE(wood.Colour.GetValue() == Game::kShortColour) << "set at once on the first show";
    EXPECT_FALSE(ItemVisible(tip, 2, 10)) << "a cost of 0 is hidden";

    SetStock(0, 1, 0, 0);
    Step();
    EXPECT_TRUE(wood.Colour.end == Game::kNormalTextColour);
    EXPECT_FALSE(wood.Colour.GetValue() == Game::kNormalTextColour) << "it animates back";
    Step(70);
    EXPECT_TRUE(wood.Colour.GetValue() == Game::kNormalTextColour);
}

TEST_F(MapObjectPopUps, AClosingTooltipKeepsItsRowsAndIsMadeAnewWithItsTitles)
{
    row.WoodCost = 3;
    SetStock(0, 10, 0, 0);
    AddWorkers(1);
    HandleOf<Clickable> object = Hovered<Clickable>();
    // Holding this handle keeps the old pop-up's table entry in use, so the new pop-up cannot get
    // the same one and the comparison below means something.
    const Handle first = object->tooltipPopUp;
    object->tooltipPopUp->closing = true;
    // Changed while the tooltip is closing: the old one must go on saying 3, and only its
    // replacement says 7.
    row.WoodCost = 7;
    Step();
    EXPECT_TRUE(ItemSays(*object->tooltipPopUp, 2, 6, u"3")) << "rows kept while closing";
    Step(10);
    ASSERT_TRUE(object->tooltipPopUp);
    EXPECT_NE(Handle(object->tooltipPopUp), first) << "faded out, removed and made again";
    EXPECT_LT(Level().objects.IndexOf(first), 0);
    EXPECT_TRUE(ItemSays(*object->tooltipPopUp, 2, 6, u"7"));
}

TEST_F(MapObjectPopUps, AGrowingObstacleShowsItsStageBelowTheRows)
{
    row.StoneCost = 1;
    row.TimeUpdate = 10.0f;
    Game::RoadSnowEditor stones;
    stones.Variant = 300;
    HandleOf<Game::SuperRoadSnow> stone = Place(New<Game::SuperRoadSnow>(&stones), kTipSpot, &row);
    stone->stage = 1;
    stone->stageTimer = 4.0f;
    stone->selectable = true;
    stone->isHovered = true;
    Step();
    const Game::PopUpWindow& tip = *stone->tooltipPopUp;
    // The stage row makes this tooltip one row longer than that of the full-grown object below,
    // which has 4.
    ASSERT_EQ(tip.rows.Count(), 5);
    const auto* image = Game::ObjectAs<Game::Animation>(Item(tip, 3, 0).Animation);
    ASSERT_NE(image, nullptr);
    // The tooltip's animation and the one made here are separate objects, so the sprite they share
    // is compared.
    EXPECT_EQ(image->sprite,
              Game::NewAnimation("data\\images\\gui\\progress_bar\\stone_grow_1")->sprite);
    // The timer has 4 of the 10 seconds left, so (10 - 4) / 10 = 0.6 of the stage is done.
    EXPECT_FLOAT_EQ(stone->progressBar->value, 0.6f);

    HandleOf<Game::SuperRoadSnow> grown =
        Place(New<Game::SuperRoadSnow>(&stones), {600, 420, 60, 60}, &row);
    grown->stage = 2;
    grown->selectable = true;
    grown->isHovered = true;
    Step();
    EXPECT_EQ(grown->tooltipPopUp->rows.Count(), 4) << "a full-grown one has no stage row";
}

TEST_F(MapObjectPopUps, TheDemolitionTooltipShowsOnlyInDemolitionMode)
{
    row.DemolitionWoodProfit = 6;
    row.DemolitionStoneCost = 2;
    HandleOf<Clickable> object = Hovered<Clickable>();
    object->demolishable = true;
    // The switch sits on the HUD, not on the object. Turning it off again brings the ordinary
    // tooltip back for the same hovered object.
    Hud().demolitionMode = true;
    Step();
    ASSERT_TRUE(Shown(object->demolitionTooltipPopUp));
    EXPECT_TRUE(ItemSays(*object->demolitionTooltipPopUp, 1, 4, u"6"));
    EXPECT_TRUE(ItemSays(*object->demolitionTooltipPopUp, 2, 8, u"2"));
    Hud().demolitionMode = false;
    Step();
    EXPECT_FALSE(Shown(object->demolitionTooltipPopUp));
    EXPECT_TRUE(Shown(object->tooltipPopUp));
}

// --- Refusal pop-ups.

TEST_F(MapObjectPopUps, ARefusalPopUpLivesThreeSecondsAndIsNotRestarted)
{
    HandleOf<Clickable> object = Hovered<Clickable>();
    object->usable = false;
    // Called directly because a click would not get here: an unusable object still acts when
    // clicked.
    object->ExplainRefusal();
    const Handle first = object->cantUsePopUp;
    ASSERT_TRUE(Shown(object->cantUsePopUp));
    EXPECT_TRUE(ItemSays(*object->cantUsePopUp, 0, 0, Said("cant use that")));
    EXPECT_FALSE(Shown(object->tooltipPopUp)) << "the refusal hides the tooltip";
    Step(100);
    object->ExplainRefusal();
    EXPECT_EQ(Handle(object->cantUsePopUp), first) << "the same pop-up";
    // The 100 and 80 frames together last 3.06 seconds, which makes a frame 0.017 seconds. Had the
    // second call at 1.7 seconds restarted the life time, the pop-up would stay until 4.7.
    Step(80); // 3.06 s after the first
    EXPECT_FALSE(Shown(object->cantUsePopUp)) << "its life time was not restarted";

    // Forces the expired pop-up open to show that the next frame closes it again.
    object->cantUsePopUp->open = true;
    Step();
    EXPECT_FALSE(object->cantUsePopUp && object->cantUsePopUp->open)
        << "an expired pop-up cannot be shown again";
    Step(5);
    EXPECT_FALSE(object->cantUsePopUp) << "removed once faded";
    EXPECT_LT(Level().objects.IndexOf(first), 0);
    EXPECT_TRUE(Shown(object->tooltipPopUp)) << "the tooltip is back";
}

TEST_F(MapObjectPopUps, FourPopUpsGoAtOnceWhenTheirCauseHasGone)
{
    HandleOf<Clickable> object = Put<Clickable>(kTipSpot, &row);
    // The object is usable, enabled and reachable, so the first three messages are raised without
    // their cause and the next update has to drop them.
    object->ShowCantUseThat();
    object->ShowNoQuestPassed();
    object->ShowNoPath();
    object->ShowNoResourcesInfo(-1.0f);
    for (Game::PopUpWindow* popUp : {object->cantUsePopUp.Get(), object->noQuestPopUp.Get(),
                                     object->noPathPopUp.Get(), object->noResourcesPopUp.Get()}) {
        popUp->open = true;
        // Fully faded in, so a pop-up that merely faded out could not be gone after the single
        // millisecond below.
        popUp->fade = 1.0f;
    }
    object->HideCostIcons();
    object->Update(0.001f);
    EXPECT_FALSE(object->cantUsePopUp) << "usable";
    EXPECT_FALSE(object->noQuestPopUp) << "enabled";
    EXPECT_FALSE(object->noPathPopUp) << "reachable";
    EXPECT_TRUE(object->noResourcesPopUp) << "it fades out first";
}

// One reason for having no unit: how many workers there are, how many lever jobs wait, the state
// of the druid huts, and the key of the message expected.
struct NoUnitsCase {
    const char* name;
    int workers;
    int leverJobs;
    bool druids;
    int huts;
    bool hutsBusy;
    bool hutsFrozen;
    const char* key;
};

class MapObjectNoUnits : public MapObjectPopUps, public testing::WithParamInterface<NoUnitsCase> {};

TEST_P(MapObjectNoUnits, TheMessageSaysWhyNoUnitComes)
{
    const NoUnitsCase& c = GetParam();
    AddWorkers(c.workers);
    for (int i = 0; i < c.leverJobs; ++i) {
        // Each queued lever job speaks for one worker. Three jobs account for three workers, while
        // a fourth worker turns the message into the plain one.
        QueueJob(NewLever());
    }
    for (int i = 0; i < c.huts; ++i) {
        HandleOf<Game::DruidHut> hut = AddHut();
        hut->workProgress = c.hutsBusy ? 0.5f : -1.0f;
        // The frost limit itself does not count as frozen: a hut at 0.25 can still be asked for
        // its druid, one at 0.3 cannot.
        hut->iceLevel = c.hutsFrozen ? 0.3f : 0.25f;
    }
    HandleOf<Clickable> object = Put<Clickable>(kTipSpot, &row);
    object->usesDruids = c.druids;
    object->ShowNoUnits();
    EXPECT_TRUE(ItemSays(*object->noUnitsPopUp, 0, 0, Said(c.key)));
}

// With no workers and no lever jobs, 0 jobs still cover 0 workers, so the lever message appears.
// Busy huts read as having no hut, whereas frozen ones have their own message.
const NoUnitsCase kNoUnitsCases[] = {
    {"ThreeWorkersOnThreeLevers", 3, 3, false, 0, false, false, "all workers on levers"},
    {"FourWorkersAndThreeLevers", 4, 3, false, 0, false, false, "no workers"},
    {"NoMainBuildingWorkers", 0, 0, false, 0, false, false, "all workers on levers"},
    {"NoHut", 4, 0, true, 0, false, false, "no druid huts"},
    {"EveryHutBusy", 4, 0, true, 2, true, false, "no druid huts"},
    {"IdleHutAtTheFrostLimit", 4, 0, true, 1, false, false, "no druids"},
    {"EveryHutFrozen", 4, 0, true, 2, false, true, "all druid huts frozen"},
};

INSTANTIATE_TEST_SUITE_P(Messages, MapObjectNoUnits, testing::ValuesIn(kNoUnitsCases),
                         [](const testing::TestParamInfo<NoUnitsCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MapObjectPopUps, TheMissingResourcesFollowTheCounters)
{
    row.FoodCost = 3;
    row.StoneCost = 5;
    row.SilverCost = 1;
    // Food and stone are missing entirely and silver is more than covered, so the pop-up should
    // list 3 food and 5 stone and leave silver out.
    SetStock(0, 0, 0, 4);
    AddWorkers(1);
    HandleOf<Clickable> object = Put<Clickable>(kTipSpot, &row);
    Step();
    object->ExplainRefusal();
    ASSERT_TRUE(Shown(object->noResourcesPopUp));
    const Game::PopUpWindow& popUp = *object->noResourcesPopUp;
    EXPECT_TRUE(ItemSays(popUp, 0, 0, Said("no resources info")));
    EXPECT_TRUE(ItemSays(popUp, 1, 1, u"3"));
    EXPECT_TRUE(ItemVisible(popUp, 1, 0)) << "the food icon";
    EXPECT_FALSE(ItemVisible(popUp, 1, 2)) << "no wood missing";
    EXPECT_TRUE(ItemSays(popUp, 1, 5, u"5"));
    // This row has no people in front: food is item 1, wood 3, stone 5 and silver 7, with each
    // icon one before.
    EXPECT_FALSE(ItemVisible(popUp, 1, 7)) << "more silver than needed";

    SetStock(3, 0, 0, 4);
    Step();
    EXPECT_FALSE(ItemVisible(popUp, 1, 1)) << "food arrived";
    EXPECT_TRUE(Shown(object->noResourcesPopUp));
    // The stone completes the price of 3 food, 5 stone and 1 silver, so the pop-up loses its cause
    // and closes before its life time is up.
    SetStock(3, 0, 5, 4);
    Step();
    EXPECT_FALSE(Shown(object->noResourcesPopUp)) << "affordable now: it fades out";
}

// Rounds to the nearest whole number with a half going to the lower one, so -1.5 becomes -2. This
// fits ceil(x - 0.5): 2.5 gives ceil(2.0) = 2 and 2.51 gives ceil(2.01) = 3.
TEST_F(MapObjectPopUps, SnapTakesAHalfDown)
{
    EXPECT_EQ(Game::Snap(2.5f), 2.0f);
    EXPECT_EQ(Game::Snap(2.51f), 3.0f);
    EXPECT_EQ(Game::Snap(-1.5f), -2.0f);
}

} // namespace
} // namespace mapobjecttest
