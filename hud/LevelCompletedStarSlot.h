#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

class ParticlesObject;

// One of the three star sockets of the level-completed window, which places,
// updates and draws it. The first star to reach it sets off a burst and
// fades in; later ones change nothing.
class LevelCompletedStarSlot : public GameObject {
public:
    LevelCompletedStarSlot();

    // The slot callback of a result star.
    void OnStarArrived(Handle star);
    // The star's fade and the burst's place.
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // Released in the reverse of this order.
    HandleOf<Animation> slotImage;
    HandleOf<Animation> image;
    HandleOf<ParticlesObject> particles;
    // Opacity of the star shown in the socket, 0 to 1.
    float starAlpha = 0.0f;
    bool filled = false;

private:
    void Init();
};

} // namespace Game
