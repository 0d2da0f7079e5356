// STAND-IN until buildings are built: the state that the map objects'
// readiness, refusals and tooltips read, the settings of the night light,
// and the hooks of the base's jobs and looks that houses, build places and
// druid huts call.
#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/data/IntPoint.h"
#include "framework/media/SoundSample.h"
#include "metadata/native/BuildingSettings.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;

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
    // The placement, plus its build place's.
    IntPoint PlacementPoint() const;
    // The flag, or frost above a quarter.
    bool IsFrozen() const;
    // A next row with a build cost: an all-zero row is no upgrade.
    bool HasUpgradeRow() const;
    // Whether the level covers the next row's build costs, when there is one.
    bool CanAffordNextRow() const;

    // The base's shared set-up, jobs and looks; subclasses call them.
    virtual void InitBuilding() {}
    virtual void SetBroken() { broken = true; }
    // Pays the build costs and queues the workers; the last work step's end
    // completes the building.
    virtual void StartBuildJob();
    virtual void StartRepairJob() {}
    virtual void StartDemolitionJob() {}
    // The end of a build or repair job, and of a demolition job.
    virtual void OnBuildFinished() {}
    virtual void OnDemolishFinished() {}
    virtual void ShowCannotRepairPopUp() {}
    // A work step's callback: the work timer follows the step's progress.
    void OnWorkProgress(Handle step);
    virtual void DrawBody(Renderer*) {}
    void DrawDecorations(Renderer*) {}
    void DrawIce(Renderer*) {}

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
    int32_t kindNumber = 0;
    float productionTimer = 0.0f;
    // 1 shows the snow look fully.
    float snowFade = 0.0f;
    HandleOf<Animation> snowLook;
    HandleOf<Animation> brokenSnowLook;
    HandleOf<Animation> mossLook;
    HandleOf<Animation> decorationLook;
    String burnedTextKey;
    // Played while production runs faster than normal.
    Handle boostEffect;
    Handle upgradeEffect;
    ResourceRef<SoundSample> upgradeSound;
    Handle ruinsPopUp;

private:
    void OnBuildJobDone(Handle step);
};

} // namespace Game
