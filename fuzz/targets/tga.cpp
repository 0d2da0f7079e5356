/*
 * Feeds the raw input to the shared image decoder as fuzz.tga.
 */
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/targets/ImageWalk.h"

KELVORS_FUZZ_TARGET(tga)
{
    DecodeNamed("fuzz.tga", data, size);
}
