/*
 * Maps private anonymous pages for pixel bytes and unmaps them on reset. Allocating drops the old
 * mapping first, so an object owns at most one.
 */
#include "platform/graphics/PixelPages.h"

#include <sys/mman.h>

namespace platform {

bool PixelPages::Allocate(size_t bytes)
{
    Reset();
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
        return false;
    }
    bytes_ = static_cast<uint8_t*>(pages);
    size_ = bytes;
    return true;
}

void PixelPages::Reset()
{
    if (bytes_ != nullptr) {
        munmap(bytes_, size_);
    }
    bytes_ = nullptr;
    size_ = 0;
}

} // namespace platform
