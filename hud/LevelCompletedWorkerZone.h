#pragma once

#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

// A place the workers gather at when a level is won; it does nothing itself
// and takes no pointer input.
class LevelCompletedWorkerZone : public MapObject {
public:
    LevelCompletedWorkerZone();

    // A plain value the zone itself never reads.
    int32_t state = 0;
};

} // namespace Game
