#pragma once

#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

namespace Game {

class Animation;
class ParticlesObject;

// A rat placed by hand to teach catching: it sits still and takes one click
// for a caught rat's reward, then bursts, fades and leaves. The plague never
// counts it.
class PlagueRatTutorObject : public MapObject {
public:
    static constexpr float kSize = 50.0f;
    // Fade units per second.
    static constexpr float kFadeRate = 5.0f;
    static constexpr float kFrameTime = 0.2f;

    PlagueRatTutorObject();
    ~PlagueRatTutorObject() override;

    void Init();
    void OnAdd(Handle screen) override;
    void OnRemove(Handle screen) override;
    // Any button catches it, once.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    // Never the map object's readiness, so no ring and no refusal.
    void Update(float dt) override;
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;
    void DoAction() override {}

    HandleOf<Animation> image;
    bool visible = true;
    float fade = 0.0f;
    HandleOf<ParticlesObject> trail;
    HandleOf<ParticlesObject> burst;
};

} // namespace Game
