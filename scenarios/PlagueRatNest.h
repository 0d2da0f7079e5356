#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

class Animation;
class ObjectEditor;
class ParticlesObject;

// A rat nest of a plague level. Hidden or not, it sends rats to healthy
// plague houses when the plague manager picks it; once revealed it shows
// its particles and workers can be sent to destroy it, fading it out as
// they work, after which it sends no more.
class PlagueRatNest : public MapObject {
public:
    static constexpr int32_t kKinds = 4;
    static constexpr int32_t kDestroyGoal = 125;
    // The wait at the house that ends in the arrival callback.
    static constexpr float kRatArrivalSeconds = 200.0f;

    static bool HasVariant(int32_t variant);

    explicit PlagueRatNest(const ObjectEditor* type);
    ~PlagueRatNest() override;

    void Init(const ObjectEditor* type);
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    // The workers' destroy order.
    void DoAction() override;

    void Unlock();
    // One rat to a free plague house, from a worker point other than the first.
    void SpawnRat();
    void OnRatArrived(Handle step);
    void OnDestroyStarted(Handle step);
    void OnDestroyProgress(Handle step);
    void OnDestroyed(Handle step);
    // Point 0 is never an exit, so rats need a second worker point.
    bool HasRatExit() const;

    HandleOf<Animation> image;
    HandleOf<Animation> deckImage;
    // 1 standing untouched, falling to 0 while it is destroyed.
    float alpha = 1.0f;
    HandleOf<ParticlesObject> particles;
    float particlesFade = 0.0f;
    HandleOf<ParticlesObject> dust;
};

} // namespace Game
