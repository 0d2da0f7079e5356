#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;

// The vendor's broken sledge, which settlers repair once the goals before
// its own are done: the picture cross-fades from broken to repaired with the
// work, and the repaired sledge stops blocking and counts the goal.
class VendorSledge : public MapObject {
public:
    static constexpr int32_t kGoal = 79;
    // The walk area once repaired.
    static constexpr int32_t kRepairedArea = 1;

    VendorSledge();
    ~VendorSledge() override;

    void Init();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Workers with "build" for the row's time.
    void DoAction() override;

    void OnWorkProgress(Handle task);
    void OnWorkFinished(Handle task);

    HandleOf<Animation> repairedImage;
    HandleOf<Animation> brokenImage;
    // The repair's share: 0 broken, 1 repaired.
    float progress = 0.0f;
};

} // namespace Game
