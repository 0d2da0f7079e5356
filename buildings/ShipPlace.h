#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

// A broken landing stage by the water that workers repair. The repair
// fades the broken stage into the mended one, opens its footprint on the
// walk grid, advances the "repair empty ship place" goal and wakes the
// hidden ship of the same order, which can then be built.
class ShipPlace : public MapObject {
public:
    static constexpr int32_t kRepairShipPlaceGoal = 109;
    static constexpr int32_t kBrokenFootprint = 0;
    static constexpr int32_t kRepairedFootprint = 1;

    ShipPlace();
    ~ShipPlace() override;

    void Init();
    void Update(float dt) override;
    // The repaired picture's rectangle at the placement.
    void UpdateBounds() override;
    // The broken stage fading out fast near the end, the mended one in fast
    // from the start.
    void Draw(Renderer* renderer) override;
    // Orders the repair.
    void DoAction() override;

    void OnRepairStarted(Handle task);
    void OnRepairProgress(Handle task);
    void OnRepairFinished(Handle task);

    HandleOf<Animation> repairedImage;
    HandleOf<Animation> brokenImage;
    Array<Handle> repairDust;
    // 0 broken, 1 repaired.
    float repairProgress = 0.0f;

private:
    // The first constructable ship of this order on the level comes out of
    // hiding.
    void WakeShip() const;
};

} // namespace Game
