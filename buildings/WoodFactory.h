#pragma once

#include "buildings/Factory.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/Sawmill.h"

namespace Game {

class Animation;
class ParticlesObject;

// The lumber mill: while a worker saws inside, its work look fades in over
// the idle one; at full strength the saw loops and the chimney puffs every
// 2 s.
class WoodFactory : public Factory {
public:
    static constexpr int32_t kBuildGoal = 20;
    static constexpr int32_t kDemolishGoal = 32;

    WoodFactory();

    void Init();
    // The smoke joins and leaves the screen with the mill.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void OnBuildFinished() override;
    void OnDemolishFinished() override;
    void DrawBody(Renderer* renderer) override;

    HandleOf<Metadata::Sawmill> settings;
    HandleOf<Animation> idleAnimation;
    HandleOf<Animation> workAnimation;
    HandleOf<ParticlesObject> smoke;
    // Reaches 1 every 2 s at full work, and then puffs.
    float smokeTimer = 0.0f;

private:
    void UpdateBlend(float dt);
    // The smoke and the saw follow the blend: both only at full strength.
    void UpdateSawing(float dt);
};

} // namespace Game
