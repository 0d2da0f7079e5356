// The level's small widgets on the demo content: info icons, floating texts,
// animated and load buttons and tab pages, stepped at 17 ms.
#include "../support/LevelFixture.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "gui/AnimatedButton.h"
#include "gui/AnimatedInfoIcon.h"
#include "gui/FloatText.h"
#include "gui/InfoIcon.h"
#include "gui/LoadButton.h"
#include "gui/MeltingIcon.h"
#include "gui/TabControl.h"
#include "hud/ArrowIcon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Game::ObjectAs;

// Seconds per step. The frame counts below are picked against it: 88 steps make 1.496 s, just
// short of a delay of 1.5 s.
constexpr float kDt = 0.017f;

// Writes down every pointer event it gets.
class EventLog : public Game::GameObject {
public:
    // Each handler adds one word in the order of the calls, so a test can compare the whole
    // sequence. The wheel is logged too; otherwise its absence would prove nothing.
    void OnTouchDown(const FloatPoint&, int32_t) override { seen.push_back("down"); }
    void OnTouchMove(const FloatPoint&, int32_t) override { seen.push_back("move"); }
    void OnTouchUp(const FloatPoint&, int32_t) override { seen.push_back("up"); }
    void OnDoubleTap(const FloatPoint&) override { seen.push_back("double"); }
    void OnMouseMove(const FloatPoint&) override { seen.push_back("hover"); }
    void OnMouseEnter() override { seen.push_back("enter"); }
    void OnMouseLeave() override { seen.push_back("leave"); }
    void OnWheel(float) override { seen.push_back("wheel"); }
    std::vector<std::string> seen;
};

// Counts the load button's reports.
class ReadyCount : public __BaseClass__ {
public:
    void Ready(Handle) { ++count; }
    void Clicked(Handle) { ++clicks; }
    int count = 0;
    int clicks = 0;
};

// Floor, but the ceiling for a fraction above one half.
float WholePixel(float value)
{
    // An exact half goes down, also below zero: 2.5 gives 2, 2.6 gives 3 and -0.5 gives -1.
    const float below = std::floor(value);
    return value - below > 0.5f ? below + 1.0f : below;
}

// Takes the widget by its own type and steps it directly, without the screen. Zero frames leave it
// untouched, which the case without a delay relies on.
template <class Widget> void Advance(Widget& widget, int frames)
{
    for (int i = 0; i < frames; ++i) {
        widget.Update(kDt);
    }
}

class LevelWidgetsTest : public leveltest::LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        LoadLevel(1);
    }
    static bool OnScreen(const Handle& object)
    {
        // The current screen must be a game screen here, since the cast result is used unchecked;
        // the level loaded in the setup provides for that.
        return ObjectAs<Game::GameScreen>(gGame->currentScreen)->objects.IndexOf(object) >= 0;
    }
    // Calls the handlers directly, so no hit test decides whether the target gets them. The order
    // matters: the expected lists below repeat it.
    static void EveryEvent(Game::GameObject& target)
    {
        target.OnTouchDown({1, 1}, 0);
        target.OnTouchMove({1, 1}, 0);
        target.OnTouchUp({1, 1}, 0);
        target.OnDoubleTap({1, 1});
        target.OnMouseMove({1, 1});
        target.OnMouseEnter();
        target.OnMouseLeave();
        target.OnWheel(1.0f);
    }
};

TEST_F(LevelWidgetsTest, AnInfoIconFadesInOnceItsDelayHasRunOut)
{
    struct Case {
        float delay;
        int invisibleFrames;
    };
    // With the 1.5 s delay, 88 frames leave the icon invisible and two more pass the delay. The 19
    // after that bring the time since the first visible frames past a third of a second, when the
    // fade must be complete.
    for (const Case c : {Case{0.0f, 0}, Case{1.5f, 88}}) {
        HandleOf<Game::InfoIcon> icon = New<Game::InfoIcon>(String("data\\images\\gui\\no"));
        icon->Appear(c.delay);
        Advance(*icon, c.invisibleFrames);
        EXPECT_EQ(icon->alpha, 0.0f) << c.delay;
        EXPECT_TRUE(icon->fading);
        Advance(*icon, 2);
        EXPECT_GT(icon->alpha, 0.0f) << c.delay;
        Advance(*icon, 19);
        EXPECT_EQ(icon->alpha, 1.0f) << "a third of a second: " << c.delay;
        EXPECT_FALSE(icon->fading);
        icon->Appear(-1.0f);
        // The field still holds the delay first given, so waiting does not use it up, and the
        // ignored call does not overwrite it with -1.
        EXPECT_EQ(icon->delay, c.delay) << "already shown: nothing";
    }

    HandleOf<Game::InfoIcon> icon = New<Game::InfoIcon>(String("data\\images\\gui\\no"));
    icon->Disappear(-1.0f);
    EXPECT_FALSE(icon->fading) << "already hidden: nothing";
    // A negative delay sets the alpha within the call, with no update needed, but leaves the
    // fading flag set.
    icon->Appear(-1.0f);
    EXPECT_EQ(icon->alpha, 1.0f) << "at once";
    Advance(*icon, 30);
    EXPECT_TRUE(icon->fading) << "an immediate change never ends a fade";
    icon->Disappear(-1.0f);
    EXPECT_EQ(icon->alpha, 0.0f);
    EXPECT_GT(icon->w, 0.0f) << "the image's size";
}

TEST_F(LevelWidgetsTest, AnInfoIconHandsPointerEventsToItsOwnerOnly)
{
    HandleOf<Game::InfoIcon> icon = New<Game::InfoIcon>(String("data\\images\\gui\\no"));
    HandleOf<EventLog> owner = New<EventLog>();
    icon->Appear(0.0f);
    icon->Update(kDt);
    EXPECT_FALSE(icon->acceptsTouch) << "no owner";
    // Without an owner the events have nowhere to go; the calls only have to return.
    EveryEvent(*icon);

    icon->owner = owner;
    // The touch and hover flags follow the owner only at the next update, so one is needed before
    // they are checked.
    icon->Update(kDt);
    EXPECT_TRUE(icon->acceptsTouch && icon->hoverHighlight);
    EveryEvent(*icon);
    EXPECT_EQ(owner->seen,
              (std::vector<std::string>{"down", "move", "up", "double", "hover", "enter", "leave"}))
        << "never the wheel";

    owner->seen.clear();
    // Switches off hover, enter and leave alone; touches and double taps still reach the owner.
    icon->hoverForwardingOff = true;
    EveryEvent(*icon);
    EXPECT_EQ(owner->seen, (std::vector<std::string>{"down", "move", "up", "double"}));

    Game::GameScreen::Add(gGame->currentScreen, icon);
    Game::GameScreen::Remove(gGame->currentScreen, icon);
    EXPECT_TRUE(icon->owner.IsNull()) << "taken off the screen, it lets go";
    icon->Disappear(0.0f);
    // Set again because the removal cleared it; otherwise the missing owner, not the hiding, could
    // explain the refused touch.
    icon->owner = owner;
    icon->Update(kDt);
    EXPECT_FALSE(icon->acceptsTouch) << "hidden";
}

TEST_F(LevelWidgetsTest, TheAnimatedIconsPopRunsASecondWhateverItsAlpha)
{
    HandleOf<Game::AnimatedInfoIcon> icon = New<Game::AnimatedInfoIcon>();
    icon->SetImage(String("data\\images\\gui\\icons\\shield"));
    icon->Appear(0.0f);
    // The pop grows by one per second: 30 frames of 0.017 s give 0.51.
    Advance(*icon, 30);
    EXPECT_NEAR(icon->pop, 0.51f, 1e-4f);
    EXPECT_EQ(icon->alpha, 1.0f);
    icon->Disappear(-1.0f);
    EXPECT_EQ(icon->alpha, 0.0f);
    // The pop runs back at the same speed: 29 frames take off 0.493 and leave 0.017, and two more
    // would pass zero, so it stops at exactly 0.
    Advance(*icon, 29);
    EXPECT_GT(icon->pop, 0.0f) << "still shrinking after it went invisible";
    Advance(*icon, 2);
    EXPECT_EQ(icon->pop, 0.0f);

    HandleOf<Game::MeltingIcon> melting = New<Game::MeltingIcon>();
    EXPECT_EQ(melting->w, 0.0f);
    EXPECT_EQ(melting->h, 0.0f);
}

TEST_F(LevelWidgetsTest, AFloatTextRisesFadesAndLeavesTheScreen)
{
    HandleOf<Game::FloatText> text =
        New<Game::FloatText>(WString(u"+5"), String("data\\images\\gui\\resource_icons\\wood_big"),
                             Color{255, 255, 0, 255});
    HandleOf<Game::FloatText> unshown =
        New<Game::FloatText>(WString(u"-2"), String(), Color::White);
    // Updates alone neither show a text nor add it to the screen; that takes a call to Show.
    Advance(*unshown, 10);
    EXPECT_EQ(unshown->alpha, 0.0f);
    EXPECT_FALSE(OnScreen(unshown));

    text->Show({100.5f, 50.5f});
    EXPECT_TRUE(OnScreen(text));
    // Show centres the text on the point, then rounds its corner to whole pixels, a half going
    // down.
    EXPECT_EQ(text->x, WholePixel(100.5f - text->w / 2));
    EXPECT_EQ(text->y, WholePixel(50.5f - text->h / 2));
    const float top = text->y;
    // 4/3 s of rise, a third of a second of fade, then one more update.
    Advance(*text, 79);
    EXPECT_FALSE(text->active);
    EXPECT_NEAR(text->y, top - 79 * kDt * 20.0f, 0.01f);
    // 19 frames make 0.323 s, just short of the third of a second, so a little alpha is left for
    // the following update to remove.
    Advance(*text, 19);
    EXPECT_GT(text->alpha, 0.0f);
    EXPECT_TRUE(OnScreen(text));
    text->Update(kDt);
    EXPECT_FALSE(OnScreen(text)) << "gone once its alpha is 0";
}

TEST_F(LevelWidgetsTest, ALoadButtonReportsOnceFillsAgainFromEmptyAndHoldsWithTheTimers)
{
    HandleOf<ReadyCount> seen = New<ReadyCount>();
    HandleOf<Game::LoadButton> button = New<Game::LoadButton>(
        String("data\\images\\gui\\load_button"), String("speed"), 0.5f, 1.0f);
    button->onReady = Delegate(seen->ownIndex, &ReadyCount::Ready);
    button->onClick = Delegate(seen->ownIndex, &ReadyCount::Clicked);
    const FloatPoint inside{button->x + 5, button->y + 5};

    // Set directly just below full, so that a complete press is tried first while the button must
    // still ignore it, and a short step then fills it.
    button->progress = 0.99f;
    button->OnTouchDown(inside, 0);
    button->OnTouchUp(inside, 0);
    EXPECT_EQ(seen->clicks, 0) << "not full yet";
    button->Update(kDt);
    // The second update finds the button already full and must not report again.
    button->Update(kDt);
    EXPECT_EQ(button->progress, 1.0f);
    EXPECT_EQ(seen->count, 1);
    button->OnTouchDown(inside, 0);
    button->OnTouchUp(inside, 0);
    EXPECT_EQ(seen->clicks, 1);

    button->enabled = false;
    button->draining = true;
    // A stopped level clock holds the draining: ten frames change nothing. Once it runs again, 30
    // frames, or 0.51 s, are enough to empty the button, and the draining flag clears itself.
    Level().clockStopped = true;
    Advance(*button, 10);
    EXPECT_EQ(button->progress, 1.0f) << "held";
    Level().clockStopped = false;
    Advance(*button, 30);
    EXPECT_EQ(button->progress, 0.0f);
    EXPECT_FALSE(button->draining);

    button->enabled = true;
    button->target = 0.5f;
    button->rate = 1.0f;
    // From empty to 0.5 at three per second takes about 0.167 s, and ten frames make 0.17 s. The
    // target turns negative once reached, which leaves the button to fill on by itself.
    Advance(*button, 10);
    EXPECT_LT(button->target, 0.0f) << "reached at 3 x rate per second";
    Advance(*button, 40);
    EXPECT_EQ(seen->count, 2) << "filled again after it emptied to exactly 0";
}

TEST_F(LevelWidgetsTest, AnAnimatedButtonWaitsItsDelayThenGrowsIntoView)
{
    HandleOf<Game::AnimatedButton> button =
        New<Game::AnimatedButton>(String("data\\images\\gui\\large_menu_button"));
    button->maxDelay = 0.4f;
    button->delay = 0.9f;
    button->showing = true;
    // The first update only cuts the delay to its bound; it takes no time off it yet.
    button->Update(kDt);
    EXPECT_EQ(button->delay, 0.4f) << "cut to the bound";
    EXPECT_EQ(button->phase, 0.0f);
    // Eight frames are only 0.136 s, yet they use up the 0.4, so the delay runs down about three
    // times as fast as the clock.
    Advance(*button, 8);
    EXPECT_EQ(button->delay, 0.0f);
    // The phase gains 0.051 a frame, three per second, and starts only after the delay: ten frames
    // give 0.51. Hiding takes the same step back, to 0.459.
    Advance(*button, 10);
    EXPECT_NEAR(button->phase, 0.51f, 1e-4f);
    button->showing = false;
    button->Update(kDt);
    EXPECT_NEAR(button->phase, 0.459f, 1e-4f) << "reverses from where it was";
    EXPECT_NEAR(button->scaleCurve.Evaluate(0.75f), 1.1f, 1e-5f);
    EXPECT_NEAR(button->angleCurve.Evaluate(0.0f), -0.1f, 1e-5f);
}

TEST_F(LevelWidgetsTest, TabsAreChosenByTheirHeadersAndTheFirstIsSelectedOnTheFirstUpdate)
{
    HandleOf<Game::TabControl> tabs = New<Game::TabControl>();
    tabs->w = 400;
    tabs->h = 300;
    HandleOf<Game::TabItem> first = New<Game::TabItem>();
    HandleOf<Game::TabItem> second = New<Game::TabItem>();
    tabs->children.Add(first);
    tabs->children.Add(second);
    first->headerX = 10;
    // The second header starts exactly where the first ends, so the two share an edge for the
    // check below.
    second->headerX = first->headerX + first->headerWidth;
    EXPECT_FALSE(tabs->selected);
    // Selection and page sizes are set by the update: until then no tab is selected, and
    // afterwards even the unselected page has the control's size.
    tabs->Update(kDt);
    EXPECT_EQ(tabs->selected.Get(), first.Get());
    EXPECT_EQ(second->w, 400.0f);
    EXPECT_EQ(second->h, 300.0f);

    const float shared = second->headerX;
    EXPECT_EQ(tabs->GetTabAt({shared, 5}).Get(), first.Get())
        << "the earlier child at a shared edge";
    EXPECT_EQ(tabs->GetTabAt({shared + 1, -50}).Get(), second.Get()) << "no lower bound in y";
    // The header's height itself is already outside: a point at exactly that y finds no tab.
    EXPECT_FALSE(tabs->GetTabAt({shared + 1, first->headerHeight}));
    tabs->OnTouchDown({shared + 1, 5}, 0);
    EXPECT_EQ(tabs->selected.Get(), second.Get());
    tabs->OnTouchDown({shared + 1, 200}, 0);
    EXPECT_EQ(tabs->selected.Get(), second.Get()) << "a touch on the page keeps the tab";
}

TEST_F(LevelWidgetsTest, AnArrowWaitsFadesInStaysThreeSecondsAndGoesWithTheGoals)
{
    HandleOf<Game::ArrowIcon> arrow = New<Game::ArrowIcon>();
    arrow->Show(2.0f, {100, 200});
    EXPECT_EQ(arrow->x, 100.0f);
    // 118 frames make 2.006 s, so the wait is just over, but the frame that ends it adds no alpha
    // yet.
    Advance(*arrow, 118);
    EXPECT_EQ(arrow->alpha, 0.0f) << "still waiting";
    Advance(*arrow, 12);
    EXPECT_GT(arrow->alpha, 0.0f);
    arrow->Show(0.0f, {0, 0});
    EXPECT_EQ(arrow->x, 100.0f) << "already shown: nothing";
    // That makes 300 frames, or 5.1 s, since the first call, with the arrow still up. The next 25
    // reach 5.525 s, enough for it to be dropped and to fade out fully.
    Advance(*arrow, 170);
    EXPECT_TRUE(arrow->shown);
    Advance(*arrow, 25);
    EXPECT_FALSE(arrow->shown) << "about 5.3 s after the call";
    EXPECT_EQ(arrow->alpha, 0.0f);

    // Taken this time, since the arrow is hidden again. The 30 frames let it reach full alpha,
    // which the last check starts from.
    arrow->Show(0.0f, {0, 0});
    Advance(*arrow, 30);
    Level().completed = true;
    // A single update both drops the arrow and begins the fade, at four per second: 1 - 0.068 =
    // 0.932.
    arrow->Update(kDt);
    EXPECT_FALSE(arrow->shown) << "every goal confirmed";
    EXPECT_NEAR(arrow->alpha, 1.0f - 4 * kDt, 1e-5f);
}

} // namespace
