// STAND-IN until the result stars are built: the slot shows its empty socket;
// the arriving star, its burst and its fade-in are missing.
#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// One of the three star sockets of the level-completed window, which places,
// updates and draws it.
class LevelCompletedStarSlot : public GameObject {
public:
    LevelCompletedStarSlot();

    void Draw(Renderer* renderer) override;
    // A result star reached the slot.
    void OnStarArrived(Handle star);

    // Released in the reverse of this order.
    HandleOf<Animation> slotImage;
    HandleOf<Animation> image;
    Handle particles;

private:
    void Init();
};

} // namespace Game
