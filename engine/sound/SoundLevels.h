#pragma once

#include <cstdint>

// The loudness curves of the sound system, in hundredths of a decibel.

// Pan of the buffer for a pan of -1 (left) to 1 (right): +-10000 at the ends,
// 0 in the centre. Values outside the range are taken at the nearest end.
int32_t sndPanToBalance(float pan);

// Attenuation for a sound volume within its voice's range, scaled by the
// volume of its group: 0 at full level, -10000 at none. Levels beyond either
// end are taken at that end.
int32_t sndVolumeToAttenuation(float volume, float minVolume, float maxVolume, float groupVolume);
