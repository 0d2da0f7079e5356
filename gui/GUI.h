// STAND-IN until the in-level interface bar is built: the demolition mode and
// the pause menu that the Escape key reads and toggles.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// The in-level interface bar of a level screen.
class GUI : public GameObject {
public:
    explicit GUI(Handle) {}

    // Makes the pause menu on first use and adds it to the current screen,
    // then shows it when hidden and hides it when shown. The sender goes.
    void TogglePauseMenu(Handle sender);

    Handle pauseMenu;
    Handle demolitionButton;
    bool demolitionMode = false;
};

} // namespace Game
