#pragma once

#include "environment/Particle.h"
#include "environment/WeatherEffect.h"
#include "framework/core/Array.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// Flakes drifting down across the whole screen, swaying as they fall.
class SnowFall : public WeatherEffect {
public:
    SnowFall(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power, float delay);
    ~SnowFall() override;

    void Init(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power, float delay);
    void SetIntensity(float value) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> flake;
    Array<Particle> flakes;
    bool active = false;
    int32_t maximumFlakes = 0;
    float lifetime = 25.0f;
    float intensity = 0.0f;
    float startDelay = 0.0f;
    float flakeWidth = 0.0f;
    float flakeHeight = 0.0f;
    float emissionCarry = 0.0f;

private:
    // Everything but x, which differs between a respawn and an append.
    void Launch(Particle& flake, float right);
};

HandleOf<SnowFall> NewSnowFall(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power);

} // namespace Game
