// STAND-IN until the build shop is built: its open flag and its Hide.
#pragma once

#include "gui/Control.h"

namespace Game {

// The shop of the buildings a level offers.
class ShopDialog : public Control {
public:
    void Hide() { open = false; }

    bool open = false;
};

} // namespace Game
