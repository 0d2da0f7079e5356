#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ParticlesObject;

// A giant fallen tree across a road, marked by two sparkling effects, that
// workers cut through with axes in one job. While they work the trunk fades
// out over its cut-through remains and dust rises; once done the road opens,
// the remains stay as scenery and the fallen tree goal counts once.
class FallenTreeObstacle : public MapObject {
public:
    static constexpr int32_t kCrashGoal = 102;

    FallenTreeObstacle();
    ~FallenTreeObstacle() override;

    // Row, text, pictures, effects, goal and blocking; the sparks start.
    void Init();
    // The effects join and leave the screen with it.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // The effects at the middle.
    void Update(float dt) override;
    // The trunk's frame at the placement.
    void UpdateBounds() override;
    // The remains (in plain passes only), the fading trunk, the effects.
    void Draw(Renderer* renderer) override;
    void DoAction() override;

    // Untouchable from now on; the sparks stop and the dust starts.
    void OnWorkStarted(Handle step);
    void OnWorkProgress(Handle step);
    // The road opens and the goal counts.
    void OnWorkFinished(Handle step);

    HandleOf<Animation> readyImage;
    HandleOf<Animation> clearedImage;
    HandleOf<ParticlesObject> dust;
    Array<HandleOf<ParticlesObject>> sparks;
    // 0 lying, 1 cut through.
    float progress = 0.0f;
};

} // namespace Game
