#pragma once

#include "buildings/Factory.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/Sawmill.h"

namespace Game {

class Animation;

// The improved lumber mill: a circular saw in the open that a worker feeds
// with logs. While he works the moving saw, log and worker fade in over the
// resting saw and roller; the saw sounds from each worker's start to his end.
// A burning mill's saw and fence char with its glow.
class WoodFactory2 : public Factory {
public:
    static constexpr int32_t kBuildGoal = 23;
    static constexpr int32_t kDemolishGoal = 35;

    // The test variant takes kinds of its own.
    explicit WoodFactory2(bool test = false);

    void Init(bool test);
    void Update(float dt) override;
    void OnBuildFinished() override;
    void OnDemolishFinished() override;
    void DrawBody(Renderer* renderer) override;
    // The worker goes in and the saw loop starts.
    void PlayWorkerSound(Handle step) override;
    // The worker comes out and the saw loop stops.
    void OnCollectDone(Handle step) override;
    // The work layers over the resting ones, charred by the fire.
    void DrawAnimation(Renderer* renderer) override;

    bool testVariant = false;
    HandleOf<Metadata::Sawmill> settings;
    HandleOf<Animation> workerAnimation;
    HandleOf<Animation> sawAnimation;
    HandleOf<Animation> woodAnimation;
    HandleOf<Animation> fenceImage;
    HandleOf<Animation> rollStatic;
    HandleOf<Animation> sawStatic;
    HandleOf<Animation> burningFence;
    HandleOf<Animation> burningSawStatic;

private:
    void UpdateBlend(float dt);
    void UpdateLooks(float dt);
};

} // namespace Game
