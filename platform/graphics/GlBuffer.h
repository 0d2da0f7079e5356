#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class GlStateCache;

// A GL buffer behind a copy in memory that locks hand out. Writes reach GL
// only when a draw needs the buffer, so many small locks cost one upload.
// A discard gives the GL buffer fresh storage; ranges written under
// no-overwrite are uploaded without waiting for draws still in flight.
class GlBuffer {
public:
    GlBuffer(GlStateCache& gl, uint32_t target, uint32_t size);
    ~GlBuffer();
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;

    // Size 0 locks from the offset to the end; null when out of range or locked.
    void* Lock(uint32_t offset, uint32_t size, uint32_t flags);
    bool Unlock();

    // Sends what was written since the last draw; binds the buffer.
    void Sync(GlStateCache& gl);
    void Release(GlStateCache& gl);

    uint32_t Size() const { return static_cast<uint32_t>(data_.size()); }
    // The copy in memory, as the locks left it.
    const uint8_t* Data() const { return data_.data(); }
    uint32_t Name() const { return name_; }

private:
    void Bind(GlStateCache& gl);

    uint32_t target_;
    uint32_t name_ = 0;
    std::vector<uint8_t> data_;
    bool locked_ = false;
    uint32_t lockOffset_ = 0;
    uint32_t lockSize_ = 0;
    uint32_t lockFlags_ = 0;
    uint32_t dirtyBegin_ = 0;
    uint32_t dirtyEnd_ = 0;
    bool orphan_ = false;    // a discard since the last upload
    bool overwrote_ = false; // a plain lock wrote where a draw may still read
};

} // namespace platform
