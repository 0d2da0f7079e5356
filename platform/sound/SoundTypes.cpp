/*
 * Decides whether a format can be played, which includes that blockAlign agrees with the channels
 * and sample bits: 16-bit stereo needs 4.
 */
#include "platform/sound/SoundTypes.h"

namespace platform {

bool IsPlayableFormat(const WaveFormat& format)
{
    bool channelsOk = format.channels == 1 || format.channels == 2;
    bool bitsOk = format.bitsPerSample == 8 || format.bitsPerSample == 16;
    return format.formatTag == kWaveFormatPcm && channelsOk && bitsOk &&
           format.blockAlign == format.channels * format.bitsPerSample / 8 &&
           format.samplesPerSec >= kSoundFrequencyMin && format.samplesPerSec <= kSoundFrequencyMax;
}

} // namespace platform
