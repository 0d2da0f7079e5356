#include "engine/images/PngSizeProbe.h"

#include <climits>

// A private copy: other layers compile their own.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// The library's PNG header reader leaves a field unset on paths where it is
// never read; GCC's optimiser cannot see that (Clang has no such warning).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

bool ProbePngSize(const uint8_t* data, size_t size, int& width, int& height)
{
    if (!data || size == 0 || size > INT_MAX) {
        return false;
    }
    int w = 0, h = 0, components = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &components)) {
        return false;
    }
    width = w;
    height = h;
    return true;
}
