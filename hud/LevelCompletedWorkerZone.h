// STAND-IN until the level-end sequence is built: the type its workers walk
// into, which job voice lines leave out.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// The place the workers gather at when a level is won.
class LevelCompletedWorkerZone : public MapObject {};

} // namespace Game
