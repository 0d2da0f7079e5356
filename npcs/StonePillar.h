#pragma once

#include "descriptors/GameObjectEditor.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class AnimationObject;
class ObjectEditor;
class ParticlesObject;

// A broken pair of stone pillars that settlers repair once the goals before
// its own are done. The second pillar cross-fades from broken to whole with
// the work; the first, a screen object of its own so that it sorts apart,
// switches to whole only when the repair is complete.
class StonePillar : public MapObject {
public:
    static constexpr int32_t kGoal = 65;

    static bool HasVariant(int32_t variant) { return variant >= 0 && variant <= 3; }

    explicit StonePillar(const ObjectEditor* type);
    ~StonePillar() override;

    void Init(const ObjectEditor* type);
    // The first pillar's two objects join and leave the screen with it.
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // Workers with "build" for the row's time.
    void DoAction() override;

    void OnWorkStarted(Handle task);
    void OnWorkProgress(Handle task);
    void OnWorkFinished(Handle task);

    HandleOf<AnimationObject> firstWhole;
    HandleOf<AnimationObject> firstBroken;
    HandleOf<Animation> secondWhole;
    HandleOf<Animation> secondBroken;
    HandleOf<ParticlesObject> dust;
    // The repair's share: 0 broken, 1 whole.
    float progress = 0.0f;
    // Where the first pillar's objects stand: the pillar's placed point.
    GameObjectEditor firstPlacement;
};

} // namespace Game
