#pragma once

#include "environment/Particle.h"
#include "environment/WeatherEffect.h"
#include "framework/core/Array.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// Drops falling over the whole screen, a rain loop as loud as the rain and,
// in heavy rain, a darkening of the scene.
class Rain : public WeatherEffect {
public:
    static constexpr int32_t kMultidrop = 18;

    Rain(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power, float delay);
    ~Rain() override;

    void Init(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power, float delay);
    void SetIntensity(float value) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // The darkening quad's alpha: 255 without rain, 191 at full strength.
    uint8_t ShadeAlpha() const;

    HandleOf<Animation> raindrop;
    HandleOf<Animation> multidrop;
    Array<Particle> drops;
    ResourceRef<SoundSample> rainSample;
    ResourceRef<SoundInstance> rainLoop;
    bool active = false;
    int32_t maximumDrops = 0;
    float lifetime = 6.0f;
    float startDelay = 0.0f;
    // 0..1: how far heavy rain has darkened the scene.
    float heaviness = 0.0f;
    float raindropWidth = 0.0f;
    float raindropHeight = 0.0f;
    float intensity = 0.0f;
    float emissionCarry = 0.0f;

private:
    void Respawn(Particle& drop);
    void Append();
    // A new drop's speed: multidrops fall slower.
    float DrawSpeed(int32_t kind) const;
    static int32_t DrawKind();
    void DrawDrop(Renderer* renderer, const Particle& drop);
};

HandleOf<Rain> NewRain(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power);
// Full strength, for the rest of the level.
HandleOf<Rain> NewForcedRain();

} // namespace Game
