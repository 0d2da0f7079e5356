// STAND-IN until the quit screen is built: its first update ends the program.
#pragma once

#include "flow/ScreenCodes.h"
#include "framework/main/GameMain.h"
#include "screens/StandInScreen.h"

namespace Game {

class QuitScreen : public StandInScreen {
public:
    QuitScreen() : StandInScreen(WString(u"Goodbye"), ScreenCode::Quit) {}

    void Update(float dt) override
    {
        StandInScreen::Update(dt);
        gQuitRequested = true;
    }

protected:
    bool ReadyToLeave() const override { return false; }
};

} // namespace Game
