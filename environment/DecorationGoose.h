#pragma once

#include "environment/DecorationAnimal.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A goose on its spot: idles, now and then flaps a little or fully. Variant
// 0 and 1 are two looks.
class DecorationGoose : public DecorationAnimal {
public:
    explicit DecorationGoose(ObjectEditor* type);

    static bool HasVariant(int32_t variant) { return variant == 0 || variant == 1; }

    // The variant's pictures, out-of-step frame times and a random idle phase.
    void Init(ObjectEditor* type);
    void Update(float dt) override;
    void UpdateBounds() override;

    HandleOf<Animation> idle;
    HandleOf<Animation> smallFlitter;
    HandleOf<Animation> flitter;
};

} // namespace Game
