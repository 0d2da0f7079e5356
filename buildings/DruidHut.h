// STAND-IN until druid huts are built: the hut's druid.
#pragma once

#include "buildings/BuildingObject.h"
#include "framework/core/Handle.h"

namespace Game {

// The home of a druid.
class DruidHut : public BuildingObject {
public:
    // Empty while the hut has none.
    Handle druid;
};

} // namespace Game
