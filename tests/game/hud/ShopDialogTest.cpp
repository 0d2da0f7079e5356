// The build shop on a level: which tiles open, the amounts' colours, a
// purchase, the refusal bar's exchange and the ways to close it.
#include "../buildings/HouseLevel.h"

#include "buildings/BuildPlace.h"
#include "environment/ParticlesObject.h"
#include "framework/render/FormattedText.h"
#include "gamedata/TextInfo.h"
#include "gui/Button.h"
#include "gui/GUI.h"
#include "gui/TabControl.h"
#include "gui/TabItem.h"
#include "gui/WidgetStyle.h"
#include "hud/ShopButton.h"
#include "hud/ShopDialog.h"
#include "hud/ShopItemDescriptionWindow.h"
#include "hud/ShopProblemBar.h"
#include "metadata/Metadata.h"
#include "objects/ObjectShopInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Game::ShopDialog;

// The colours of an amount the stock cannot pay and of one it can.
constexpr Color kRed{0xFF, 0x00, 0x00, 0xFF};
constexpr Color kGrey{0x5C, 0x5D, 0x5D, 0xFF};

// The base class supplies the loaded level and the helpers for stock, workers and sounds. Most
// tests use the HUD's own shop; those that change what a shop is built from make a new one.
class ShopDialogTest : public buildingtest::HouseLevel {
protected:
    static ShopDialog& Shop() { return *Hud().shopDialog; }
    // Page 0 holds the houses, page 1 the resource buildings with the sawmill at index 1, and page
    // 2 the druid hut.
    static Game::ObjectShopInfo& Item(ShopDialog& shop, int page, int index)
    {
        return *Game::ObjectAs<Game::ObjectShopInfo>(shop.pages.At(page).At(index));
    }
    static Game::ShopButton& ButtonOf(const Game::ObjectShopInfo& item)
    {
        return *Game::ObjectAs<Game::ShopButton>(item.itemControl);
    }
    // Row 2 is the cost line and row 3 the yield line. In the cost line entry 2 belongs to the
    // people, 5 and 6 are the wood's label and amount, and 8 belongs to the stone.
    static Game::TextInfo& Entry(Game::ObjectShopInfo& item, int row, int index)
    {
        return *Game::ObjectAs<Game::TextInfo>(item.cardParts.At(row).At(index));
    }
    Game::BuildPlace& OpenOnPlace()
    {
        // Each call puts a new place on the level and touches it, so a test can reopen the shop by
        // calling this again. The place is marked reachable by hand before the touch, and the 30
        // frames that follow, about half a second, bring the shop to full fade.
        HandleOf<Game::BuildPlace> place = New<Game::BuildPlace>();
        Game::GameScreen::Add(gGame->currentLevel, place);
        place->reachable = true;
        place->OnTouchDown({}, 0);
        Step(30);
        return *place;
    }
    // Frames of 17 ms until the condition holds; -1 when it never does.
    int FramesUntil(const std::function<bool()>& done)
    {
        // Steps first and asks afterwards, so the smallest answer is 1. The limit of 400 frames is
        // 6.8 seconds, well beyond the three seconds a refusal bar stays. An answer of -1 makes a
        // negative time, which falls outside the tolerances it is compared with.
        for (int frame = 1; frame <= 400; ++frame) {
            Step(1);
            if (done()) {
                return frame;
            }
        }
        return -1;
    }
    // Level 1's first house costs 12 wood and nothing else, and yields food.
    void PriceFirstHouse()
    {
        Game::ObjectInfo& row = gGame->objectsInfo.House1;
        // Starts from a blank row, so costs and yields from the game's own table cannot leak into
        // the tests.
        row = Game::ObjectInfo();
        row.WoodCost = 12;
        row.FoodProfit = 2;
        // Has to come after the row is changed, or the tiles would go on showing the old prices.
        Shop().RefreshAllItems();
        Shop().SetItemInfoShown(Shop().pages.At(0).At(0), true);
    }
};

TEST_F(ShopDialogTest, TilesOpenByLevelWithBonusLevelsCountingInTens)
{
    // The three limits tell the levels apart: 41 counts as 10 and opens just the second house, 42
    // counts as 20 and still falls short of 25, and 44 counts as 40 and opens all three. Level 40
    // itself counts as it is.
    gGame->objectsInfo.House1.AvailableOnLevel = 40;
    gGame->objectsInfo.House2.AvailableOnLevel = 10;
    gGame->objectsInfo.House3.AvailableOnLevel = 25;
    gGame->objectsInfo.WoodFactory1.AvailableOnLevel = 1;
    struct Case {
        int level;
        bool sawmillDisabled;
        bool house1, house2, house3, sawmill;
        const char* house3Line;
    };
    const WString from = Said("shop available info");
    const Case cases[] = {
        {40, false, true, true, true, true, ""},
        {41, false, false, true, false, true, "shop available info 25"},
        {42, true, false, true, false, false, "shop available info 25"},
        {44, false, true, true, true, true, ""},
    };
    for (const Case& c : cases) {
        // Adds the level number to any failure message inside the loop, which would otherwise not
        // say which row broke.
        SCOPED_TRACE(c.level);
        // Level number and sawmill switch come before the new shop, which is built afresh for each
        // row so that its tiles are judged under that row's settings.
        Level().levelNumber = c.level;
        MetadataNative::Metadata::Instance()->Level.SawmillDisabled = c.sawmillDisabled;
        HandleOf<ShopDialog> shop = New<ShopDialog>();
        EXPECT_EQ(ButtonOf(Item(*shop, 0, 0)).enabled, c.house1);
        EXPECT_EQ(ButtonOf(Item(*shop, 0, 1)).enabled, c.house2);
        EXPECT_EQ(ButtonOf(Item(*shop, 0, 2)).enabled, c.house3);
        Game::ShopButton& sawmill = ButtonOf(Item(*shop, 1, 1));
        EXPECT_EQ(sawmill.enabled, c.sawmill);
        // A line about availability is expected just on a closed tile, and the 25 in it is the
        // limit set for the third house above.
        if (!c.house3) {
            EXPECT_EQ(ButtonOf(Item(*shop, 0, 2)).AvailabilityText(),
                      from + WString(u" 25 ") + Said("shop available level"));
        }
        // The sawmill's own limit is level 1, so it is the switch that closes it here, and the
        // tile gives a different reason from the one for a level not yet reached.
        if (!c.sawmill) {
            EXPECT_EQ(sawmill.AvailabilityText(), Said("shop not available now info"));
        }
    }
    // The metadata is one shared instance, so the switch is put back before other tests read it.
    MetadataNative::Metadata::Instance()->Level.SawmillDisabled = false;
}

TEST_F(ShopDialogTest, ShortAmountsAreRedAndCostlessPairsHidden)
{
    PriceFirstHouse();
    OpenOnPlace();
    Game::ObjectShopInfo& house = Item(Shop(), 0, 0);
    // One wood short of the price of 12. The amount turns red, while the label beside it keeps its
    // white.
    SetStock(0, 11, 0, 0);
    Step(2);
    EXPECT_EQ(Entry(house, 2, 6).Colour.GetValue(), kRed);
    EXPECT_EQ(Entry(house, 2, 5).Colour.GetValue(), Color::White);
    // Exactly the price: having just enough counts as being able to pay.
    SetStock(0, 12, 0, 0);
    Step(2);
    EXPECT_EQ(Entry(house, 2, 6).Colour.GetValue(), kGrey);
    EXPECT_FALSE(Entry(house, 2, 2).Visible) << "no people cost, no people pair";
    EXPECT_FALSE(Entry(house, 2, 8).Visible) << "no stone cost";
    EXPECT_TRUE(Entry(house, 3, 0).Visible) << "the profit label of a house with profit";
    EXPECT_FALSE(Entry(house, 3, 4).Visible) << "no wood profit";
}

// The widest cost line of the houses (people, wood, stone and silver, three
// with two digits) and every other item's lines stay inside their tiles.
TEST_F(ShopDialogTest, EveryCostAndYieldLineFitsItsTile)
{
    Game::ObjectInfo& manor = gGame->objectsInfo.House6;
    manor.PeopelsCost = 2;
    manor.WoodCost = 70;
    manor.StoneCost = 25;
    manor.SilverCost = 15;
    // Built after the manor's row is changed, so its tile shows the wide cost line from the start.
    HandleOf<ShopDialog> shop = New<ShopDialog>();
    // Covers the houses and the resource buildings. The druids' page has a test of its own for its
    // text.
    for (int page = 0; page < 2; ++page) {
        for (int index = 0; index < shop->pages.At(page).Count(); ++index) {
            Game::ObjectShopInfo& item = Item(*shop, page, index);
            // Info has to be showing and refreshed before it is measured, because hidden entries
            // are left out of the sum.
            shop->SetItemInfoShown(Handle(item.ownIndex), true);
            shop->RefreshItem(Handle(item.ownIndex), true);
            const float tile = ButtonOf(item).w;
            for (int row = 2; row < 4; ++row) {
                SCOPED_TRACE(testing::Message()
                             << "page " << page << " item " << index << " row " << row);
                // The bounds start reversed, right at 0 and left at the tile's full width, so the
                // first visible entry sets both and a row without any passes.
                float right = 0.0f;
                float left = tile;
                for (const Handle& handle : item.cardParts.At(row)) {
                    const auto& entry = *Game::ObjectAs<Game::TextInfo>(handle);
                    if (!entry.Visible) {
                        continue;
                    }
                    const auto* text = Game::ObjectAs<Game::FormattedText>(entry.Text);
                    // An entry carries either a text or a picture, and its width comes from
                    // whichever it has.
                    const float width =
                        text != nullptr
                            ? float(text->width)
                            : Game::ObjectAs<Game::Animation>(entry.Animation)->GetWidth();
                    // Measures where the entry comes to rest rather than where it is now, so a
                    // slide in progress does not matter.
                    left = std::min(left, entry.X.end);
                    right = std::max(right, entry.X.end + width);
                }
                EXPECT_GE(left, 0.0f);
                EXPECT_LE(right, tile);
            }
        }
    }
}

TEST_F(ShopDialogTest, APurchaseBuildsOnThePlaceAndClosesTheShop)
{
    PriceFirstHouse();
    AddWorkers(2);
    SetStock(0, 50, 0, 0);
    Game::BuildPlace& place = OpenOnPlace();
    ASSERT_TRUE(Shop().shown);
    EXPECT_EQ(Shop().fade, 1.0f);
    // Counted beforehand, so the test checks for one more closing sound and not for a total.
    const int closes = Played("dialogue_close");
    Game::ShopButton& button = ButtonOf(Item(Shop(), 0, 0));
    // Calls the click handler with the button's own handle, as a real click would, without
    // depending on where the tile lies on screen.
    button.onClick.Invoke(Handle(button.ownIndex));
    EXPECT_FALSE(Shop().shown);
    EXPECT_EQ(Played("dialogue_close"), closes + 1);
    EXPECT_FALSE(place.empty);
    ASSERT_EQ(ObjectsOf<Game::House>().size(), 1u);
    EXPECT_EQ(ObjectsOf<Game::House>()[0]->kindNumber, 0);
}

TEST_F(ShopDialogTest, ARefusalBarTakesTheItemsPlaceForThreeSeconds)
{
    PriceFirstHouse();
    AddWorkers(2);
    // Five wood against a price of 12, with workers to spare, so the refusal is about wood alone.
    SetStock(0, 5, 0, 0);
    OpenOnPlace();
    Game::ObjectShopInfo& house = Item(Shop(), 0, 0);
    Game::ShopButton& button = ButtonOf(house);
    button.onClick.Invoke(Handle(button.ownIndex));
    ASSERT_TRUE(Shop().problemBar);
    // The shop drops its handle once the exchange is over, and this one lets the test watch the
    // bar to the end.
    HandleOf<Game::ShopProblemBar> bar = Shop().problemBar;
    EXPECT_TRUE(Shop().problemBarPending);
    EXPECT_EQ(bar->fade, -1.0f) << "dormant until the info has faded";
    const Game::TextInfo& headline = *Game::ObjectAs<Game::TextInfo>(bar->rows.At(0).At(0));
    EXPECT_EQ(headline.Colour.GetValue(), kRed);
    const Game::TextInfo& wood = *Game::ObjectAs<Game::TextInfo>(bar->rows.At(1).At(3));
    EXPECT_TRUE(wood.Visible);
    EXPECT_FALSE(Game::ObjectAs<Game::TextInfo>(bar->rows.At(1).At(1))->Visible);

    // The item's info fades first, in 0.0625 seconds. That is four frames of 17 ms, or 0.068, and
    // the tolerance allows for about two frames either way.
    const int infoOut = FramesUntil([&] { return bar->shown; });
    EXPECT_NEAR(infoOut * 0.017, 0.0625, 0.035);
    const int fadeIn = FramesUntil([&] { return bar->fade == 1.0f; });
    EXPECT_NEAR(fadeIn * 0.017, 0.125, 0.035);
    const int shown = FramesUntil([&] { return !bar->shown; });
    // The three seconds run from the moment the bar is shown, so its fade-in is part of them.
    EXPECT_NEAR((fadeIn + shown) * 0.017, 3.0, 0.035);
    const int back = FramesUntil([&] { return Entry(house, 2, 0).Fade.GetValue() == 1.0f; });
    // The way back runs in the same order: 0.125 seconds for the bar to go, then 0.0625 for the
    // info to return, about 11 frames together.
    EXPECT_NEAR(back * 0.017, 0.125 + 0.0625, 0.05);
    EXPECT_FALSE(Shop().problemBar);
}

TEST_F(ShopDialogTest, RefusedPurchasesLeaveNothingOnTheLevel)
{
    PriceFirstHouse();
    AddWorkers(2);
    SetStock(0, 5, 0, 0);
    OpenOnPlace();
    Game::ShopButton& button = ButtonOf(Item(Shop(), 0, 0));
    // Counted before the first refusal, so effects left behind by that one would show up too.
    const size_t effects = ObjectsOf<Game::ParticlesObject>().size();
    button.onClick.Invoke(Handle(button.ownIndex));
    ASSERT_TRUE(Shop().problemBar);
    // The refusal bar joins the level once; the later refusals only keep it up.
    const int32_t objects = Level().objects.Count();
    // Free entries in the object table reveal a house that was created for the check and not
    // released, even if it never joined the level's list.
    const int32_t free = ObjectTable::Instance->FreeCount();
    for (int i = 0; i < 4; ++i) {
        button.onClick.Invoke(Handle(button.ownIndex));
    }
    EXPECT_EQ(Level().objects.Count(), objects);
    EXPECT_EQ(ObjectsOf<Game::ParticlesObject>().size(), effects)
        << "not even the unplaced houses' fire and smoke";
    EXPECT_EQ(ObjectTable::Instance->FreeCount(), free) << "nor the houses themselves";
    EXPECT_TRUE(Shop().shown);
}

// The level check looks at every building the shop offers on the last level,
// where all are open: each is let go again, entries and effects alike.
TEST_F(ShopDialogTest, LookingAtTheOfferedBuildingsLeavesNothingBehind)
{
    // On level 40 all the shop's buildings are open, so each of them is created and looked at
    // once.
    Level().levelNumber = 40;
    const int32_t objects = Level().objects.Count();
    const int32_t free = ObjectTable::Instance->FreeCount();
    int32_t looked = 0;
    ShopDialog::LookAtOfferedBuildings([&](Game::BuildingObject&) { ++looked; });
    // Guards the two checks below, which would also pass if nothing had been looked at.
    EXPECT_GE(looked, 7);
    EXPECT_EQ(Level().objects.Count(), objects);
    EXPECT_EQ(ObjectTable::Instance->FreeCount(), free);
}

TEST_F(ShopDialogTest, LeavingTheItemThenClosingTheShopEndsTheExchange)
{
    PriceFirstHouse();
    AddWorkers(2);
    SetStock(0, 5, 0, 0);
    OpenOnPlace();
    Game::ShopButton& button = ButtonOf(Item(Shop(), 0, 0));
    button.onClick.Invoke(Handle(button.ownIndex));
    // About a third of a second: the bar is up by now and far from the end of its three seconds.
    Step(20);
    // Leaving the item sends the bar away early, and hiding the shop then cuts into that exchange
    // halfway, the case in which the flags could stay set.
    Shop().HideItemDescription(Handle(Item(Shop(), 0, 0).ownIndex));
    EXPECT_TRUE(Shop().problemBarLeaving);
    Shop().Hide();
    Step(5);
    EXPECT_FALSE(Shop().problemBarLeaving);
    EXPECT_FALSE(Shop().problemBarPending);
    Shop().Show();
    Step(30);
    // The info was faded out when the shop closed, so the next opening has to bring it back by
    // itself.
    EXPECT_TRUE(Entry(Item(Shop(), 0, 0), 2, 0).Visible) << "the next opening restores the info";
}

TEST_F(ShopDialogTest, RightButtonEscapeAndTheCloseButtonCloseIt)
{
    OpenOnPlace();
    // The touch lies inside the shop and differs from an ordinary one by its -1, which stands for
    // the right button. The place above is touched with 0.
    Shop().OnTouchDown({Shop().x + 100, Shop().y + 100}, -1);
    EXPECT_FALSE(Shop().shown);
    OpenOnPlace();
    // 27 is the key code of Escape. The letter further down checks that other keys leave the shop
    // open.
    gGame->OnKeyDown(27, 0);
    EXPECT_FALSE(Shop().shown);
    OpenOnPlace();
    gGame->OnKeyDown('a', 0);
    EXPECT_TRUE(Shop().shown);
    // A real click this time, given from the shop's own corner; the frames after it let the click
    // take effect.
    Click(static_cast<int>(Shop().x) + 762, static_cast<int>(Shop().y) + 15);
    Step(2);
    EXPECT_FALSE(Shop().shown);
}

// Drawn over the level while open; closed, the level shows through again.
TEST_F(ShopDialogTest, TheOpenShopShowsOpenAndLockedTilesOverTheLevel)
{
    OpenOnPlace();
    const platform::PixelImage frame = Screenshot();
    EXPECT_TRUE(leveltest::Near(leveltest::Pixel(frame, 165, 250), {0xF2, 0xE2, 0xC0}, 8))
        << "an open tile's background";
    EXPECT_TRUE(leveltest::Near(leveltest::Pixel(frame, 165, 450), {0x6A, 0x6A, 0x6A}, 8))
        << "a locked tile of level 1";
    Shop().Hide();
    Step(30);
    // The fade has to be over before the second picture, or the tile's colour could still shine
    // through.
    EXPECT_EQ(Shop().fade, 0.0f);
    EXPECT_FALSE(leveltest::Near(leveltest::Pixel(Screenshot(), 165, 250), {0xF2, 0xE2, 0xC0}, 40));
}

// The druids' page: its picture hides the level as well over a black as over
// a white ground, and the hut's words stay inside their box.
TEST_F(ShopDialogTest, TheDruidPageHidesTheLevelAndItsWordsFitTheirBox)
{
    OpenOnPlace();
    ShopDialog& shop = Shop();
    // Chosen directly instead of by a click, and followed by a frame so that the page is in place
    // before it is drawn.
    shop.tabControl->selected = shop.druidTab;
    Step();
    const auto drawn = [&shop](Color ground) {
        return DrawnAlone([&shop](Renderer* renderer) { shop.Draw(renderer); }, ground);
    };
    // The same page drawn over two grounds. A pixel that covers fully looks alike in both, while a
    // see-through one takes on black in one and white in the other.
    const platform::PixelImage overBlack = drawn(Color::Black);
    const platform::PixelImage overWhite = drawn(Color::White);
    // The page begins below the row of tab headers, so the upper spots are measured from there.
    const float page = shop.druidTab->headerHeight;
    // Inside the page's border, in its corners and at its foot.
    const FloatPoint spots[] = {{40, page + 40},
                                {shop.w - 40, page + 40},
                                {40, shop.h - 40},
                                {shop.w - 40, shop.h - 40},
                                {shop.w / 2, shop.h - 40}};
    for (const FloatPoint& spot : spots) {
        const int px = static_cast<int>(shop.x + spot.x);
        const int py = static_cast<int>(shop.y + spot.y);
        EXPECT_TRUE(leveltest::Near(leveltest::Pixel(overBlack, px, py),
                                    leveltest::Pixel(overWhite, px, py), 8))
            << "page spot " << spot.x << "," << spot.y;
    }

    const Game::ShopButton& hut = ButtonOf(Item(shop, 2, 0));
    const Game::Animation& box = *hut.druidTextBack;
    // Lays the words out again at the box's width less 40, the same margin the last check allows,
    // and then compares the height they need with the box.
    const Handle words =
        Game::NewFormattedText(Game::LocalText("shop druid hut info"), Game::MainFont(),
                               static_cast<int32_t>(box.GetWidth()) - 40, false);
    const auto& laidOut = *Game::ObjectAs<Game::FormattedText>(words);
    EXPECT_LE(laidOut.height, box.GetHeight() - 16);
    EXPECT_LE(laidOut.width, box.GetWidth() - 40);
}

// The close badge ends the row of tab headers at the page's right edge and
// stands on the page's top border, as the headers do, not over the level.
TEST_F(ShopDialogTest, TheCloseBadgeStandsOnThePagesTopRightCorner)
{
    OpenOnPlace();
    const Game::Button* close = nullptr;
    // The last child that is not a tab control decides, and the ASSERT stops the test if that one
    // is not a button.
    for (const Handle& child : Shop().children.items) {
        if (Game::ObjectAs<Game::TabControl>(child) == nullptr) {
            close = Game::ObjectAs<Game::Button>(child);
        }
    }
    ASSERT_NE(close, nullptr);
    // A child's position counts from the shop's corner, so it is compared with the shop's width
    // here and has the shop's own position added before pixels are read.
    EXPECT_LE(close->x + close->w, Shop().w);
    EXPECT_GE(close->y + close->h, Shop().housesTab->headerHeight) << "its foot on the border";

    const platform::PixelImage frame = Screenshot();
    const int left = static_cast<int>(Shop().x + close->x);
    const int top = static_cast<int>(Shop().y + close->y);
    const leveltest::Rgb badge = leveltest::Pixel(frame, left + 14, top + 13);
    EXPECT_GT(badge.r, 150);
    EXPECT_LT(badge.g, 90) << "the red badge";
    // Two pixels above the page's border, near the badge's left edge: the board has to show there
    // and not the level.
    const int aboveBorder = static_cast<int>(Shop().y + Shop().housesTab->headerHeight) - 2;
    EXPECT_TRUE(
        leveltest::Near(leveltest::Pixel(frame, left + 4, aboveBorder), {0xA0, 0x74, 0x41}, 16))
        << "the board, down to the border";
}

TEST_F(ShopDialogTest, DescriptionsOpenAboveTheirTileOnlyAtFullFadeAndNeverForTheDruids)
{
    OpenOnPlace();
    Game::ObjectShopInfo& house = Item(Shop(), 0, 1);
    // Set by hand to stand for a shop still fading. A request for a description at this point is
    // dropped, not kept for later.
    Shop().fade = 0.5f;
    Shop().ShowItemDescription(Handle(house.ownIndex));
    EXPECT_FALSE(Shop().descriptionWindow) << "not while the shop fades";
    Shop().fade = 1.0f;
    Shop().ShowItemDescription(Handle(Item(Shop(), 2, 0).ownIndex));
    EXPECT_FALSE(Shop().descriptionWindow) << "the druid hut explains itself on its page";

    Shop().ShowItemDescription(Handle(house.ownIndex));
    ASSERT_TRUE(Shop().descriptionWindow);
    // Held by the test because the shop forgets the window as soon as it is hidden, while the
    // window goes on fading.
    HandleOf<Game::ShopItemDescriptionWindow> window = Shop().descriptionWindow;
    const Game::ShopButton& button = ButtonOf(house);
    // The window's foot ends 10 pixels above the tile and its middle lies over the tile's middle.
    // The button's position counts from the shop's corner, the window's from the screen's.
    EXPECT_FLOAT_EQ(window->y + window->h + 10.0f, button.y + Shop().y);
    EXPECT_FLOAT_EQ(window->x + window->w / 2.0f, button.x + Shop().x + button.w / 2.0f);
    EXPECT_GE(Level().objects.IndexOf(window), 0);
    // A second showing at the same spot must not enter the window into the level's list again, or
    // it would be updated and drawn twice.
    window->ShowAt({window->x, window->y});
    int onScreen = 0;
    for (const Handle& object : Level().objects) {
        onScreen += object == Handle(window) ? 1 : 0;
    }
    EXPECT_EQ(onScreen, 1) << "shown again, added once";

    Shop().HideItemDescription(Handle(house.ownIndex));
    EXPECT_FALSE(Shop().descriptionWindow);
    // Ten frames are 0.17 seconds, a little more than the eighth of a second the fade takes.
    Step(10);
    EXPECT_EQ(window->fade, -1.0f) << "faded out in an eighth of a second, dormant";
    EXPECT_LT(Level().objects.IndexOf(window), 0);
}

// Over the top right tile the description keeps the close button in view,
// its arrow still over its tile; the tiles under it open theirs centred.
TEST_F(ShopDialogTest, TheTopRightDescriptionLeavesTheCloseButtonInView)
{
    OpenOnPlace();
    // Checked first, since descriptions are refused until the shop has faded in fully.
    ASSERT_EQ(Shop().fade, 1.0f);
    ASSERT_TRUE(Shop().closeButton);
    const Game::Button& close = *Shop().closeButton;
    const float closeLeft = Shop().x + close.x;
    const float closeBottom = Shop().y + close.y + close.h;
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        Game::ObjectShopInfo& item = Item(Shop(), 0, index);
        Shop().ShowItemDescription(Handle(item.ownIndex));
        ASSERT_TRUE(Shop().descriptionWindow);
        const Game::ShopItemDescriptionWindow& window = *Shop().descriptionWindow;
        // Without this overlap in height, being clear of the button sideways would prove nothing.
        ASSERT_LT(window.y, closeBottom) << "the top row's windows reach the button's height";
        EXPECT_LE(window.x + window.w, closeLeft) << "clear of the close button";
        const Game::ShopButton& tile = ButtonOf(item);
        // The arrow sits at the window's middle. A window moved aside for the button may carry it
        // off the tile's middle, but it has to stay over the tile.
        const float arrow = window.x + window.w / 2.0f;
        EXPECT_GT(arrow, Shop().x + tile.x);
        EXPECT_LT(arrow, Shop().x + tile.x + tile.w) << "pointing at its tile";
        EXPECT_FLOAT_EQ(window.y + window.h + 10.0f, tile.y + Shop().y);
        Shop().HideItemDescription(Handle(item.ownIndex));
    }
}

TEST_F(ShopDialogTest, WithoutFreeWorkersTheBarSaysSoAndTheVoiceDoesNotOverlap)
{
    Game::ObjectInfo& row = gGame->objectsInfo.House1;
    row = Game::ObjectInfo();
    row.WoodCost = 5;
    // Three workers are needed and one is there, while 50 wood covers the price of 5, so the
    // workers are the sole reason to refuse.
    row.PeopelsCost = 3;
    Shop().RefreshAllItems();
    AddWorkers(1);
    SetStock(0, 50, 0, 0);
    OpenOnPlace();
    Game::ShopButton& button = ButtonOf(Item(Shop(), 0, 0));
    button.onClick.Invoke(Handle(button.ownIndex));
    // The second click comes at once, while the voice is still speaking, and the count below has
    // to stay at one.
    button.onClick.Invoke(Handle(button.ownIndex));
    EXPECT_EQ(Played("no_worker"), 1);
    ASSERT_TRUE(Shop().problemBar);
    // A single row: the line about workers stands alone, without the row of resources a refusal
    // over wood brings.
    ASSERT_EQ(Shop().problemBar->rows.Count(), 1);
    const auto& line = *Game::ObjectAs<Game::TextInfo>(Shop().problemBar->rows.At(0).At(0));
    EXPECT_EQ(line.Colour.GetValue(), kRed);
    EXPECT_TRUE(ObjectsOf<Game::House>().empty()) << "the refused building was never placed";
}

TEST_F(ShopDialogTest, ASecondPlaceRetargetsTheOpenShopWhichKeepsItsTab)
{
    OpenOnPlace();
    // Moves away from the tab the shop opened with, so that a reset would be noticed.
    Shop().tabControl->selected = Shop().resourcesTab;
    // Made here rather than with OpenOnPlace, so that the sounds can be counted just before the
    // touch and the new place compared right after it.
    HandleOf<Game::BuildPlace> second = New<Game::BuildPlace>();
    Game::GameScreen::Add(gGame->currentLevel, second);
    second->reachable = true;
    const int opens = Played("dialogue_open");
    second->OnTouchDown({}, 0);
    EXPECT_EQ(Played("dialogue_open"), opens + 1);
    EXPECT_TRUE(Shop().shown);
    EXPECT_EQ(Shop().buildPlace, Handle(second));
    Shop().Hide();
    Step(30);
    OpenOnPlace();
    // The chosen tab outlasts both the change of place and a full closing and reopening.
    EXPECT_EQ(Shop().tabControl->selected, Shop().resourcesTab);
}

} // namespace
