// STAND-IN until the main menu is built: it keeps itself in the controller
// while shown, and a click plays (the chapter map).
#pragma once

#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/main/GameMain.h"
#include "screens/StandInScreen.h"

namespace Game {

class MainMenu : public StandInScreen {
public:
    MainMenu() : StandInScreen(WString(u"Main menu"), ScreenCode::ChapterMap)
    {
        gGame->mainMenu = Handle(ownIndex);
    }

    void OnTouchDown(const FloatPoint& point, int32_t id) override
    {
        gGame->mainMenu.Release();
        StandInScreen::OnTouchDown(point, id);
    }
};

} // namespace Game
