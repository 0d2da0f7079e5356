/*
 * Buffer contents live in data_, and GL sees them late: Lock hands out a pointer into that copy,
 * Unlock widens a single dirty range, and Sync uploads the range before a draw. Between two Syncs
 * orphan_ and overwrote_ gather what kind of locks took place, and they choose the way Sync
 * uploads.
 */
#include "platform/graphics/GlBuffer.h"

#include "platform/graphics/GlStateCache.h"
#include "platform/graphics/GraphicsTypes.h"

#include <algorithm>
#include <cstring>
#include <epoxy/gl.h>

namespace platform {

GlBuffer::GlBuffer(GlStateCache& gl, uint32_t target, uint32_t size) : target_(target), data_(size)
{
    glGenBuffers(1, &name_);
    Bind(gl);
    glBufferData(target_, size, data_.data(), GL_DYNAMIC_DRAW);
}

GlBuffer::~GlBuffer() = default;

void GlBuffer::Bind(GlStateCache& gl)
{
    target_ == GL_ELEMENT_ARRAY_BUFFER ? gl.BindElementBuffer(name_) : gl.BindArrayBuffer(name_);
}

void* GlBuffer::Lock(uint32_t offset, uint32_t size, uint32_t flags)
{
    if (size == 0 && offset < Size()) {
        size = Size() - offset;
    }
    // Testing the offset first keeps Size() - offset from wrapping, and no sum is formed that
    // could overflow. With 100 bytes, offset 40 and size 0 lock 60; offset 100 and size 0 give
    // null.
    if (locked_ || size == 0 || offset > Size() || size > Size() - offset) {
        return nullptr;
    }
    if (flags & LockFlags::Discard) {
        orphan_ = true;
        overwrote_ = false;
        dirtyBegin_ = dirtyEnd_ = 0;
    }
    locked_ = true;
    lockOffset_ = offset;
    lockSize_ = size;
    lockFlags_ = flags;
    return data_.data() + offset;
}

bool GlBuffer::Unlock()
{
    if (!locked_) {
        return false;
    }
    locked_ = false;
    if (lockFlags_ & LockFlags::ReadOnly) {
        return true;
    }
    // Equal ends mean an empty range. Otherwise the range grows to span both: locks of 0..16 and
    // 64..80 leave 0..80, gap included.
    if (dirtyBegin_ == dirtyEnd_) {
        dirtyBegin_ = lockOffset_;
        dirtyEnd_ = lockOffset_ + lockSize_;
    } else {
        dirtyBegin_ = std::min(dirtyBegin_, lockOffset_);
        dirtyEnd_ = std::max(dirtyEnd_, lockOffset_ + lockSize_);
    }
    if (!(lockFlags_ & (LockFlags::NoOverwrite | LockFlags::Discard)) && !orphan_) {
        overwrote_ = true;
    }
    return true;
}

void GlBuffer::Sync(GlStateCache& gl)
{
    Bind(gl);
    if (dirtyBegin_ == dirtyEnd_ && !orphan_) {
        return;
    }
    // A null source gives the buffer new storage, while draws already issued keep reading the old
    // one.
    if (orphan_) {
        glBufferData(target_, Size(), nullptr, GL_DYNAMIC_DRAW);
    }
    uint32_t length = dirtyEnd_ - dirtyBegin_;
    const uint8_t* source = data_.data() + dirtyBegin_;
    // glBufferSubData keeps its order with earlier draws. The unsynchronised map does not, so it
    // is left to ranges locked with NoOverwrite alone.
    if (orphan_ || overwrote_) {
        glBufferSubData(target_, dirtyBegin_, length, source);
    } else {
        void* target = glMapBufferRange(target_, dirtyBegin_, length,
                                        GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT |
                                            GL_MAP_INVALIDATE_RANGE_BIT);
        std::memcpy(target, source, length);
        glUnmapBuffer(target_);
    }
    dirtyBegin_ = dirtyEnd_ = 0;
    orphan_ = overwrote_ = false;
}

// The destructor makes no GL call, so the name is given back here; zeroing it makes a second call
// harmless.
void GlBuffer::Release(GlStateCache& gl)
{
    if (name_ != 0) {
        glDeleteBuffers(1, &name_);
        gl.ForgetBuffer(name_);
        name_ = 0;
    }
}

} // namespace platform
