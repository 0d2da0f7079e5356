#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/Animation.h"
#include "objects/AnimationObject.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class ObjectEditor;
class ParticlesObject;

// A spring where workers build a well. Until then it splashes now and then
// with a fountain sound; the well fades in over the spring's ground while
// the one build job runs, and once it stands the splashing stops, its cells
// open, the wells goal advances and it takes no more clicks.
class BuildingWell : public MapObject {
public:
    static constexpr int32_t kGoal = 121;
    static constexpr int32_t kVariants = 6;

    BuildingWell(Handle screen, ObjectEditor* type);
    ~BuildingWell() override;

    void Init(Handle screen, ObjectEditor* type);
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // Effects and ground follow the well; the spring splashes while nothing
    // of the well is built.
    void Update(float dt) override;
    // The well's frame at the placement.
    void UpdateBounds() override;
    // The well by its build level, then the splash.
    void Draw(Renderer* renderer) override;
    // Orders the build.
    void DoAction() override;

    // The callbacks of the first worker's build step.
    void OnBuildStart(Handle step);
    void OnBuildProgress(Handle step);
    void OnBuildDone(Handle step);

    // The spring's ground, a screen object of its own; none for an unknown
    // variant.
    HandleOf<AnimationObject> placeObject;
    // None for an unknown variant: such a well shows nothing and does nothing.
    HandleOf<Animation> wellLook;
    HandleOf<ParticlesObject> waterEffect;
    HandleOf<ParticlesObject> buildDust;
    // 0 not built, 1 built.
    float buildLevel = 0.0f;
    // Seconds to the next splash.
    float splashTimer = 0.0f;

private:
    void Splash();
};

} // namespace Game
