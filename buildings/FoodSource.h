// STAND-IN until food sources are built: the regrowth share that the
// resource highlight reads.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// A bush, nest or net that food is gathered from.
class FoodSource : public MapObject {
public:
    // 1 when fully regrown and ready to gather.
    float regrowth = 1.0f;
};

} // namespace Game
