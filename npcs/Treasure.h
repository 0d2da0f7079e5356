#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

class Animation;

// A token that pops out of something (a chest, a harvested plot), hops
// across the screen in an arc with two bounces and waits to be clicked for
// what it holds. Not a map object: no worker walks to it.
class Treasure : public GameObject {
public:
    static constexpr float kLaunchLift = 140.0f;
    static constexpr float kGravity = 98.0f;
    // Flight-time units per second.
    static constexpr float kFlightRate = 5.0f;
    static constexpr float kFadeRate = 6.0f;
    static constexpr float kMaxDrift = 6.0f;
    static constexpr int32_t kBounces = 2;
    static constexpr int32_t kAmount = 3;

    Treasure();
    ~Treasure() override;

    // Clickable, invisible, on the current screen.
    void Init();
    // The start delay and the flight's draws: where the first arc lands and
    // the sideways drift.
    void Launch(float startDelay);
    // The fade-out, the sparkle burst and the sound; later clicks are ignored.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

protected:
    // The picture, and the start at the owner's hot spot less half of it.
    void SetUp(const Handle& owner, const char* imagePath, float startDelay);
    // A resource kind's click: `amount` of the resource (0 food, 1 wood,
    // 2 stone, 3 silver) to the level, and a green "+N" at the top centre.
    void Credit(int32_t resource);

public:
    HandleOf<Animation> image;
    float startX = 0.0f;
    float startY = 0.0f;
    int32_t amount = kAmount;
    bool collectable = true;
    float fade = 0.0f;
    float liftSpeed = 0.0f;
    float driftSpeed = 0.0f;
    float landingOffset = 0.0f;
    float flightTime = 0.0f;
    float delay = 0.0f;
    int32_t bounces = 0;

private:
    bool InFlight() const;
    void Fly();
    void StartArc();
};

} // namespace Game
