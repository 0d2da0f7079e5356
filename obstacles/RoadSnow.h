#pragma once

#include "obstacles/RoadObstacle.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A snow drift on a road (variants 0 to 2: small, normal, big), shovelled
// away with "action".
class RoadSnow : public RoadObstacle {
public:
    explicit RoadSnow(ObjectEditor* type);

    // Whether the variant has a picture and a row.
    static bool HasVariant(int32_t variant);

    // Picture, row and text of the type's variant.
    void Init(const ObjectEditor& type);
    void DoAction() override;
};

} // namespace Game
