#include "engine/sound/SoundLevels.h"

#include <algorithm>
#include <cmath>

namespace {

// A level that is not a number counts as silence.
int32_t Curve(double level)
{
    double clamped = level > 0 ? std::min(level, 255.0) : 0.0;
    double curve = 10000 * std::log10(1 + 9 * std::log2(clamped + 1) / 8);
    return static_cast<int32_t>(std::nearbyint(curve)) - 10000;
}

} // namespace

int32_t sndVolumeToAttenuation(float volume, float minVolume, float maxVolume, float groupVolume)
{
    float level = ((maxVolume - minVolume) * volume + minVolume) * groupVolume * 255.0f;
    return Curve(std::nearbyint(level));
}

// A pan that is not a number plays centred.
int32_t sndPanToBalance(float pan)
{
    if (std::isnan(pan)) {
        return 0;
    }
    float p = std::clamp(pan, -1.0f, 1.0f);
    int32_t m = Curve(std::nearbyint((1.0f - std::fabs(p)) * 255.0f));
    int sign = p > 0 ? 1 : p < 0 ? -1 : 0;
    return -sign * m;
}
