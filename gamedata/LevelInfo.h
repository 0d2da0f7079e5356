// STAND-IN until the level table is built: rows without fields, enough to tell
// which level numbers have one.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"

namespace Game {

// One level of the level table.
class LevelInfo : public __BaseClass__ {};

// Row i describes level number i + 1.
class LevelsInfo : public Array<LevelInfo> {};

} // namespace Game
