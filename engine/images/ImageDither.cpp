#include "engine/images/ImageDither.h"

#include <algorithm>

namespace {

int FloorToMultiple(int value, int step)
{
    return (value >= 0 ? value / step : -((-value + step - 1) / step)) * step;
}

// One byte: the running error first decays by one toward 0, then the value
// plus error is rounded to the channel's level and the difference carried.
uint8_t DitherByte(int value, int bits, int& error)
{
    error += error > 0 ? -1 : (error < 0 ? 1 : 0);
    const int step = 1 << (8 - std::clamp(bits, 0, 8));
    const int level = FloorToMultiple(value + error + step / 2, step);
    if (level > 255) {
        error += value - 255;
        return static_cast<uint8_t>(256 - step);
    }
    if (level < 0) {
        error += value;
        return 0;
    }
    error += value - level;
    return static_cast<uint8_t>(level);
}

} // namespace

void DitherPixels(const ImageView& view, int bits0, int bits1, int bits2)
{
    if ((bits0 >= 8 && bits1 >= 8 && bits2 >= 8) || !view.pixels || view.bytesPerPixel < 3) {
        return;
    }
    const int bits[3] = {bits0, bits1, bits2};
    // One error per byte position, carried through the whole image in
    // storage order, serpentine: even rows right to left, odd rows left to
    // right.
    int error[3] = {};
    for (int row = 0; row < view.height; ++row) {
        uint8_t* line = view.pixels + row * view.pitch;
        for (int i = 0; i < view.width; ++i) {
            const int column = row % 2 == 0 ? view.width - 1 - i : i;
            uint8_t* pixel = line + static_cast<ptrdiff_t>(column) * view.bytesPerPixel;
            for (int k = 0; k < 3; ++k) {
                pixel[k] = DitherByte(pixel[k], bits[k], error[k]);
            }
        }
    }
}
