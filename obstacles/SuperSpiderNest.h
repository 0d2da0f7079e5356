// STAND-IN until spiders are built: the presence the link pass reads.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// The super spider's nest.
class SuperSpiderNest : public MapObject {
public:
    // 0 once the nest is destroyed.
    float presence = 1.0f;
};

} // namespace Game
