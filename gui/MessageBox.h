// STAND-IN until the message box is built: the class the pause menu tests for.
#pragma once

#include "gui/Control.h"

namespace Game {

// A modal question with its buttons.
class MessageBox : public Control {};

} // namespace Game
