#pragma once

#include "framework/core/HandleOf.h"
#include "obstacles/DynamicObstacle.h"

#include <cstdint>

namespace Game {

class Animation;
class GameObjectEditor;
class ObjectEditor;

// Falling rocks: once out, a boulder drops from above the scene onto its
// road, bounces once with a thud and grit, and lies still, clickable, until
// workers pick it apart; then it is back above the scene, hidden, for the
// cool-down. Variants 0 to 2 are three boulders.
class StoneFall : public DynamicObstacle {
public:
    // The speed at which a fall sets off, points per second down.
    static constexpr float kFallSpeed = 1000.0f;
    // A landing sends it up again at this share of its speed.
    static constexpr float kBounce = -0.1f;

    StoneFall(ObjectEditor* type, GameObjectEditor* placement);
    ~StoneFall() override;

    // Whether the variant has pictures.
    static bool HasVariant(int32_t variant);

    void Init(int32_t variant);
    // The stone's sprite at the placement.
    void UpdateBounds() override;
    // The fall, the bounce and the rest.
    void Update(float dt) override;
    // The shadow growing as the boulder nears the ground, then the boulder
    // turned by its spin.
    void Draw(Renderer* renderer) override;
    void DoAction() override;

    void Activate() override;
    // The boulder fades as it is picked apart.
    void OnWorkProgress(Handle step) override;
    // Back above the scene, hidden, the road open, the gain credited.
    void OnWorkFinished(Handle step) override;

    // Alpha of the shadow: it fades in over the last 50 points of the fall.
    float ShadowAlpha() const;

    HandleOf<Animation> stoneImage;
    HandleOf<Animation> shadowImage;
    HandleOf<ParticlesObject> fallDust;
    HandleOf<ParticlesObject> slapDust;
    float fallX = 0.0f;
    // The boulder's top edge.
    float fallY = 0.0f;
    float startX = 0.0f;
    float startY = 0.0f;
    int32_t bounces = 0;
    float fade = 1.0f;
    float spinAngle = 0.0f;
    // Down at the start of the current fall or bounce; 0 once it lies still.
    float speed = 0.0f;
    float spinSpeed = 0.0f;

private:
    // Above the scene, at the placement's x.
    void ReturnAbove();
    // The first landing bounces; the second leaves it lying.
    void Land();
};

} // namespace Game
