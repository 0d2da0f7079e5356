// The in-level interface bar on the demo levels: the corner buttons, the
// icons' blink, the people counter, the demolition toggle, and a player's
// run of level 6 where the resource word fills the bar and a click starts a
// bonus.
#include "../support/LevelFixture.h"

#include "buildings/MainBuilding.h"
#include "flow/Game.h"
#include "flow/GameplayFactors.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Widescreen.h"
#include "gui/GUI.h"
#include "hud/SpeedBonus.h"
#include "units/people/Worker.h"

namespace hudtest {
namespace {

using Game::ObjectAs;
using leveltest::Near;
using leveltest::Pixel;

class InterfaceBarTest : public leveltest::LevelFixture {
protected:
    // The offset is a global that outlives the fixture, so it goes back to 0 before the level is
    // torn down; otherwise a later test would start with a shifted layout.
    void TearDown() override
    {
        gWidescreenOffset = 0;
        LevelFixture::TearDown();
    }

    // Dereferences the cast without a check, so a level with its interface must be loaded first.
    static Game::GUI& Hud() { return *ObjectAs<Game::GUI>(Level().hud); }
    // The icons' highlight flags: food, wood, stone, silver, people.
    static std::array<bool, 5> Flags()
    {
        const Game::GUI& hud = Hud();
        return {hud.foodIcon->hoverHighlight, hud.woodIcon->hoverHighlight,
                hud.stoneIcon->hoverHighlight, hud.silverIcon->hoverHighlight,
                hud.peopleIcon->hoverHighlight};
    }
    // Steps until the blink is over; the frames it took.
    int StepOutTheBlink()
    {
        int frames = 0;
        // A negative phase means that no blink is running. The limit of ten seconds ends the loop
        // if the blink never does.
        while (Hud().blinkPhase >= 0.0f && frames < 10 * kStepsPerSecond) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(InterfaceBarTest, TheCornerButtonsHugTheScreensEdges)
{
    LoadLevel(1);
    struct Corner {
        int offset;
        float menuX;
        float demolitionRight;
    };
    // Positions stay in a 1024-point frame and the wider screen adds the offset on both sides:
    // with 171 the left edge is at -171 and the right edge at 1024 + 171 = 1195.
    for (const Corner& c : {Corner{0, 0.0f, 1024.0f}, Corner{171, -171.0f, 1195.0f}}) {
        gWidescreenOffset = c.offset;
        // The buttons take their new places during a step, not when the offset is set.
        Step();
        EXPECT_EQ(Hud().menuButton->x, c.menuX);
        EXPECT_EQ(Hud().menuButton->y, 0.0f);
        EXPECT_EQ(Hud().demolitionButton->x + Hud().demolitionButton->w, c.demolitionRight);
        EXPECT_EQ(Hud().demolitionButton->y, 0.0f);
    }
}

TEST_F(InterfaceBarTest, ABlinkRunsTwiceTheSameIconsProlongItOthersRestartIt)
{
    LoadLevel(1);
    Game::GUI& hud = Hud();
    hud.BlinkResourceIcons(true, false, false, false, false);
    EXPECT_EQ(Flags(), (std::array<bool, 5>{true, false, false, false, false}));
    Step(10);
    // The phase moves at 3 a second, so ten steps make 0.51 of the first rise.
    EXPECT_NEAR(hud.blinkPhase, 10 * 0.017f * 3.0f, 0.001f);
    EXPECT_GT(hud.foodIcon->hoverFade, 0.3f) << "the icon glows";
    EXPECT_EQ(hud.woodIcon->hoverFade, 0.0f);
    // Counts the ten steps already made. Four legs of 1/3 s are 1.33 s, or about 78 steps of 0.017
    // s.
    const int alone = 10 + StepOutTheBlink();
    EXPECT_NEAR(alone * 0.017f, 4.0f / 3.0f, 0.04f) << "two rises and falls of 1/3 s";
    EXPECT_EQ(Flags(), (std::array<bool, 5>{}));

    // The same icons during the second cycle: two more cycles from there.
    hud.BlinkResourceIcons(true, false, false, false, false);
    // Fifty steps are 0.85 s, or 2.55 legs: past the first rise and fall and into the second rise,
    // hence a count of 1.
    Step(50);
    ASSERT_EQ(hud.blinkCount, 1);
    const float phase = hud.blinkPhase;
    hud.BlinkResourceIcons(true, false, false, false, false);
    EXPECT_EQ(hud.blinkCount, 0);
    EXPECT_EQ(hud.blinkPhase, phase) << "the phase goes on";
    // An undisturbed blink ends after about 78 steps. Here the count falls back to 0 at 0.55 of a
    // rise, leaving 3.45 legs or about 68 steps, some 118 in all.
    EXPECT_GT(50 + StepOutTheBlink(), 100);

    // Other icons start over and drop the food icon at once.
    hud.BlinkResourceIcons(true, false, false, false, false);
    Step(5);
    // The set of icons differs from the running one, so the phase starts again at 0 and the food
    // icon loses its flag in the call itself, without a step.
    hud.BlinkResourceIcons(false, true, false, false, true);
    EXPECT_EQ(hud.blinkPhase, 0.0f);
    EXPECT_EQ(Flags(), (std::array<bool, 5>{false, true, false, false, true}));
    // At phase 0 even the same icons restart.
    hud.BlinkResourceIcons(false, true, false, false, true);
    // No step has run since the call before, so the phase is still 0 and the blink counts as newly
    // started.
    EXPECT_TRUE(hud.blinkRising);
}

TEST_F(InterfaceBarTest, SixBusyOfEightShowTwoFreeOfEight)
{
    LoadLevel(1);
    Game::MainBuilding& hall = *ObjectAs<Game::MainBuilding>(Level().mainBuilding);
    // Tops the hall up to eight, whatever the level starts with. The new ones stand where the
    // first worker is, so the hall must already have one.
    while (hall.workers.Count() < 8) {
        HandleOf<Game::Worker> worker = New<Game::Worker>();
        Game::GameScreen::Add(gGame->currentLevel, worker);
        worker->SetPosition(FloatPoint{Game::ObjectOf(hall.workers.At(0))->x,
                                       Game::ObjectOf(hall.workers.At(0))->y});
        hall.workers.Add(worker);
    }
    for (int i = 0; i < 8; ++i) {
        ObjectAs<Game::Human>(hall.workers.At(i))->busy = i < 6;
    }
    // The bar gathers its figures while stepping, so the flags set above show only after this.
    Step(2);
    const Game::ValueObject& people = *Hud().people;
    // The counter holds the busy workers and the total, while the label shows the free ones: 8 - 6
    // = 2, hence "2 / 8".
    EXPECT_EQ(people.delta.end, 6.0f);
    EXPECT_EQ(people.total.end, 8.0f);
    EXPECT_EQ(people.shown, 6) << "no easing of the counted value";
    EXPECT_EQ(people.label->text, WString(u"2 / 8"));
}

TEST_F(InterfaceBarTest, TheDemolitionButtonTogglesTheModeAndItsHighlights)
{
    LoadLevel(1);
    // The button gets its place in a step, and the click below aims at its centre.
    Step();
    Game::GUI& hud = Hud();
    const Game::Button& button = *hud.demolitionButton;
    // The first click switches the mode on, the second switches it off again.
    for (const bool on : {true, false}) {
        ClickCentre(button);
        EXPECT_EQ(hud.demolitionMode, on);
        EXPECT_EQ(button.down, on) << "a toggle button";
    }
}

TEST_F(InterfaceBarTest, ALevelWithoutBonusesCountsOnAHiddenBar)
{
    // Has to come before LoadLevel, which reads the metadata. The level is given a bar time but no
    // bonuses.
    WriteLevelMetadata(1, R"(<simplefield name="BonusBarMaxTime" value="100"/>)");
    LoadLevel(1);
    Step(kStepsPerSecond);
    const Game::BonusBar& bar = *Hud().bonusBar;
    EXPECT_EQ(bar.bonuses.Count(), 0);
    EXPECT_FALSE(bar.progressBar->visible);
    // The value grows by one in a second even though nothing shows it. The tolerance is there
    // because a second is not a whole number of 0.017 s steps.
    EXPECT_NEAR(bar.value, 1.0f, 0.02f);
}

// A player's view of level 6: the panel, the counters and the corner
// buttons show; the resource word fills the bar and a click on a full bonus
// starts it.
TEST_F(InterfaceBarTest, OnLevelSixTheWordFillsTheBarAndAClickStartsABonus)
{
    LoadLevel(6);
    Step(5);
    const platform::PixelImage start = Screenshot();
    EXPECT_TRUE(Near(Pixel(start, 200, 30), {0xec, 0xda, 0xae}, 16)) << "the parchment strip";
    EXPECT_TRUE(Near(Pixel(start, 30, 14), {0x5a, 0x3a, 0x1a}, 16)) << "the menu button's bars";
    EXPECT_TRUE(Near(Pixel(start, 1010, 40), {0xae, 0x80, 0x46}, 16)) << "the demolition button";
    Game::BonusBar& bar = *Hud().bonusBar;
    ASSERT_EQ(bar.bonuses.Count(), 2) << "level 6's normal bonuses";
    Game::Bonus& speed = *bar.bonuses.At(0);
    ASSERT_NE(ObjectAs<Game::SpeedBonus>(bar.bonuses.At(0)), nullptr);
    // A point at 80% of the bar's width is unlit while the bar is low, so the same pixel before
    // and after tells whether the fill has got that far.
    const int fillX = static_cast<int>(bar.x + bar.w * 0.8f);
    const int fillY = static_cast<int>(bar.y + bar.h / 2);
    const leveltest::Rgb emptyBar = Pixel(start, fillX, fillY);

    gGame->OnTypedCode(String("qorpdubelk"));
    // Leaves time for the value to arrive at the maximum and for the bonus to become available.
    Step(3 * kStepsPerSecond);
    EXPECT_EQ(bar.value, Game::BonusBar::MaxValue());
    ASSERT_TRUE(speed.available);
    const platform::PixelImage filled = Screenshot();
    EXPECT_FALSE(Near(Pixel(filled, fillX, fillY), emptyBar, 30)) << "the bar is lit";

    ClickCentre(*speed.button);
    EXPECT_TRUE(speed.active);
    ASSERT_TRUE(speed.infoPopup) << "the pointer rests on the button: its tooltip";
    EXPECT_TRUE(speed.infoPopup->open);
    // The bonus acts through a global speed, so its effect can be read without watching a worker
    // walk.
    EXPECT_EQ(Game::WorkerWalkSpeed, 262.5f);
    Step(kStepsPerSecond);
    // The 5 points of slack allow for the value not being exactly the maximum less the price a
    // second after the click.
    EXPECT_LT(bar.value, Game::BonusBar::MaxValue() - speed.price + 5.0f) << "the bar paid";
}

} // namespace
} // namespace hudtest
