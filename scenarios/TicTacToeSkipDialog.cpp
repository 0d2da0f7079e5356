/*
 * Asks whether to skip the game and acts on the answer. Either choice loads its own comics and
 * swaps the two choice buttons for the standard ones; skipping also calls Finish on the level's
 * mini-game, while continuing brings the skip button back. Update closes the dialog only after a
 * choice.
 */
#include "scenarios/TicTacToeSkipDialog.h"

#include "flow/Level.h"
#include "gui/WidgetStyle.h"
#include "npcs/LargeMenuButton.h"
#include "scenarios/TicTacToeGame.h"
#include "scenarios/TicTacToeSkipButton.h"

namespace Game {

TicTacToeSkipDialog::TicTacToeSkipDialog()
{
    Init();
}

TicTacToeSkipDialog::~TicTacToeSkipDialog()
{
    skipChoice.Release();
    continueChoice.Release();
}

void TicTacToeSkipDialog::Init()
{
    choiceMade = false;
    LoadComics(String("tic_tac_toe_skip_dialog.anm2"));
    finished = false;
    skipRequested = false;
    skipChoice = AddChoice(kSkipChoiceAt, "skip tic tac toe",
                           Delegate(ownIndex, &TicTacToeSkipDialog::OnSkipChosen));
    continueChoice = AddChoice(kContinueChoiceAt, "continue tic tac toe",
                               Delegate(ownIndex, &TicTacToeSkipDialog::OnContinueChosen));
}

HandleOf<Button> TicTacToeSkipDialog::AddChoice(const FloatPoint& at, const char* caption,
                                                Delegate click)
{
    HandleOf<Button> button = NewLargeMenuButton();
    button->caption = LocalText(caption);
    button->onClick = click;
    button->x = at.x;
    button->y = at.y;
    children.Add(button);
    return button;
}

void TicTacToeSkipDialog::Update(float dt)
{
    AdvanceTime(dt);
    // Before a choice neither the end of the comics nor skipRequested closes the dialog. The
    // finished flag makes Hide run once.
    if (choiceMade && !finished && (time >= length || skipRequested)) {
        Hide();
        finished = true;
    }
    FinishFrame(dt);
}

void TicTacToeSkipDialog::OnSkipChosen(Handle /*button*/)
{
    choiceMade = true;
    LoadComics(String("tic_tac_toe_skipped.anm2"));
    if (auto* game = ObjectAs<TicTacToeGame>(Level::Current()->miniGame)) {
        game->Finish();
    }
    ShowStandardButtons();
}

void TicTacToeSkipDialog::OnContinueChosen(Handle /*button*/)
{
    choiceMade = true;
    LoadComics(String("tic_tac_toe_continued.anm2"));
    ShowStandardButtons();
    // The dialog keeps no handle to the button that opened it, so it searches the level's objects
    // and stops at the first match.
    for (const Handle& object : Level::Current()->objects) {
        if (auto* offer = ObjectAs<TicTacToeSkipButton>(object)) {
            offer->shown = true;
            return;
        }
    }
}

void TicTacToeSkipDialog::ShowStandardButtons()
{
    // Both choices are hidden and disabled, so a second click cannot reverse the first choice or
    // finish the goal again.
    for (Button* choice : {skipChoice.Get(), continueChoice.Get()}) {
        choice->visible = false;
        choice->acceptsTouch = false;
        choice->enabled = false;
    }
    AddStandardButtons();
}

} // namespace Game
