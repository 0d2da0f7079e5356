#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/graphics/TextureFormat.h"

// A decoded pixel store as the conversions see it.
struct ImageView {
    uint8_t* pixels = nullptr;
    ptrdiff_t pitch = 0;
    int bytesPerPixel = 0;
    int width = 0;
    int height = 0;
    // Storage row 0 is the picture's bottom row.
    bool bottomUp = false;
    // 24 and 32-bit pixels hold blue, green, red (and alpha) in byte order.
    bool blueFirst = false;
    // 8-bit images: 256 entries of blue, green, red.
    const uint8_t* palette = nullptr;
};

// A source rectangle with the top row at y = 0; a negative width walks each
// row from its last pixel to its first, a negative height the rows from the
// last to the first.
struct ImageRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where a conversion writes: locked texture memory in a texture format's
// layout. The scaled conversions take the destination size from width and
// height (below 0: the source's size).
struct ImageTarget {
    void* base = nullptr;
    int pitch = 0;
    TextureFormatInfo format;
    int x = 0;
    int y = 0;
    int width = -1;
    int height = -1;
};
