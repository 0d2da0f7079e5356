#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/media/SoundInstance.h"
#include "framework/media/SoundSample.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// One lightning strike: after its delay the whole screen flashes along the
// flash curve, the thunder sounds once the flash has run its course, and the
// strike leaves the level when the thunder has ended. The flash is also its
// light, so that it brightens a blizzard's light map.
class Lightning : public GameObject {
public:
    static constexpr int32_t kLayer = 40;
    // The flash runs from 0 to 1 in two thirds of a second.
    static constexpr float kFlashRate = 1.5f;
    // The flash curve among the shared ease curves.
    static constexpr int kFlashCurve = 7;

    // Adds itself to the current level.
    explicit Lightning(float delay);

    void Init(float delay);
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    void DrawLight(Renderer* renderer) override;

    ResourceRef<SoundSample> thunderSample;
    // Empty until the thunder starts; let go without stopping it, so that it
    // rolls on after the strike is gone.
    ResourceRef<SoundInstance> thunder;
    float flash = 0.0f;
    float startDelay = 0.0f;
};

// A strike after delay seconds, on the current level.
HandleOf<Lightning> NewLightning(float delay);

} // namespace Game
