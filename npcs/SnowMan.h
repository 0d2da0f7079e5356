#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ParticlesObject;

// A snowman that settlers build in three stages, each paid with its own row;
// each stage's work fades the next picture in over the current one. The
// third stage counts the goal.
class SnowMan : public MapObject {
public:
    static constexpr int32_t kGoal = 70;
    static constexpr int32_t kBuilt = 3;

    SnowMan();
    ~SnowMan() override;

    void Init();
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Workers with "action" for the current stage's row.
    void DoAction() override;

    void OnWorkStarted(Handle task);
    void OnWorkProgress(Handle task);
    void OnWorkFinished(Handle task);

    // Stage 0 to 3; the first and last in one of three looks.
    Array<HandleOf<Animation>> stageImages;
    HandleOf<ParticlesObject> dust;
    // The share of the stage being worked.
    float progress = 0.0f;
    // Stages completed.
    int32_t stage = 0;
};

} // namespace Game
