#pragma once

#include <cstdint>

// The largest pixel store a decoder allocates: a header may claim any size,
// and a picture beyond this is refused rather than allocated.
inline constexpr uint64_t kMaxImageBytes = uint64_t{1} << 30;

inline bool IsAcceptedImageSize(int64_t width, int64_t height, int bytesPerPixel)
{
    return width > 0 && height > 0 && bytesPerPixel > 0 &&
           uint64_t(width) * uint64_t(height) * uint64_t(bytesPerPixel) <= kMaxImageBytes;
}
