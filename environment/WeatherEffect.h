#pragma once

#include "framework/core/HandleOf.h"
#include "metadata/wrappers/Wrapper.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// A precipitation effect of the level's weather: the manager fades it in and
// out through `strength`, which scales all it shows and plays.
class WeatherEffect : public GameObject {
public:
    ~WeatherEffect() override;

    // 0..100; the effects clamp and apply it.
    virtual void SetIntensity(float value);

    // Whole particles that may spawn this step out of `maximum` per lifetime;
    // the fraction left over carries to the next step.
    static int32_t Emission(int32_t maximum, float dt, float lifetime, float& carry);

    float strength = 0.0f;
    // The timetable entry it was made from; empty for forced rain.
    HandleOf<Metadata::WeatherEffectDesc> description;
};

} // namespace Game
