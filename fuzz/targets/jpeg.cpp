/*
 * Decodes the input with the decoder picked for a .jpg name.
 */
#include "fuzz/support/FuzzTarget.h"
#include "fuzz/targets/ImageWalk.h"

KELVORS_FUZZ_TARGET(jpeg)
{
    DecodeNamed("fuzz.jpg", data, size);
}
