#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;
class ParticlesObject;

// A sick reindeer of the winter levels under a cloud of sickness. Once its
// goal's group is complete a druid may heal it with a cast: the cloud stops,
// the goal counts, and the deer eats for twenty seconds from the cast's start,
// switching between idling and eating only at the end of a cycle. Deer idle
// and puff out of step with each other. Variant 0 faces north-west, 1 south,
// 2 south-west and 3 south-east (the south-west pictures mirrored).
class SantaDeer : public MapObject {
public:
    static constexpr int32_t kCareDeersGoal = 92;
    // Seconds of eating from the start of the cast.
    static constexpr float kEatingTime = 20.0f;

    explicit SantaDeer(ObjectEditor* type);
    ~SantaDeer() override;

    // Whether the facing has pictures.
    static bool HasVariant(int32_t variant);

    void Init(ObjectEditor* type);
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // A druid's cast, without an idle step after it.
    void DoAction() override;

    void OnCastStarted(Handle step);
    void OnHealProgress(Handle step);
    void OnHealed(Handle step);

    HandleOf<Animation> idleImage;
    HandleOf<Animation> eatImage;
    // The idle or the eat image.
    HandleOf<Animation> currentImage;
    // -1 until the cast starts, then counting down; -1 again once run out.
    float eatTimer = -1.0f;
    // 0 sick, the cast's share while it runs, 1 healed.
    float healProgress = 0.0f;
    HandleOf<ParticlesObject> sickEffect;

private:
    // At the end of a cycle: eating while healing or healed and the eat timer
    // runs, else idling; then from the start.
    void ChooseNextCycle();
    // The cloud over the deer's middle, sorted just in front of it.
    void PlaceSickEffect();
};

} // namespace Game
