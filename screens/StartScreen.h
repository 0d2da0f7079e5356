// STAND-IN until the start screen is built: its loading bar, which a click or
// a key leads on from once full.
#pragma once

#include "flow/ScreenCodes.h"
#include "screens/StandInScreen.h"

namespace Game {

class StartScreen : public StandInScreen {
public:
    StartScreen() : StandInScreen(WString(u"Start screen"), ScreenCode::MainMenu) {}

    void Update(float dt) override
    {
        StandInScreen::Update(dt);
        progress = Fill(progress, dt);
    }

    // The loading bar's value, full at 1 after five seconds.
    float progress = 0.0f;

protected:
    bool ReadyToLeave() const override { return progress >= 1.0f; }
};

} // namespace Game
