#pragma once

#include "environment/DecorationAnimal.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// An elk on its spot: idles, now and then shakes itself or looks about.
class DecorationElk : public DecorationAnimal {
public:
    explicit DecorationElk(ObjectEditor* type);

    static bool HasVariant(int32_t variant) { return variant == 0; }

    // Pictures, out-of-step frame times and a random idle phase.
    void Init(ObjectEditor* type);
    void Update(float dt) override;
    void UpdateBounds() override;

    HandleOf<Animation> idle;
    HandleOf<Animation> look;
    HandleOf<Animation> shake;
};

} // namespace Game
