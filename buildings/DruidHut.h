// STAND-IN until druid huts are built: the hut's druid, and the hut set up on
// the building base with its own looks.
#pragma once

#include "buildings/BuildingObject.h"
#include "framework/core/Handle.h"

namespace Game {

// The home of a druid.
class DruidHut : public BuildingObject {
public:
    DruidHut();

    // Empty while the hut has none.
    Handle druid;
};

} // namespace Game
