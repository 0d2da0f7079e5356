// STAND-IN until the in-level interface bar is built.
#include "gui/GUI.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "screens/PauseMenu.h"

namespace Game {

void GUI::TogglePauseMenu(Handle)
{
    if (pauseMenu.IsNull()) {
        pauseMenu = GameScreen::Add(gGame->currentScreen, New<PauseMenu>());
    }
    auto* menu = ObjectAs<PauseMenu>(pauseMenu);
    if (menu->shown) {
        menu->Hide();
    } else {
        menu->Show();
    }
}

} // namespace Game
