#pragma once

#include "framework/core/HandleOf.h"
#include "objects/ObjectsInfo.h"
#include "obstacles/RoadObstacle.h"

#include <cstdint>

namespace Game {

class ObjectEditor;
class ParticlesObject;

// A hole in a road (variants 0 to 2: big, normal, small), filled by workers
// who come carrying earth and work with "action". It lies under what stands
// on the road; while woods or snow cover it, the level's link pass keeps it
// dimmed and out of reach. The big pit raises dust while it is filled.
class RoadPit : public RoadObstacle {
public:
    // A size's picture, row, text and dust descriptor.
    struct Look {
        const char* image;
        ObjectInfo ObjectsInfo::*row;
        const char* textKey;
        const char* dust;
    };

    explicit RoadPit(ObjectEditor* type);
    ~RoadPit() override;

    // Whether the variant has a picture and a row.
    static bool HasVariant(int32_t variant);

    // Picture, row and text of the type's variant; the dust; the layer.
    void Init(const ObjectEditor& type);
    void DoAction() override;

    // Work started: no more clicks, and the dust rises in front of it.
    void OnFillStarted(Handle step);
    // The clearing, then the dust stops and dies out on its own.
    void OnFillFinished(Handle step);

    HandleOf<ParticlesObject> dust;
    // Whether the dust plays while it is filled.
    bool raisesDust = false;

protected:
    RoadPit() = default;

    // The look taken, with the layer under the road's objects.
    void TakeLook(const Look& look);
};

} // namespace Game
