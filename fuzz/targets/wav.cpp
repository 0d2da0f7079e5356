/*
 * Feeds the raw input to the shared sound reader as fuzz.wav.
 */
#include "fuzz/targets/SoundWalk.h"

KELVORS_FUZZ_TARGET(wav)
{
    ReadSound("fuzz.wav", data, size);
}
