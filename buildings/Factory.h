// STAND-IN until production is built: the idle test that map objects read.
#pragma once

#include "buildings/BuildingObject.h"

namespace Game {

// A building that produces a resource to collect.
class Factory : public BuildingObject {
public:
    bool IsIdle() override { return idle; }

    bool idle = true;
};

} // namespace Game
