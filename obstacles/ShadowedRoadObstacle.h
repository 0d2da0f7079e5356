#pragma once

#include "descriptors/GameObjectEditor.h"
#include "framework/core/HandleOf.h"
#include "obstacles/RoadObstacle.h"

namespace Game {

class AnimationObject;

// A road obstacle with a shadow of its own on the screen under it (thorns,
// woods). The shadow cannot be picked or touched, follows the obstacle's
// placement and fades linearly with the work, while the obstacle fades with
// the square root of the work left. It leaves the screen with the obstacle,
// and quest flowers it covered are linked again.
class ShadowedRoadObstacle : public RoadObstacle {
public:
    ~ShadowedRoadObstacle() override;

    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    // The main image's frame at the placement; the shadow's record follows.
    void UpdateBounds() override;

    // The shadow's placement, never pickable.
    GameObjectEditor shadowRecord;
    // Empty for the kinds without a shadow.
    HandleOf<AnimationObject> shadow;

protected:
    ShadowedRoadObstacle();

    // The shadow picture under the obstacle, on the screen.
    void AddShadow(const Handle& screen, const char* picture);
};

} // namespace Game
