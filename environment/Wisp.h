#pragma once

#include "framework/core/HandleOf.h"
#include "framework/render/FloatPoint.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class Animation;

// One light of a wisps group: it circles the group's hot spot on a narrowing
// ellipse while it climbs and drifts, then starts again at the bottom, with a
// tail of the points it passed.
class Wisp : public GameObject {
public:
    static constexpr const char* kImage = "data\\images\\particles\\Wisps\\wisp";
    // Phase units of one climb.
    static constexpr float kCycle = 20.0f;
    static constexpr int32_t kTailDots = 10;

    struct OrbitPoint {
        FloatPoint at;
        bool inFront = true;
    };

    explicit Wisp(const Handle& group);
    ~Wisp() override;

    void Init(const Handle& group);
    // The group's position, hot spot, fade, shape and drift points.
    void SyncWithOwner(const Handle& group);
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // Where the wisp is at its phase plus the offset, and whether the shape
    // hides that point.
    OrbitPoint OrbitAt(float offset);
    // Fades in over the first phase unit of a cycle and out over the last.
    float Life() const;
    // Tail dot n (0 on the head, -9 the oldest): fainter the older, by the
    // square root, and a fifth of the head at most.
    static uint8_t TailAlpha(int32_t n, float life, float fade);

    HandleOf<Animation> animation;
    HandleOf<Animation> shapeImage;
    float orbitPhase = 0.0f;
    float orbitSpeed = 0.0f;
    float ownerX = 0.0f;
    float ownerY = 0.0f;
    float hotX = 0.0f;
    float hotY = 0.0f;
    float ownerFade = 0.0f;
    int32_t firstPoint = 0;
    int32_t secondPoint = 0;
    float visibility = 0.0f;
    bool inFront = false;

private:
    bool HiddenByShape(const FloatPoint& point);
};

} // namespace Game
