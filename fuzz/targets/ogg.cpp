/*
 * Feeds the raw input to the shared sound reader as fuzz.ogg.
 */
#include "fuzz/targets/SoundWalk.h"

KELVORS_FUZZ_TARGET(ogg)
{
    ReadSound("fuzz.ogg", data, size);
}
