#pragma once

#include "environment/DecorationAnimal.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// An eagle on its nest, now and then happy; the nest, and snow on it where
// the placement asks, stand still under it.
class DecorationEagleNest : public DecorationAnimal {
public:
    explicit DecorationEagleNest(ObjectEditor* type);

    static bool HasVariant(int32_t variant) { return variant == 0; }

    // Pictures, slower eagle frame times and the first choice.
    void Init(ObjectEditor* type);
    void Update(float dt) override;
    void UpdateBounds() override;
    // Nest, snow when placed with it, then the eagle.
    void Draw(Renderer* renderer) override;
    // Happy now and then, else idle, moved on by a random time.
    void PickAction() override;

    HandleOf<Animation> idle;
    HandleOf<Animation> happy;
    HandleOf<Animation> nest;
    HandleOf<Animation> snow;
};

} // namespace Game
