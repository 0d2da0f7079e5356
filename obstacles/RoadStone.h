#pragma once

#include "obstacles/RoadObstacle.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// Boulders on a road, broken with "pick"; the workers carry the stone home.
// Variants 0 to 2 (small, normal, big) may wear a snow cover; 10 to 12 are
// the same sizes in dust, without one.
class RoadStone : public RoadObstacle {
public:
    explicit RoadStone(ObjectEditor* type);

    // Whether the variant has pictures and a row.
    static bool HasVariant(int32_t variant);

    // Pictures, row and text of the variant.
    void Init(int32_t variant);
    void DoAction() override;
};

} // namespace Game
