#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class ParticlesObject;

// The broken statue on a column, which workers mend in one paid job while
// the whole statue fades in over the broken one. It takes clicks only while
// its goal is open (the goal's group complete, the goal itself not) and no
// job of it runs; the sparks over it say so. Mended, it advances its goal
// with the main building as the source and is done for good.
class Kolonna : public MapObject {
public:
    static constexpr int32_t kGoal = 93;

    Kolonna() { Init(); }

    void Init();

    // The map object's frame, then whether it takes clicks and sparkles.
    void Update(float dt) override;
    // The broken statue's frame at the placement.
    void UpdateBounds() override;
    // The broken statue fading out as the whole one fades in.
    void Draw(Renderer* renderer) override;
    // Orders the repair.
    void DoAction() override;

    // The callbacks of the first worker's build step.
    void OnRepairStart(Handle step);
    void OnRepairProgress(Handle step);
    void OnRepairDone(Handle step);

    HandleOf<Animation> brokenImage;
    HandleOf<Animation> wholeImage;
    // 0 broken, 1 mended.
    float progress = 0.0f;
    HandleOf<ParticlesObject> buildDust;
    HandleOf<ParticlesObject> questParticles;

private:
    FloatPoint Centre() const { return {x + w / 2.0f, y + h / 2.0f}; }
};

} // namespace Game
