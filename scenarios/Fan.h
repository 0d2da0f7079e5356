#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class Animation;

// A spectator of the tic-tac-toe game standing in its fan zone: it idles
// one random animation per cycle and, when asked, cheers from the end of the
// cycle it is in, holding that animation 3 or 4 more cycles.
class Fan : public GameObject {
public:
    static bool HasVariant(int32_t variant);

    explicit Fan(int32_t variant);
    ~Fan() override;

    // The variant's animations (none for a variant without a fan), a random
    // idle one playing.
    void Init(int32_t variant);
    void Unlink() override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    void UpdateBounds() override;

    // A random cheer from the end of this cycle, then 3 or 4 repeats.
    void Cheer();
    // The current animation 3 or 4 more cycles before idling again.
    void Calm();

    HandleOf<Animation> currentAnimation;
    HandleOf<Animation> cheerAnimation;
    Array<HandleOf<Animation>> idleAnimations;
    Array<HandleOf<Animation>> cheerAnimations;
    int32_t repeats = 0;

private:
    void NextCycle();
    void SetRepeats();
};

// The next random state s as s xor (s >> 15).
uint32_t MixedDraw();
// An index below count from the next random state, s xor (s >> 15) mod
// count; a count of 1 or less draws nothing and gives 0.
int32_t DrawIndex(int32_t count);

} // namespace Game
