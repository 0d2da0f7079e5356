#pragma once

#include "framework/core/HandleOf.h"
#include "framework/render/Transform2D.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// The wake behind a moving boat: four ripples, two on each side of the hull,
// sliding outward and back, growing and fading over a two-second loop. Its
// owner places, turns and feeds it and calls its update and draw; it is never
// on a screen.
class BoatWave : public GameObject {
public:
    BoatWave();

    void Init(float startPhase);
    void Update(float dt) override;
    // Under the owner's transform, already set on the renderer.
    void Draw(Renderer* renderer) override;
    // Where a ripple at its loop position (0..1) is drawn, before the
    // owner's transform.
    Transform2D RippleTransform(bool rightHand, float loop) const;

    HandleOf<Animation> animation;
    bool moving = false;
    // 0..1: the strength of every ripple.
    float intensity = 0.0f;
    // The heading, radians.
    float angle = 0.0f;
    // In loops of two seconds; nothing shows while it is negative.
    float phase = 0.0f;

private:
    void DrawRipple(Renderer* renderer, const Transform2D& saved, bool rightHand, float loop,
                    float alpha);
};

} // namespace Game
