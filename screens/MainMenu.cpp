// STAND-IN until the main menu is built.
#include "screens/MainMenu.h"

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "screens/GuiDemoDialog.h"

namespace Game {

MainMenu::MainMenu() : StandInScreen(WString(u"Main menu"), ScreenCode::ChapterMap)
{
    gGame->mainMenu = Handle(ownIndex);
    demo = AddObject(New<GuiDemoDialog>());
}

void MainMenu::Update(float dt)
{
    auto* window = ObjectAs<GuiDemoDialog>(demo);
    if (gGame->currentScreen.Index() == ownIndex && !window->shown) {
        window->Show();
    }
    StandInScreen::Update(dt);
}

void MainMenu::Draw(Renderer* renderer)
{
    DrawBackground(*renderer);
    GameScreen::Draw(renderer);
    DrawLogo(*renderer);
}

} // namespace Game
