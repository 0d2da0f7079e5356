// STAND-IN until buildings are built: the state that the map objects'
// readiness, refusals and tooltips read, and the settings of the night light.
#pragma once

#include "framework/core/Handle.h"
#include "framework/data/IntPoint.h"
#include "metadata/native/BuildingSettings.h"
#include "objects/MapObject.h"

namespace Game {

// Base of the buildings.
class BuildingObject : public MapObject {
public:
    BuildingObject() { isBuilding = true; }

    // No production or collect cycle runs.
    virtual bool IsIdle() { return true; }
    // The production timer over the cost row's period.
    virtual float GetProductionProgress() { return 0.0f; }
    // Where units go in and out: the placement, plus its build place's, plus
    // the kind's first enter point.
    IntPoint GetEnterPoint() const;

    bool broken = false;
    bool demolishing = false;
    // Exactly 0 before the first work on it.
    float buildProgress = 0.0f;
    bool frozen = false;
    // Counts as frozen above 0.25.
    float frostLevel = 0.0f;
    // Empty for a building on no build place.
    Handle buildPlace;
    // The building's own pop-up.
    Handle popUp;
    // The kind's settings; not owned, null without them.
    MetadataNative::BuildingFields* settings = nullptr;
};

} // namespace Game
