// STAND-IN until the main menu is built: it keeps itself in the controller
// while shown and shows the window of widgets, whose play button leads to the
// chapter map.
#pragma once

#include "flow/GameScreen.h"
#include "screens/StandInScreen.h"

namespace Game {

class MainMenu : public StandInScreen {
public:
    MainMenu();

    // Shows the window once this is the current screen.
    void Update(float dt) override;
    // The background, the objects and the logo; no caption.
    void Draw(Renderer* renderer) override;

    Handle demo;
    // The profiles dialog once it has been opened; a new profile joins its list.
    Handle profilesDialog;

protected:
    bool ReadyToLeave() const override { return false; }
};

} // namespace Game
