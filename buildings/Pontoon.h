#pragma once

#include "buildings/StagedCrossing.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/Wrapper.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A floating bridge of three cells laid across water one cell at a time. A
// cell being built fades in over its placeholder, and every cell bobs on
// the water. Six angles, each also in a reversed form, which draws its
// cells in the other order. The variant of the kind picks the angle: 1 to 6,
// and -1 to -6 for the reversed forms.
class Pontoon : public StagedCrossing {
public:
    // One cell's bobbing: the sine's phase and its height in points.
    struct Bob {
        float phase = 0.0f;
        float amplitude = 0.0f;
    };

    explicit Pontoon(ObjectEditor* type);

    // Whether the variant has pictures and settings; the factory makes no
    // pontoon for any other.
    static bool HasVariant(int32_t variant);

    void Init(ObjectEditor* type);

    void Update(float dt) override;
    // The union of the three cells' pictures.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    // Cell k (1 to 3) relative to the placed position.
    FloatPoint CellOffset(int32_t cell) const;

    HandleOf<Animation> cellImage;
    // "cell_broken", or "cell_reversed" for the reversed forms.
    HandleOf<Animation> placeholderImage;
    bool reversed = false;
    // Radians; advances by 2 a second.
    float bobClock = 0.0f;
    HandleOf<Metadata::PontoonSettings> settings;
    Bob bobs[kStages];

private:
    // The picture at cell k's bobbing position, faded by the stage's
    // progress when asked.
    void DrawCell(Renderer* renderer, int32_t cell, bool placeholder, bool faded,
                  int32_t pair) const;
};

} // namespace Game
