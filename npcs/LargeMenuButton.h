#pragma once

#include "framework/core/HandleOf.h"
#include "gui/Button.h"

namespace Game {

// A button of the large menu template at (0, 0), the one many dialogs share.
HandleOf<Button> NewLargeMenuButton();

} // namespace Game
