/*
 * Holds the size of an image's bit mask and fills the bits from a file. The constructor only
 * records the sizes; Load allocates the bits and copies in as much of the file as fits.
 */
#include "framework/anim/C_MaskDesc.h"

#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// A frame count from a damaged file must not ask for gigabytes.
constexpr int64_t kMaxMaskBytes = int64_t(64) << 20;

} // namespace

C_MaskDesc::C_MaskDesc(std::string path, int width, int height, int frameCount)
    : path(std::move(path)), width(width), height(height),
      totalHeight(int(std::clamp(int64_t(height) * frameCount, int64_t(0), int64_t(INT32_MAX)))),
      frameCount(frameCount)
{
}

void C_MaskDesc::Load()
{
    // The extra byte covers the remainder of the division: 10 x 10 pixels are 100 bits, and 100 /
    // 8 + 1 gives 13 bytes.
    const int64_t bytes = int64_t(totalHeight) * std::max(width, 0) / 8 + 1;
    if (bytes > kMaxMaskBytes) {
        LogPrintf("Animation mask %s: %lld bytes asked for, no mask", path.c_str(),
                  static_cast<long long>(bytes));
        // Leaves the bits as they were, empty on a first load.
        return;
    }
    bits.assign(size_t(bytes), 0);
    void* buffer = nullptr;
    const int size = FileLoad(path.c_str(), &buffer);
    const size_t copied = std::min(bits.size(), size_t(std::max(size, 0)));
    if (buffer != nullptr) {
        std::memcpy(bits.data(), buffer, copied);
        EngineFree(buffer);
    }
    if (copied < bits.size()) {
        LogPrintf("Animation mask %s: %zu of %zu bytes, the rest reads as clear", path.c_str(),
                  copied, bits.size());
    }
}
