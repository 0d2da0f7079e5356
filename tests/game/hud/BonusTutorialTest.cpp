// The bonus tutorial on the demo content: when it is ready, how it shows and
// finishes, where the player's touches go and what it draws around the
// bonus's button.
#include "../support/LevelFixture.h"

#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "gamedata/Player.h"
#include "gui/LoadButton.h"
#include "hud/Bonus.h"
#include "hud/BonusTutorial.h"
#include "platform/graphics/GraphicsDevice.h"

#include <gtest/gtest.h>

namespace {

using leveltest::Near;
using leveltest::Pixel;
using leveltest::Rgb;
using MetadataNative::TutorialTipTrigger;
using MetadataNative::TutorialTipType;

constexpr float kButtonX = 400.0f;

// Counts the clicks of the bonus's button and the step's reports.
class TipEvents : public __BaseClass__ {
public:
    void Clicked(Handle) { ++clicks; }
    void Done(Handle) { ++done; }
    int clicks = 0;
    int done = 0;
};

class BonusTutorialTest : public leveltest::LevelFixture {
protected:
    // Makes the bonus by hand instead of taking one from the level's bar. It starts fully charged
    // and available, so a test that needs a waiting bonus must switch available off itself.
    void SetUp() override
    {
        LevelFixture::SetUp();
        LoadLevel(1);
        bonus = New<Game::Bonus>();
        bonus->button = New<Game::LoadButton>(String("data\\images\\gui\\load_button"),
                                              String("speed"), 0.5f, 1.0f);
        bonus->button->x = kButtonX;
        // The bonus covers its button.
        bonus->x = bonus->button->x;
        bonus->y = bonus->button->y;
        bonus->w = bonus->button->w;
        bonus->h = bonus->button->h;
        bonus->button->progress = 1.0f;
        // The delegate is bound to the object index of events, not to a pointer; the fixture's
        // handle keeps that object alive for the whole test.
        bonus->button->onClick = Delegate(events->ownIndex, &TipEvents::Clicked);
        bonus->available = true;
    }

    // Each step made here reports to the same events object, so a test with two steps sees their
    // reports added up in done.
    HandleOf<Game::BonusTutorial> MakeStep(TutorialTipType type, bool important = false)
    {
        MetadataNative::TutorialTip tip;
        tip.Text = String("bonus tip");
        tip.Type = type;
        tip.Trigger = TutorialTipTrigger::ObjectAvailable;
        tip.IsImportant = important;
        HandleOf<Game::BonusTutorial> step = New<Game::BonusTutorial>(tip, bonus);
        step->onDone = Delegate(events->ownIndex, &TipEvents::Done);
        return step;
    }

    // Updates the step first and its window second, so a window opened by the step gets its first
    // update in the same frame.
    static void Advance(Game::BonusTutorial& step, int frames)
    {
        for (int i = 0; i < frames; ++i) {
            step.Update(kDt);
            // The window is on the level screen, which these tests do not step.
            if (step.window) {
                step.window->Update(kDt);
            }
        }
    }

    // Sets the level's hovered object directly, since these tests move no pointer. A press counts
    // as being on the button only after this.
    void HoverButton() { Level().hovered = bonus->button; }

    // The player stays current in the global gGame after the test's own handle is gone, so a test
    // that calls this releases currentPlayer at its end.
    void SetShowTips(bool on)
    {
        HandleOf<Game::Player> player = New<Game::Player>();
        player->ShowTips = on;
        gGame->currentPlayer = player;
    }

    // Reads 515 while the tip has the bonus in front of the dimming and 105 once the step has
    // finished.
    int ReadyEffectLayer() const { return Game::ObjectOf(bonus->readyEffect)->layer; }

    FloatPoint OnButton() const { return {bonus->button->x + 10, bonus->button->y + 10}; }

    // Created with the fixture, before SetUp binds delegates to it. Declared before bonus, so it
    // is destroyed after the bonus whose button refers to it.
    HandleOf<TipEvents> events = New<TipEvents>();
    HandleOf<Game::Bonus> bonus;
};

TEST_F(BonusTutorialTest, AnAvailableTriggerWaitsForTheBonusOtherTipsDoNot)
{
    HandleOf<Game::BonusTutorial> step = MakeStep(TutorialTipType::Click);
    EXPECT_EQ(step->layer, 515);
    EXPECT_EQ(step->text, WString(u"The bonus is ready: click it!"));
    bonus->available = false;
    EXPECT_FALSE(step->IsTargetReady());
    bonus->available = true;
    EXPECT_TRUE(step->IsTargetReady()) << "ready as soon as the bonus is available";

    bonus->available = false;
    step->tip.Trigger = TutorialTipTrigger::None;
    EXPECT_TRUE(step->IsTargetReady());
    step->tip.Trigger = TutorialTipTrigger::ObjectAvailable;
    // Wraps the event counter as the target: a live object, but no Game::Bonus, so the
    // availability check has nothing to ask.
    step->target = Handle(events->ownIndex, true);
    EXPECT_TRUE(step->IsTargetReady()) << "a target that is not a bonus";
    Advance(*step, 30);
    EXPECT_EQ(events->done, 0) << "inert";
}

TEST_F(BonusTutorialTest, AClickTipShowsPassesTheClickToTheButtonAndFinishesOnce)
{
    HandleOf<Game::BonusTutorial> step = MakeStep(TutorialTipType::Click);
    // The fade gains 3 x 0.017 = 0.051 an update, so five updates end at 0.255. The sound still
    // waits for the sixth, which starts from that value.
    Advance(*step, 5);
    EXPECT_FALSE(step->soundPlayed) << "fade 0.255 is reached by this update";
    step->Update(kDt);
    EXPECT_TRUE(step->soundPlayed);
    EXPECT_EQ(ReadyEffectLayer(), 515);
    EXPECT_FALSE(step->window) << "the window waits for the full fade";
    // With the six updates before, this makes 20, and 20 x 0.051 = 1.02 is the first sum to reach
    // the full fade of 1.
    Advance(*step, 14);
    ASSERT_TRUE(step->window);
    EXPECT_EQ(step->window->layer, 517);
    EXPECT_TRUE(step->window->open);
    // The step puts the window on the level by itself; the test never adds it.
    EXPECT_GE(Level().objects.IndexOf(step->window), 0);
    // Above the bonus, centred on it.
    const Game::PopUpWindow& window = *step->window;
    EXPECT_NEAR(window.y + window.h, bonus->y - 60.0f, 1.0f);
    EXPECT_NEAR(window.x + window.w / 2, bonus->x + bonus->w / 2, 1.0f);

    step->OnTouchDown({5, 5}, 0);
    EXPECT_TRUE(step->open) << "a press off the button does nothing";
    HoverButton();
    // The step passes on both halves of the click. The button reports it once, and the same click
    // closes the step and its window.
    step->OnTouchDown(OnButton(), 0);
    step->OnTouchUp(OnButton(), 0);
    EXPECT_EQ(events->clicks, 1);
    EXPECT_FALSE(step->open);
    EXPECT_FALSE(step->window->open);

    // Twenty updates take the fade from 1 down to 0, but the report and the effect's return to its
    // own layer come only after that.
    Advance(*step, 20);
    EXPECT_EQ(step->fade, 0.0f);
    EXPECT_EQ(events->done, 0) << "still fading out";
    EXPECT_EQ(ReadyEffectLayer(), 515);
    EXPECT_FALSE(step->window) << "the window left with its fade";
    EXPECT_LT(Level().objects.IndexOf(step->window), 0);
    // Far more updates than the report needs, so that a second report would show up in the count.
    Advance(*step, 40);
    EXPECT_EQ(events->done, 1) << "reported once, when it stopped showing";
    EXPECT_EQ(ReadyEffectLayer(), 105);
}

TEST_F(BonusTutorialTest, AnInfoTipClosesOnAnyPressWithoutStartingTheBonus)
{
    HandleOf<Game::BonusTutorial> step = MakeStep(TutorialTipType::Info);
    Advance(*step, 20);
    // The press lands right on the button, where a Click tip would have passed it on; an Info tip
    // keeps it to itself.
    HoverButton();
    step->OnTouchDown(OnButton(), 0);
    EXPECT_FALSE(step->open);
    EXPECT_EQ(events->clicks, 0);
    EXPECT_FALSE(bonus->button->pressed);
}

TEST_F(BonusTutorialTest, WithTipsOffOnlyAnImportantTipShows)
{
    SetShowTips(false);
    HandleOf<Game::BonusTutorial> plain = MakeStep(TutorialTipType::Click);
    // A single update is enough: the step closes before any fade and reports in the same call.
    plain->Update(kDt);
    EXPECT_FALSE(plain->open);
    EXPECT_EQ(plain->fade, 0.0f);
    EXPECT_EQ(events->done, 1) << "stopped at once";

    HandleOf<Game::BonusTutorial> important = MakeStep(TutorialTipType::Click, true);
    Advance(*important, 3);
    EXPECT_TRUE(important->open);
    EXPECT_GT(important->fade, 0.0f);
    // Still the one report of the plain step; the important one has not added its own yet.
    EXPECT_EQ(events->done, 1);

    // Using the bonus ends the step by itself, once it has faded out.
    bonus->active = true;
    // Only three updates of fade, about 0.153, have to be undone, so the ten updates below cover
    // the fade-out and the report.
    important->Update(kDt);
    EXPECT_FALSE(important->open);
    EXPECT_EQ(events->done, 1);
    Advance(*important, 10);
    EXPECT_EQ(events->done, 2);
    gGame->currentPlayer.Release();
}

TEST_F(BonusTutorialTest, TheRingShowsInAHoleOfTheDimming)
{
    HandleOf<Game::BonusTutorial> step = MakeStep(TutorialTipType::Click);
    Advance(*step, 20);
    ASSERT_EQ(step->fade, 1.0f);
    gRenderer->BeginFrame();
    // A flat grey of 0x80 stands in for the level, so half dimming reads as 0x40 and an undimmed
    // pixel keeps 0x80.
    grClearRenderTarget(nullptr, 0xFF808080);
    step->Draw(gRenderer);
    gRenderer->EndFrame(false);
    grPresent(nullptr, nullptr);
    const platform::PixelImage frame = grGetDevice()->ReadBackBuffer();

    // The 80-point ring centred on the 48-point button.
    const int left = static_cast<int>(bonus->button->x) - 16;
    // The ring is (80 - 48) / 2 = 16 points wider than the button on each side. With the button at
    // x 400 it starts at 384, so left - 1 is 383 and left + 81 is 465, both just outside.
    const int top = static_cast<int>(bonus->button->y) - 16;
    const Rgb dimmed{0x40, 0x40, 0x40};
    const Rgb clear{0x80, 0x80, 0x80};
    EXPECT_TRUE(Near(Pixel(frame, 100, 100), dimmed, 2));
    // The corner lies inside the ring's square but outside its circle. Undimmed grey there shows
    // that the hole is the whole square.
    EXPECT_TRUE(Near(Pixel(frame, left + 1, top + 1), clear, 2)) << "the ring's empty corner";
    EXPECT_TRUE(Near(Pixel(frame, left - 1, top + 40), dimmed, 2)) << "left of it";
    EXPECT_TRUE(Near(Pixel(frame, left + 81, top + 40), dimmed, 2)) << "right of it";
    EXPECT_TRUE(Near(Pixel(frame, left + 40, top - 1), dimmed, 2)) << "above it";
    EXPECT_TRUE(Near(Pixel(frame, left + 40, top + 81), dimmed, 2)) << "below it";
    // Brighter than the grey ground, so this light can come neither from the ground nor from the
    // dimming.
    EXPECT_GT(Pixel(frame, left + 40, top + 13).r, 0xA0) << "the ring itself";
}

} // namespace
