// STAND-IN until the build shop is built: its open flag, its Hide, the
// place a purchase goes to, its Show and the refresh of its items.
#pragma once

#include "framework/core/Handle.h"
#include "gui/Control.h"

namespace Game {

// The shop of the buildings a level offers.
class ShopDialog : public Control {
public:
    void Show() { open = true; }
    void Hide() { open = false; }
    void RefreshItems() {}

    bool open = false;
    // The build place a purchase is put on.
    Handle targetPlace;
};

} // namespace Game
