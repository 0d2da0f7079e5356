// STAND-IN until production is built: the idle test that map objects read,
// and the set-up on the building base with the lumber mill's looks.
#pragma once

#include "buildings/BuildingObject.h"

namespace Game {

// A building that produces a resource to collect.
class Factory : public BuildingObject {
public:
    Factory();

    bool IsIdle() override { return idle; }

    bool idle = true;
};

} // namespace Game
