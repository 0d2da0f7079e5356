#pragma once

#include "buildings/Factory.h"
#include "framework/core/HandleOf.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/Matrix4.h"
#include "metadata/wrappers/Farm.h"

namespace Game {

class Animation;

// The improved farm, a windmill: a factory of food whose cross speeds up
// while a worker is inside and slows down again afterwards; the cross is
// drawn turned in space, in perspective.
class FoodFactory2 : public Factory {
public:
    static constexpr int32_t kBuildGoal = 22;
    static constexpr int32_t kDemolishGoal = 34;
    static constexpr float kSlowestCross = 0.25f;
    static constexpr float kFastestCross = 2.0f;

    FoodFactory2();

    void Init();
    void Update(float dt) override;
    void OnBuildFinished() override;
    void OnDemolishFinished() override;
    void DrawBody(Renderer* renderer) override;
    // The worker's way in, then the start sound: the short one when a bonus
    // shortened the step.
    void PlayWorkerSound(Handle step) override;
    void DrawAnimation(Renderer* renderer) override;

    // Where the cross's centre is drawn, seen as the record says.
    static Matrix4 CrossTransform(const FloatPoint& centre, const MetadataNative::View3D& view);

    HandleOf<Metadata::ImprovedFarm> settings;
    HandleOf<Animation> crossLook;
    HandleOf<Animation> burningCrossLook;
    float crossSpeed = 0.5f;

private:
    void UpdateCross(float dt);
    void DrawCross(Renderer* renderer, const FloatPoint& centre);
};

} // namespace Game
