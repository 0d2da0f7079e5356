/*
 * Supplies what weather effects share: release of the description, an intensity setter that does
 * nothing by default, and particle emission by whole numbers.
 */
#include "environment/WeatherEffect.h"

namespace Game {

WeatherEffect::~WeatherEffect()
{
    description.Release();
}

void WeatherEffect::SetIntensity(float) {}

int32_t WeatherEffect::Emission(int32_t maximum, float dt, float lifetime, float& carry)
{
    // With 100 particles per 25 seconds and dt 0.1, each step adds 0.4: none, none, then one with
    // 0.2 carried.
    const float wanted = static_cast<float>(maximum) * dt / lifetime + carry;
    const auto whole = static_cast<int32_t>(wanted);
    carry = wanted - static_cast<float>(whole);
    return whole;
}

} // namespace Game
