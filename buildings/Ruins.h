// STAND-IN until the ruins are built: their class, which map objects test,
// and their construction on the building base.
#pragma once

#include "buildings/BuildingObject.h"

namespace Game {

// What is left of a building.
class Ruins : public BuildingObject {
public:
    Ruins() { Init(); }

    // The ruins' looks, then the shared set-up.
    void Init();
};

} // namespace Game
