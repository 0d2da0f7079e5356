#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/FixedArray.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "framework/render/FloatPoint.h"

#include <cstdint>

class Renderer;

namespace Game {

class Animation;

// One action of a unit in eight facings (0 north, clockwise to 7 north-west)
// on one shared clock, so that a turn keeps the step's phase. The data hold
// five facings; the west side is the east side mirrored. Slots the owner
// leaves empty are passed over.
class OrientedAnimation : public __BaseClass__ {
public:
    static constexpr int32_t kDirections = 8;

    // Eight empty slots.
    OrientedAnimation();

    // The sprites base + "n", "ne", "e", "se" and "s" (base ends in '\'), the
    // west side mirrored from se, e and ne; a missing facing draws nothing.
    // Throws ProgramError naming the set when all five are missing.
    void Load(const String& name);
    void Reset();
    void SetFrameTime(float seconds);
    // The current facing shows frame k and showed another before the last advance.
    bool IsAtFrame(int32_t k) const;
    // Turns to the facing and advances its animation from the shared time.
    void Advance(int32_t direction, float dt);
    // The current facing in white; the owner is not used.
    void Draw(Renderer* renderer, const FloatPoint& position, const Handle& owner) const;

    // The facing's animation, null for a slot the owner left empty; a
    // facing outside 0 to 7 is a ProgramError.
    Animation* Slot(int32_t direction) const;

    float sharedTime = 0.0f;
    HandleArray directions;
    int32_t currentDirection = 4;

private:
    void Clear();
};

HandleOf<OrientedAnimation> NewOrientedAnimation();

} // namespace Game
