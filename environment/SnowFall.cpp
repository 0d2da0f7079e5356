/*
 * Simulates falling snow with a pool of flakes that are relaunched from above the screen when they
 * have fallen out or grown too old. Update gets a launch budget from Emission, relaunches finished
 * flakes first and then lets the pool grow; Launch serves both cases. Age times a flake's life and
 * also drives its sideways sway, which Draw adds without changing the stored position. The
 * inherited strength sets the alpha of all flakes alike.
 */
#include "environment/SnowFall.h"

#include "engine/graphics/BlendState.h"
#include "framework/core/New.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr int32_t kSnowFallLayer = 20;
constexpr float kSnowFallLeft = -171.0f;
constexpr float kSnowFallRespawnRight = 1536.0f;
constexpr float kSnowFallAppendRight = 1024.0f;
constexpr float kSnowFallBottom = 768.0f;
constexpr float kSnowFallGravity = 6.0f;
constexpr float kSnowFallSwayRate = 3.0f;
constexpr float kSnowFallSwayWidth = 15.0f;

} // namespace

SnowFall::SnowFall(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power, float delay)
{
    Init(desc, power, delay);
}

SnowFall::~SnowFall()
{
    flakes.Clear();
    flake.Release();
}

void SnowFall::Init(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power, float delay)
{
    description = desc;
    flake = NewAnimation("data\\images\\particles\\snow\\flake");
    // Needed before the first launch, which places a flake one picture height above the screen.
    flakeWidth = flake->GetWidth();
    flakeHeight = flake->GetHeight();
    flakes.SetGrowBy(16);
    SetIntensity(power);
    layer = kSnowFallLayer;
    strength = 0.0f;
    active = true;
    emissionCarry = 0.0f;
    startDelay = delay;
}

// Sets the pool's limit and the flakes' lifetime: intensity 50 gives 400 flakes and 22.5 seconds,
// 100 gives 800 and 20. A lower limit stops growth but removes no flakes.
void SnowFall::SetIntensity(float value)
{
    intensity = std::clamp(value, 0.0f, 100.0f);
    active = intensity != 0.0f;
    maximumFlakes = static_cast<int32_t>(intensity) * 8;
    lifetime = 25.0f - intensity / 20.0f;
}

void SnowFall::Update(float dt)
{
    if (startDelay > 0.0f) {
        startDelay -= dt;
        return;
    }
    int32_t budget = Emission(maximumFlakes, dt, lifetime, emissionCarry);
    for (int32_t i = 0; i < flakes.Count(); ++i) {
        Particle& one = flakes.At(i);
        // Without budget a finished flake keeps falling and waits for a later update.
        if ((one.age > lifetime || one.y > kSnowFallBottom) && budget > 0) {
            Launch(one, kSnowFallRespawnRight);
            --budget;
        }
        // The step uses the speed from before this update's acceleration.
        const float speed = one.speed;
        one.speed = speed + kSnowFallGravity * dt;
        one.x += one.directionX * speed * dt;
        one.y += one.directionY * speed * dt;
        one.age += dt;
    }
    // Adds the whole remainder or nothing, which keeps the pool below its limit: at 80, with 77
    // flakes, a budget of 2 is added and one of 3 is not.
    if (budget > 0 && flakes.Count() + budget < maximumFlakes) {
        for (; budget > 0; --budget) {
            Launch(flakes.Add(Particle()), kSnowFallAppendRight);
        }
    }
}

// Overwrites each field that Update and Draw read, so a used flake and a new one are treated
// alike. Only the right end of the span differs: recycled flakes may start further out, and all of
// them drift left.
void SnowFall::Launch(Particle& one, float right)
{
    one.x = Random::Float(kSnowFallLeft, right);
    one.directionX = Random::Float(-0.3f, -0.1f);
    one.directionY = 1.0f;
    one.y = -flakeHeight;
    // At intensity 100 the scale lies between 0.375 and about 0.86.
    one.scale = Random::Float(0.5f, intensity * 0.005f + 0.65f) * 0.75f;
    // A flake may live up to pi seconds past the lifetime.
    one.age = Random::Float(-Math::Pi, 0.0f);
    one.speed = Random::Float(intensity / 20.0f + 5.0f, intensity / 20.0f + 10.0f);
}

void SnowFall::Draw(Renderer* renderer)
{
    renderer->SetBlendState(&BlendState::Additive);
    // Strength is 0 after Init, so the flakes stay invisible until it is raised.
    const Color colour{255, 255, 255,
                       static_cast<uint8_t>(static_cast<int32_t>(strength * 255.0f))};
    for (int32_t i = 0; i < flakes.Count(); ++i) {
        const Particle& one = flakes.At(i);
        // Smaller flakes sway less: at scale 0.8 the swing is 12 to either side. The random
        // starting age gives each flake its own phase.
        const float sway = std::sin(kSnowFallSwayRate * one.age) * kSnowFallSwayWidth * one.scale;
        flake->DrawStretched(renderer,
                             {one.x + sway, one.y, one.scale * flakeWidth, one.scale * flakeHeight},
                             -std::atan(one.directionX), {0.5f, 0.5f}, colour);
    }
    renderer->Flush();
    renderer->SetBlendState(nullptr);
}

HandleOf<SnowFall> NewSnowFall(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power)
{
    return New<SnowFall>(desc, power, 0.0f);
}

} // namespace Game
