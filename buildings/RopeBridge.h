#pragma once

#include "buildings/StagedCrossing.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A broken rope bridge that workers repair in three stages. While a stage is
// worked on, the picture of the whole bridge cross-fades from the current
// stage's to the next (broken, first, second, repaired). Five orientations,
// by the kind's variant 0 to 4; some share pictures, mirrored.
class RopeBridge : public StagedCrossing {
public:
    explicit RopeBridge(ObjectEditor* type);

    // Whether the variant has pictures; the factory makes no bridge for any other.
    static bool HasVariant(int32_t variant);

    void Init(ObjectEditor* type);

    // The repaired picture's frame at the placed position, at every stage.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> broken;
    HandleOf<Animation> first;
    HandleOf<Animation> second;
    HandleOf<Animation> repaired;
};

} // namespace Game
