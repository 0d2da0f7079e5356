// STAND-IN until the pause menu is built.
#include "screens/PauseMenu.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "gui/MessageBox.h"

namespace Game {

namespace {

void SetScreenPaused(bool paused)
{
    if (auto* screen = ObjectAs<GameScreen>(gGame->currentScreen)) {
        screen->paused = paused;
    }
}

} // namespace

PauseMenu::PauseMenu()
{
    modal = true;
}

void PauseMenu::Show()
{
    Dialog::Show();
    SetScreenPaused(true);
}

void PauseMenu::Hide()
{
    Dialog::Hide();
    SetScreenPaused(false);
}

bool PauseMenu::IsChildDialogOpen() const
{
    return ObjectAs<MessageBox>(gGame->focus) != nullptr;
}

} // namespace Game
