#pragma once

#include "buildings/Factory.h"
#include "framework/core/HandleOf.h"
#include "metadata/wrappers/Farm.h"

namespace Game {

class Animation;

// The farm: a factory of food whose work look fades in while a worker is
// inside, playing the work animation once and then pausing until the next
// turn; idle, it loops its idle and pause animations.
class FoodFactory : public Factory {
public:
    static constexpr int32_t kBuildGoal = 19;
    static constexpr int32_t kDemolishGoal = 31;

    FoodFactory();

    void Init();
    void Update(float dt) override;
    void OnBuildFinished() override;
    void OnDemolishFinished() override;
    void DrawBody(Renderer* renderer) override;

    HandleOf<Metadata::Farm> settings;
    HandleOf<Animation> idleLook;
    HandleOf<Animation> workLook;
    HandleOf<Animation> workPauseLook;

private:
    bool Working() const;
    void UpdateBlend(float dt);
    void UpdateLooks(float dt);
    void DrawWorkLooks(Renderer* renderer);
};

} // namespace Game
