// The build shop's tutorial steps on demo level 1, played by the level's
// tutorial from a written tip list: which tab or item they point at, when
// they show, which touches they let through, how they go and come back with
// the shop, how a bad item number is skipped, and what the item step draws.
#include "../support/LevelFixture.h"

#include "buildings/BuildPlace.h"
#include "buildings/House.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "engine/sound/EngineSound.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/SoundInstance.h"
#include "framework/render/Renderer.h"
#include "gamedata/Player.h"
#include "gui/GUI.h"
#include "gui/TabControl.h"
#include "hud/ShopButton.h"
#include "hud/ShopDialog.h"
#include "hud/ShopItemTutorial.h"
#include "hud/ShopTabTutorial.h"
#include "hud/TutorialItemGoals.h"
#include "hud/TutorialManager.h"
#include "platform/graphics/GraphicsDevice.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Game::ObjectAs;
using leveltest::Near;
using leveltest::Pixel;
using leveltest::Rgb;

// Counts the reports of a step made by hand.
class DoneCounter : public __BaseClass__ {
public:
    void Done(Handle) { ++done; }
    int done = 0;
};

// Holds helpers that write a tip list into the level's metadata, open the shop through a build
// place and turn shop coordinates into screen points. The static getters look their object up
// again at each call, so their result follows the current level, the page on view and the places
// still empty.
class ShopTutorialTest : public leveltest::LevelFixture {
protected:
    static constexpr int32_t kEscape = 27;

    // A <field> of the level's tip list.
    static std::string Tip(const char* type, int zone)
    {
        // The pieces are joined in order and the ZoneID value stays open until the return line
        // closes it. For the shop tips, zone carries the tab or item number, so Tip("ShopTab", 2)
        // names the second tab.
        std::string tip = R"(<field><simplefield name="Text" value="shop tip"/>)";
        tip.append(R"(<simplefield name="Type" value=")").append(type).append(R"("/>)");
        tip.append(R"(<simplefield name="ZoneID" value=")").append(std::to_string(zone));
        return tip.append(R"("/></field>)");
    }
    // Level 1 playing the tips, past the update that starts them.
    Game::TutorialManager& PlayTips(const std::string& tips)
    {
        // The metadata and the flag must both be set before LoadLevel, since the level is loaded
        // with them. Several tips can be joined in one string and are played in that order.
        WriteLevelMetadata(1, R"(<list name="Tutorial">)" + tips + "</list>");
        playTutorial = true;
        LoadLevel(1);
        Step(2);
        return Tips();
    }
    static Game::TutorialManager& Tips()
    {
        return *ObjectAs<Game::TutorialManager>(Level().tutorial);
    }
    static Game::GUI& Hud() { return *ObjectAs<Game::GUI>(Level().hud); }
    static Game::ShopDialog& Shop() { return *Hud().shopDialog; }
    // This is whichever tab is selected at the moment of the call, so PageButton gives another
    // button once the page has turned.
    static Game::TabItem& Page() { return *Shop().tabControl->selected; }
    // The index counts from 0 while tips count items from 1: item 1 of a tip is PageButton(0).
    static Game::ShopButton& PageButton(int index)
    {
        return *ObjectAs<Game::ShopButton>(Page().children.items.At(index));
    }
    // The empty build place by the hall.
    static Game::BuildPlace& EmptyPlace()
    {
        // Returns the first empty place in object order. After a purchase that place no longer
        // counts as empty, so a test that wants to see it filled must keep the reference from
        // before the purchase.
        for (Game::BuildPlace* place : ObjectsOf<Game::BuildPlace>()) {
            if (place->empty) {
                return *place;
            }
        }
        throw std::runtime_error("level 1 has no empty build place");
    }
    // The shop opened as a press on the place opens it.
    void OpenShop()
    {
        // The press goes straight to the place, past the level's input handling, so a waiting
        // tutorial step cannot hold it back. The ASSERT leaves just this helper when it fails, and
        // the test body runs on.
        EmptyPlace().OnTouchDown({}, 0);
        Step();
        ASSERT_TRUE(Shop().shown);
    }
    void StepUntilShopIn()
    {
        // The shop is still fading in right after OpenShop, so tests that click inside it wait
        // here first. Forty steps is the upper limit, not the expected length.
        ASSERT_TRUE(StepUntil(40, [] { return Shop().fade >= 1.0f; }));
    }

    // Screen points of parts of the shop, given in shop coordinates.
    static FloatPoint OnTab(const Game::TabItem& tab)
    {
        // Header positions are relative to the shop, so its own x and y are added. The point is
        // the middle of the header across and 10 below its top edge.
        return {Shop().x + tab.headerX + tab.headerWidth / 2, Shop().y + tab.headerY + 10};
    }
    static FloatPoint OnControl(const Game::GameObject& control)
    {
        return {Shop().x + control.x + control.w / 2, Shop().y + control.y + control.h / 2};
    }
    // A press and release there, the pointer moved there first.
    void ClickAt(const FloatPoint& at)
    {
        PointAndClick(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // Only a press there, through the level's own input handling.
    void PressAt(const FloatPoint& at)
    {
        // The pointer is moved and a step run before the press, so that whatever follows the
        // pointer is up to date. No release is sent, which lets a test look at the state between
        // press and click.
        MoveTo(static_cast<int>(at.x), static_cast<int>(at.y));
        Step();
        Level().OnTouchDown(at, 0);
    }

    // Plays of "dialogue_open" panned fully left, as at x 0.
    static int OpenedAtTheLeftEdge()
    {
        int count = 0;
        for (const SoundInstance* play : Playing("dialogue_open")) {
            // A sound at the left edge has pan -1, and the limit of -0.99 leaves room for
            // rounding. The filter is needed because the same sound may be playing from another
            // position, such as for the shop itself.
            count += play->sound->pan < -0.99f ? 1 : 0;
        }
        return count;
    }
    // The tab or item number is not part of this tip. Callers hand it to the step's constructor or
    // to Make separately.
    static MetadataNative::TutorialTipFields MakeTip(MetadataNative::TutorialTipType type)
    {
        MetadataNative::TutorialTipFields tip;
        tip.Text = String("shop tip");
        tip.Type = type;
        return tip;
    }
};

// A bad tab number is not an error here: the step falls back to the houses tab, unlike a bad item
// number, which gets the tip skipped.
TEST_F(ShopTutorialTest, TabNumbersOutsideOneToThreePointAtTheHouses)
{
    LoadLevel(1);
    const MetadataNative::TutorialTipFields tip = MakeTip(MetadataNative::TutorialTipType::ShopTab);
    struct Case {
        int number;
        Handle tab;
    };
    // Just 2 and 3 lead away from the houses. The values 0, 4 and -1 try both sides of the valid
    // range, where the step must still get a real tab as its target.
    const Case cases[] = {{0, Shop().housesTab}, {1, Shop().housesTab}, {2, Shop().resourcesTab},
                          {3, Shop().druidTab},  {4, Shop().housesTab}, {-1, Shop().housesTab}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        HandleOf<Game::ShopTabTutorial> step = New<Game::ShopTabTutorial>(tip, c.number);
        EXPECT_EQ(step->target, c.tab);
        EXPECT_EQ(step->layer, 515);
    }
}

// Follows the tab step through its phases: waiting without a window, a hidden window while the
// shop fades in, then its own fade, during which it turns the page.
TEST_F(ShopTutorialTest, TheTabStepTurnsToItsPageByItselfOnceTheShopHasFadedIn)
{
    Game::TutorialManager& tips = PlayTips(Tip("ShopTab", 2));
    auto* step = ObjectAs<Game::ShopTabTutorial>(tips.current);
    ASSERT_NE(step, nullptr);
    // With the shop closed the step is current in the manager but inactive, and no window may be
    // made however long it waits.
    Step(30);
    EXPECT_FALSE(tips.IsActive()) << "waits for the shop";
    EXPECT_FALSE(step->window);

    OpenShop();
    ASSERT_TRUE(StepUntil(5, [&] { return static_cast<bool>(step->window); }))
        << "made on the first update";
    // Makes sure the loop below runs at least once. If the shop were already in, the checks of the
    // hidden window would pass without testing anything.
    ASSERT_LT(Shop().fade, 1.0f);
    // A copy of the handle, so that the loop notices if the step drops its window and makes a new
    // one.
    const Handle window = step->window;
    while (Shop().fade < 1.0f) {
        EXPECT_FALSE(step->window->open) << "hidden while the shop fades in";
        EXPECT_EQ(step->fade, 0.0f);
        EXPECT_EQ(Handle(step->window), window) << "one window, kept";
        Step();
    }
    // The shop still shows its first page at this point, so the turn seen below is the step's
    // doing and not the state the shop opened in.
    EXPECT_EQ(Shop().tabControl->selected, Handle(Shop().housesTab));

    EXPECT_EQ(OpenedAtTheLeftEdge(), 0);
    ASSERT_TRUE(StepUntil(30, [&] { return Shop().tabControl->selected == step->target; }));
    // The loop stops on the first step that sees the new page, so the fade is caught just past the
    // quarter. The upper bound of 0.5 shows that the turn did not wait for the end of the fade.
    EXPECT_GT(step->fade, 0.25f);
    EXPECT_LT(step->fade, 0.5f) << "the page turns as the fade passes a quarter";
    EXPECT_EQ(OpenedAtTheLeftEdge(), 1) << "at the tab's own position, x 0";
    EXPECT_TRUE(step->window->open);
    EXPECT_EQ(step->window->layer, 516);
    const auto* anchor = Game::ObjectOf(step->anchor);
    // The window is centred across on its anchor, within one pixel. Both middles are taken as x
    // plus half the width.
    EXPECT_NEAR(step->window->x + step->window->w / 2, anchor->x + anchor->w / 2, 1.0f);
}

// The step lets a press through at its target and swallows those elsewhere in the shop. Here the
// tip names tab 3, the druid tab.
TEST_F(ShopTutorialTest, OnlyAPressOnTheHighlightedTabGetsPastTheTabStep)
{
    Game::TutorialManager& tips = PlayTips(Tip("ShopTab", 3));
    auto* step = ObjectAs<Game::ShopTabTutorial>(tips.current);
    ASSERT_NE(step, nullptr);
    OpenShop();
    StepUntilShopIn();
    Step(20);
    ASSERT_TRUE(tips.IsActive());
    // By now the step has turned to the druid page by itself. The page is set back to the houses,
    // or the later press on the druid tab could not be seen to switch anything, and PageButton(0)
    // below would come from the wrong page.
    Shop().tabControl->selected = Shop().housesTab;

    // Another tab, an item of the page on view and a child of the shop outside the pages. A click
    // leaking through would show as a turned page, a filled place or a closed shop, which the loop
    // checks after each point.
    const FloatPoint others[] = {OnTab(*Shop().resourcesTab), OnControl(PageButton(0)),
                                 OnControl(*Game::ObjectOf(Shop().children.items.At(1)))};
    for (const FloatPoint& at : others) {
        SCOPED_TRACE(at.x);
        ClickAt(at);
        EXPECT_TRUE(step->open);
        EXPECT_TRUE(Shop().shown) << "neither closed nor bought from";
        EXPECT_TRUE(EmptyPlace().empty);
        EXPECT_EQ(Shop().tabControl->selected, Handle(Shop().housesTab));
    }

    PressAt(OnTab(*Shop().druidTab));
    EXPECT_EQ(Shop().tabControl->selected, Handle(Shop().druidTab)) << "the press switched";
    EXPECT_FALSE(step->open) << "and closed the step";
    // The handle is copied while the step is still queued. Once the queue is empty the step may be
    // gone, so the check below asks the level's object list about the window and does not go
    // through the step.
    const Handle window = step->window;
    ASSERT_TRUE(StepUntil(40, [&] { return tips.queue.Count() == 0; }));
    EXPECT_LT(Level().objects.IndexOf(window), 0) << "the window went with the step";
    EXPECT_FALSE(Level().clockStopped);
}

// A click on the tab step's close button closes it, and a second one while
// it fades out does not go through to the shop: the log hut that lies under
// the window is not bought.
TEST_F(ShopTutorialTest, ASecondClickOnTheClosingTabStepReachesNoItemUnderIt)
{
    // Tab 1 is the page the shop opens on, so its first item lies on view under the step's window
    // during the whole test.
    Game::TutorialManager& tips = PlayTips(Tip("ShopTab", 1));
    // Kept from before any click, because the last check needs this same place after it has been
    // filled, when EmptyPlace would pass it over.
    const Game::BuildPlace& place = EmptyPlace();
    OpenShop();
    StepUntilShopIn();
    ASSERT_TRUE(StepUntil(40, [&] { return tips.IsActive() && tips.current->window; }));
    Step(20);
    const Game::Button& close = *tips.current->window->closeButton;
    // Unlike the points made by OnControl, these are used as they are, without adding the window's
    // position. The value is copied so that the second click lands on the same spot while the
    // window is closing.
    const FloatPoint at{close.x + close.w / 2, close.y + close.h / 2};
    ClickAt(at);
    // The step stops being active at the click but stays in the queue while it fades out. That gap
    // is what the second click aims at.
    EXPECT_FALSE(tips.IsActive());
    Step(10);
    ClickAt(at);
    Step(5);
    EXPECT_TRUE(place.empty) << "nothing bought";
    EXPECT_TRUE(Shop().shown);
    ASSERT_TRUE(StepUntil(40, [&] { return tips.queue.Count() == 0; }));
    // The same item that was covered is bought once the queue is empty, which shows that the
    // earlier click was held back by the step and not by the shop or the place.
    ClickAt(OnControl(PageButton(0)));
    EXPECT_FALSE(place.empty) << "once the step is gone the shop is the player's";
}

// The item step differs from the tab step in two ways: its window shows at once, without waiting
// for the shop's fade, and it closes on the completed click instead of the press.
TEST_F(ShopTutorialTest, TheItemStepLetsThePressThroughAndEndsWithTheClick)
{
    Game::TutorialManager& tips = PlayTips(Tip("ShopItem", 1));
    auto* step = ObjectAs<Game::ShopItemTutorial>(tips.current);
    ASSERT_NE(step, nullptr);
    // Taken before the shop is opened: the pages and their buttons exist from the loading of the
    // level, and the step has already chosen its target from them.
    Game::ShopButton& house = PageButton(0);
    EXPECT_EQ(step->target, Handle(house.ownIndex));
    EXPECT_EQ(step->layer, 515);

    OpenShop();
    ASSERT_TRUE(StepUntil(10, [&] { return static_cast<bool>(step->window); }));
    EXPECT_LT(Shop().fade, 1.0f);
    EXPECT_TRUE(step->window->open) << "shown while the shop still fades in";
    EXPECT_EQ(step->window->layer, 516);
    StepUntilShopIn();

    // The level's own handling is used, so the press passes the step's filter first. A pressed
    // value of 0 means that the button never received it.
    PressAt(OnControl(PageButton(1)));
    EXPECT_EQ(PageButton(1).pressed, 0) << "another item takes no press";
    PressAt(OnControl(house));
    EXPECT_NE(house.pressed, 0);
    EXPECT_TRUE(step->open) << "the press alone does not close it";
    Level().OnTouchUp({100.0f, 700.0f}, 0);
    EXPECT_TRUE(step->open) << "a release elsewhere does nothing";
    EXPECT_TRUE(EmptyPlace().empty);

    // The reference has to be taken before the release, since the purchase fills this place.
    Game::BuildPlace& place = EmptyPlace();
    // No new press is made. The one on the house still holds after the release elsewhere, so this
    // release over the button completes the click, and both the step and the shop act on it.
    Level().OnTouchUp(OnControl(house), 0);
    EXPECT_FALSE(step->open);
    EXPECT_FALSE(place.empty) << "the click bought the house";
    EXPECT_FALSE(Shop().shown);
    ASSERT_TRUE(StepUntil(40, [&] { return tips.queue.Count() == 0; }));
}

// A step into the shop never outlives the shop: Escape shuts the shop and
// with it the step's window, its hold on the clock and on the map's clicks,
// under the pause menu too; opened again, the shop brings the step back.
TEST_F(ShopTutorialTest, AStepIntoTheShopGoesAndComesBackWithTheShop)
{
    Game::TutorialManager& tips = PlayTips(Tip("ShopItem", 1));
    auto* step = ObjectAs<Game::ShopItemTutorial>(tips.current);
    ASSERT_NE(step, nullptr);
    Game::BuildPlace& place = EmptyPlace();
    OpenShop();
    StepUntilShopIn();
    ASSERT_TRUE(tips.IsActive());
    ASSERT_TRUE(step->window && step->window->open);

    gGame->OnKeyDown(kEscape, 0);
    ASSERT_FALSE(Shop().shown);
    // A full second of steps gives the step's window time to fade out, and would also show a step
    // that comes back without the shop.
    Step(kStepsPerSecond);
    EXPECT_FALSE(tips.IsActive());
    EXPECT_FALSE(Level().clockStopped);
    EXPECT_EQ(step->window->fade, 0.0f) << "its window is off the screen";
    // The same key does something else now: with the shop shut it opens the pause menu, and the
    // third press below closes the menu again.
    gGame->OnKeyDown(kEscape, 0);
    ASSERT_TRUE(Hud().pauseMenu->shown);
    Step(kStepsPerSecond);
    EXPECT_EQ(step->window->fade, 0.0f) << "and stays off under the pause menu";
    gGame->OnKeyDown(kEscape, 0);

    // This goes through real input on the map and not through OpenShop. If the hidden step still
    // held the map's clicks, the shop would not open.
    ClickTouchCentre(place);
    ASSERT_TRUE(Shop().shown) << "the click on the map was the player's";
    ASSERT_TRUE(StepUntil(2 * kStepsPerSecond, [&] { return tips.IsActive(); }));
    EXPECT_TRUE(Level().clockStopped);
    StepUntilShopIn();
    ClickAt(OnControl(PageButton(0)));
    EXPECT_FALSE(place.empty) << "the step ended with the purchase";
    EXPECT_TRUE(StepUntil(40, [&] { return tips.queue.Count() == 0; }));
}

TEST_F(ShopTutorialTest, AnItemNumberThePageLacksIsLoggedAndSkipped)
{
    // Numbers count from 1, so 0 lies below the range and 7 beyond the page. The goals tip is put
    // last so that something valid remains to become current after both are skipped.
    Game::TutorialManager& tips =
        PlayTips(Tip("ShopItem", 7) + Tip("ShopItem", 0) + Tip("Goals", 0));
    Step(3);
    EXPECT_NE(ObjectAs<Game::TutorialItemGoals>(tips.current), nullptr);
    // The skipped tips must have left the queue altogether, leaving just the goals tip.
    EXPECT_EQ(tips.queue.Count(), 1);
    const std::string log = Log();
    for (int number : {7, 0}) {
        EXPECT_NE(log.find("Tutorial: tip \"shop tip\" names shop item " + std::to_string(number) +
                           ", which the page on view does not have; skipped"),
                  std::string::npos)
            << number;
    }

    // A good number takes its button from the page on view.
    Shop().tabControl->selected = Shop().resourcesTab;
    const Handle step =
        Game::ShopItemTutorial::Make(MakeTip(MetadataNative::TutorialTipType::ShopItem), 2);
    // Number 2 gives index 1 of the resources page, which was selected just before the step was
    // made. The page is read when Make runs.
    EXPECT_EQ(ObjectAs<Game::ShopItemTutorial>(step)->target, Page().children.items.At(1));
}

// The steps are made and updated by hand, outside the manager's queue, so that the one update that
// ends them can be watched.
TEST_F(ShopTutorialTest, WithTipsOffBothStepsEndOnTheirFirstUpdate)
{
    LoadLevel(1);
    HandleOf<Game::Player> player = New<Game::Player>();
    player->ShowTips = false;
    gGame->currentPlayer = player;
    // The shop is opened and stepped past its fade first. Otherwise the steps might stay
    // windowless because they wait for the shop, and the test would not show that the player's
    // setting ended them.
    Shop().Show();
    Step(30);
    HandleOf<DoneCounter> counter = New<DoneCounter>();
    const HandleOf<Game::TutorialItem> steps[] = {
        New<Game::ShopTabTutorial>(MakeTip(MetadataNative::TutorialTipType::ShopTab), 1),
        HandleOf<Game::TutorialItem>(
            Game::ShopItemTutorial::Make(MakeTip(MetadataNative::TutorialTipType::ShopItem), 1))};
    for (const HandleOf<Game::TutorialItem>& step : steps) {
        // The delegate names the counter by its object index, so the counter must stay alive until
        // both updates are done.
        step->onDone = Delegate(counter->ownIndex, &DoneCounter::Done);
        step->Update(kDt);
        EXPECT_FALSE(step->open);
        EXPECT_FALSE(step->window);
    }
    // One report from each step: a step that ended silently would leave the count short, and one
    // that reported twice would raise it.
    EXPECT_EQ(counter->done, 2);
    // Takes the test's player out of the game object again, so that the setting with tips off does
    // not stay in force after the test.
    gGame->currentPlayer.Release();
}

// Draws the step alone on a plain grey screen, so that the dimming, the hole and the frame can be
// told apart by brightness.
TEST_F(ShopTutorialTest, TheItemStepFramesItsButtonInAHoleOfTheDimming)
{
    LoadLevel(1);
    Shop().Show();
    Step(30);
    HandleOf<Game::ShopItemTutorial> step = HandleOf<Game::ShopItemTutorial>(
        Game::ShopItemTutorial::Make(MakeTip(MetadataNative::TutorialTipType::ShopItem), 2));
    // Twenty-five updates bring the fade to full. The expected colours hold just at full fade, as
    // a partial one would dim less, hence the ASSERT on exactly 1.
    for (int i = 0; i < 25; ++i) {
        step->Update(kDt);
    }
    ASSERT_EQ(step->fade, 1.0f);
    gRenderer->BeginFrame();
    // The grey 0x80 is halved to 0x40 by the dimming, stays 0x80 in the hole and rises above 0xC0
    // on the frame, so the three cannot be confused.
    grClearRenderTarget(nullptr, 0xFF808080);
    step->Draw(gRenderer);
    gRenderer->EndFrame(false);
    grPresent(nullptr, nullptr);
    const platform::PixelImage frame = grGetDevice()->ReadBackBuffer();

    const Game::ShopButton& button = PageButton(1);
    const int left = static_cast<int>(Shop().x + button.x);
    const int top = static_cast<int>(Shop().y + button.y);
    const int right = left + static_cast<int>(button.w);
    const int bottom = top + static_cast<int>(button.h);
    const Rgb dimmed{0x40, 0x40, 0x40};
    const Rgb clear{0x80, 0x80, 0x80};
    EXPECT_TRUE(Near(Pixel(frame, left - 2, (top + bottom) / 2), dimmed, 2)) << "left of it";
    EXPECT_TRUE(Near(Pixel(frame, right + 2, (top + bottom) / 2), dimmed, 2)) << "right of it";
    EXPECT_TRUE(Near(Pixel(frame, (left + right) / 2, top - 2), dimmed, 2)) << "above it";
    EXPECT_TRUE(Near(Pixel(frame, (left + right) / 2, (top + bottom) / 2), clear, 2)) << "inside";
    // The points lie three pixels in from the outermost ones. As right and bottom are one past the
    // last pixel, right - 4 mirrors left + 3, and for the same reason the side check below uses
    // right - 3 against left + 2.
    const FloatPoint corners[] = {{left + 3.0f, top + 3.0f},
                                  {right - 4.0f, top + 3.0f},
                                  {left + 3.0f, bottom - 4.0f},
                                  {right - 4.0f, bottom - 4.0f}};
    for (const FloatPoint& at : corners) {
        EXPECT_GT(Pixel(frame, static_cast<int>(at.x), static_cast<int>(at.y)).r, 0xC0)
            << "a corner of the frame at " << at.x << "," << at.y;
    }
    EXPECT_GT(Pixel(frame, (left + right) / 2, top + 2).r, 0xC0) << "the top side";
    EXPECT_GT(Pixel(frame, left + 2, (top + bottom) / 2).r, 0xC0) << "the left side";
    EXPECT_GT(Pixel(frame, right - 3, (top + bottom) / 2).r, 0xC0) << "the right side";
}

} // namespace
