#pragma once

#include "environment/DecorationAnimal.h"

#include <cstdint>

namespace Game {

class ObjectEditor;

// A stoat on its spot: idles for a few seconds, then looks about or jumps
// once.
class DecorationJumpingStoat : public DecorationAnimal {
public:
    explicit DecorationJumpingStoat(ObjectEditor* type);

    static bool HasVariant(int32_t variant) { return variant == 0; }

    // Pictures, out-of-step frame times and the first idle time.
    void Init(ObjectEditor* type);
    void Update(float dt) override;
    // The jump picture's box, whatever plays.
    void UpdateBounds() override;

    HandleOf<Animation> idle;
    HandleOf<Animation> jump;
    HandleOf<Animation> look;
    // Seconds left to idle.
    float idleTime = 0.0f;

private:
    void NewIdleTime();
};

} // namespace Game
