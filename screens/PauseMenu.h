// STAND-IN until the pause menu is built: an empty modal dialog that pauses
// the level while shown; its buttons, texts and their actions are missing.
#pragma once

#include "gui/Dialog.h"

namespace Game {

// The modal menu of a running level.
class PauseMenu : public Dialog {
public:
    PauseMenu();

    // Pauses the current screen.
    void Show() override;
    void Hide() override;
    // The keyboard focus is a message box of the menu's.
    bool IsChildDialogOpen() const;
};

} // namespace Game
