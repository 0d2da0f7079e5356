// The skip button's slide and its touch threshold, and the skip dialog that
// waits for the player's choice.
#include "TicTacToeLevel.h"

#include "framework/render/Widescreen.h"
#include "gui/GUI.h"
#include "gui/WidgetStyle.h"
#include "hud/GoalItem.h"
#include "scenarios/TicTacToeSkipButton.h"
#include "scenarios/TicTacToeSkipDialog.h"

#include <gtest/gtest.h>

namespace tictactoetest {

using Game::TicTacToeSkipButton;
using Game::TicTacToeSkipDialog;

// Checks the tab that offers to skip the mini-game and the dialog it opens. The button's slide
// runs towards 1 while shown is set and back to 0 while it is not, and both its place and its
// readiness for touches follow from slide. A click pauses the level and opens a dialog that holds
// until a choice is made; the answer then swaps in other comics, after which the dialog can close.
// The widescreen offset is global and some tests change it, so the fixture saves it and puts it
// back.
class TicTacToeSkipTest : public TicTacToeLevel {
protected:
    void SetUp() override
    {
        TicTacToeLevel::SetUp();
        PlaceBoard();
        TheGame().running = true;
        button = New<TicTacToeSkipButton>();
        Level().AddObject(button);
        button->shown = true;
    }
    void TearDown() override
    {
        gWidescreenOffset = savedOffset;
        button.Release();
        TicTacToeLevel::TearDown();
    }
    static TicTacToeSkipDialog* Dialog()
    {
        const auto dialogs = ObjectsOf<TicTacToeSkipDialog>();
        return dialogs.empty() ? nullptr : dialogs.front();
    }
    // The dialog opened by a click on the slid-in button.
    TicTacToeSkipDialog& Open()
    {
        // The slide gains 0.017 a step and needs 59 steps for the whole way, so a second and two
        // steps bring the button in fully.
        Step(kStepsPerSecond + 2);
        button->OnClicked();
        // No step runs between the click and this line, so the click itself must have made the
        // dialog.
        return *Dialog();
    }

    static Game::GUI& Hud() { return *Game::ObjectAs<Game::GUI>(Level().hud); }

    HandleOf<TicTacToeSkipButton> button;
    int savedOffset = gWidescreenOffset;
};

// x = 20 - o - w + slide^4 w: just off the visible left edge when out, 20
// points in when in, under the menu button; touches only beyond 0.8.
TEST_F(TicTacToeSkipTest, TheButtonSlidesInFromTheVisibleEdgeAndTakesTouchesOnlyWhenNearlyIn)
{
    struct SlideCase {
        int offset;
        int steps;
        bool touchable;
    };
    // At 0.017 a step, 47 steps give 0.799 and 48 give 0.816, the two sides of the 0.8 threshold.
    // 30 steps give 0.51, whose fourth power is about 0.068, so the tab is still almost wholly
    // out; 70 steps would give 1.19 and are held at 1.
    const SlideCase cases[] = {{0, 1, false}, {0, 30, false},   {0, 47, false},
                               {0, 48, true}, {171, 30, false}, {171, 70, true}};
    for (const SlideCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " offset, " << c.steps << " steps");
        gWidescreenOffset = c.offset;
        // One button serves all the cases, so each starts from fully out.
        button->slide = 0.0f;
        button->shown = true;
        Step(c.steps);
        const float slide = button->slide;
        EXPECT_NEAR(slide, std::min(1.0f, 0.017f * static_cast<float>(c.steps)), 1e-3f);
        const float w = button->w;
        ASSERT_GT(w, 0.0f);
        EXPECT_NEAR(button->x,
                    20.0f - static_cast<float>(c.offset) - w + slide * slide * slide * slide * w,
                    0.01f);
        EXPECT_EQ(button->y, Hud().menuButton->y + Hud().menuButton->h);
        EXPECT_EQ(button->acceptsTouch, c.touchable);
    }
    // Clearing shown runs the slide backwards, and it has to stop at exactly 0 rather than go
    // below.
    button->shown = false;
    Step(kStepsPerSecond + 2);
    EXPECT_EQ(button->slide, 0.0f) << "slides out again";
    EXPECT_FALSE(button->acceptsTouch);
}

// Slid in on either screen width, the tab leaves every HUD control free.
TEST_F(TicTacToeSkipTest, TheSlidInButtonCoversNoHudControl)
{
    for (const int offset : {0, 171}) {
        SCOPED_TRACE(testing::Message() << offset << " offset");
        gWidescreenOffset = offset;
        Step(kStepsPerSecond + 2);
        ASSERT_EQ(button->slide, 1.0f);
        for (const Game::GUI::CoveringControl& control : Hud().CoveringControls()) {
            const FloatRect& r = control.rect;
            // Being clear on one side is enough, and touching edges count as apart.
            const bool apart = button->x + button->w <= r.x || r.x + r.width <= button->x ||
                               button->y + button->h <= r.y || r.y + r.height <= button->y;
            EXPECT_TRUE(apart) << control.name;
        }
    }
}

TEST_F(TicTacToeSkipTest, AClickOpensTheDialogAndSlidesTheButtonOut)
{
    TicTacToeSkipDialog& dialog = Open();
    EXPECT_TRUE(dialog.shown);
    EXPECT_TRUE(Level().paused);
    EXPECT_FALSE(button->shown);
    EXPECT_EQ(dialog.comicsName, String("tic_tac_toe_skip_dialog.anm2"));
    EXPECT_GT(dialog.length, 0.0f);
    EXPECT_EQ(dialog.skipChoice->x, 530.0f);
    EXPECT_EQ(dialog.continueChoice->x, 230.0f);
    EXPECT_EQ(dialog.skipChoice->caption, Game::LocalText("skip tic tac toe"));
}

// Neither the end of its comics nor the comics' skip closes the offer.
TEST_F(TicTacToeSkipTest, TheDialogStaysOpenUntilAChoiceThenClosesAfterTheAnswer)
{
    TicTacToeSkipDialog& dialog = Open();
    const int children = dialog.children.items.Count();
    // Ten steps beyond the comics' own length, then a skip request: either may end the dialog once
    // a choice is made, but none has been made yet.
    Step(static_cast<int>(dialog.length * kStepsPerSecond) + 10);
    dialog.skipRequested = true;
    Step(3);
    ASSERT_EQ(Dialog(), &dialog);
    EXPECT_TRUE(dialog.shown);
    EXPECT_FALSE(dialog.finished);

    // Choosing swaps the comics and sets the time back to 0; otherwise the new ones would begin at
    // the time the old ones had reached.
    dialog.OnContinueChosen(Handle());
    EXPECT_EQ(dialog.comicsName, String("tic_tac_toe_continued.anm2"));
    EXPECT_EQ(dialog.time, 0.0f);
    EXPECT_FALSE(dialog.skipChoice->visible || dialog.skipChoice->enabled ||
                 dialog.skipChoice->acceptsTouch);
    EXPECT_FALSE(dialog.continueChoice->visible);
    EXPECT_EQ(dialog.children.items.Count(), children + 2) << "the standard buttons";
    EXPECT_TRUE(button->shown) << "offered again";
    EXPECT_FALSE(TheGame().skipped);
    // Nothing is pressed here: the dialog closes by itself after the answer's comics, and the
    // pause is lifted with it.
    ASSERT_TRUE(StepUntil(10 * kStepsPerSecond, [] { return Dialog() == nullptr; }));
    EXPECT_FALSE(Level().paused);
}

TEST_F(TicTacToeSkipTest, SkippingFinishesTheGameAndKeepsTheButtonOut)
{
    TicTacToeSkipDialog& dialog = Open();
    dialog.OnSkipChosen(Handle());
    EXPECT_EQ(dialog.comicsName, String("tic_tac_toe_skipped.anm2"));
    EXPECT_TRUE(TheGame().skipped);
    EXPECT_EQ(Goal(Game::TicTacToeGame::kGoal).current, 2);
    EXPECT_FALSE(button->shown);
    // The same flag was ignored while the choice was open; after the answer it closes the dialog
    // within two steps.
    dialog.skipRequested = true;
    Step(2);
    EXPECT_EQ(Dialog(), nullptr) << "the answer's comics may be skipped";
}

} // namespace tictactoetest
