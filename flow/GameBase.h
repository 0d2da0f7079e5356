#pragma once

#include "framework/core/BaseClass.h"

namespace Game {

// The controller's base: a pooled object whose only operation is its destructor.
class GameBase : public __BaseClass__ {};

} // namespace Game
