// STAND-IN until druids are built: the class a druid hut holds.
#pragma once

#include "units/people/Human.h"

namespace Game {

// The settler of a druid hut.
class Druid : public Human {};

} // namespace Game
