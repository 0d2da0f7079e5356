// STAND-IN until the scores screen is built: a click goes back to the main menu.
#pragma once

#include "flow/ScreenCodes.h"
#include "screens/StandInScreen.h"

namespace Game {

class ScoresScreen : public StandInScreen {
public:
    ScoresScreen() : StandInScreen(WString(u"Scores"), ScreenCode::MainMenu) {}
};

} // namespace Game
