#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Zeroed bytes in pages of their own: fresh zero pages that are only touched
// where pictures are written, and that go back to the system the moment the
// bytes are dropped, where a freed block of the heap would stay with the
// process.
class PixelPages {
public:
    PixelPages() = default;
    ~PixelPages() { Reset(); }
    PixelPages(const PixelPages&) = delete;
    PixelPages& operator=(const PixelPages&) = delete;

    // False when the system has no memory for them; the old bytes are gone.
    bool Allocate(size_t bytes);
    void Reset();
    uint8_t* Get() const { return bytes_; }
    explicit operator bool() const { return bytes_ != nullptr; }

private:
    uint8_t* bytes_ = nullptr;
    size_t size_ = 0;
};

} // namespace platform
