#pragma once

#include "engine/images/ImageView.h"

// Error-diffusion dither of a 24 or 32-bit store in place, preparing it for a
// texture with fewer bits per channel: bytes 0, 1 and 2 of each pixel keep
// 8 bits with their low (8 - bits) bits 0, so that a later truncating
// conversion yields the dithered values. Alpha bytes are untouched.
void DitherPixels(const ImageView& view, int bits0, int bits1, int bits2);
