/*
 * Feeds the raw input to the shared image decoder as fuzz.png.
 */
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/targets/ImageWalk.h"

KELVORS_FUZZ_TARGET(png)
{
    DecodeNamed("fuzz.png", data, size);
}
