// STAND-IN until the pause menu is built: its shown flag, the level's pause and
// the test for a dialog of its own that the Escape key makes.
#pragma once

#include "gui/Control.h"

namespace Game {

// The modal menu of a running level.
class PauseMenu : public Control {
public:
    // Pauses the current screen.
    void Show();
    void Hide();
    // The keyboard focus is a message box of the menu's.
    bool IsChildDialogOpen() const;

    bool shown = false;
};

} // namespace Game
