/*
 * Moves a texture's pixels between memory and GL. A lockable texture starts zeroed and wholly
 * dirty; LockRect hands out a pointer into the pixels, UnlockRect adds the rectangle to dirty_,
 * and UploadPending sends that area and drops the memory unless a lock is open. A later LockRect
 * fetches the pixels again through ReadBack. Render targets get GL storage at once and refuse
 * locks.
 */
#include "platform/graphics/Texture.h"

#include "platform/graphics/GlStateCache.h"
#include "platform/graphics/Surface.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <new>

namespace platform {
namespace {

bool IsEmpty(const Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

// Gives the bounding box, so pixels between the two are included: {0,0,4,4} and {8,8,12,12} give
// {0,0,12,12}. Only `a` may be empty, since LockRect refuses empty areas.
Rect Union(const Rect& a, const Rect& b)
{
    if (IsEmpty(a)) {
        return b;
    }
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

} // namespace

Texture::Texture(ResourceKey, GraphicsDevice& device, uint32_t width, uint32_t height,
                 uint32_t usage, const PixelFormat& format, Pool pool)
    : DeviceResource(device, pool), width_(width), height_(height), usage_(usage), format_(format)
{
    if (!IsRenderTarget()) {
        if (!pixels_.Allocate(size_t{Pitch()} * height_)) {
            throw std::bad_alloc();
        }
        // Marking everything dirty makes the first upload happen even if nothing is ever locked.
        dirty_ = Rect{0, 0, static_cast<int32_t>(width_), static_cast<int32_t>(height_)};
    }
    glGenTextures(1, &name_);
    Gl()->ActivateTexture(GlStateCache::kUploadUnit, name_);
    // With the top level limited to 0, GL counts the single level as a complete texture even under
    // a mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (!format_.hasAlpha) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    }
    // A texture with pixels here gets its storage with its first upload,
    // which covers it whole: storage made empty first would be cleared by the
    // driver only to be written over.
    if (IsRenderTarget()) {
        AllocateStorage(nullptr);
    }
}

void Texture::AllocateStorage(const uint8_t* pixels)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width_),
                 static_cast<GLsizei>(height_), 0, format_.glFormat, format_.glType, pixels);
    allocated_ = true;
}

Texture::~Texture()
{
    Detach();
}

bool Texture::LockRect(uint32_t level, LockedRect& locked, const Rect* rect, uint32_t flags)
{
    Rect area = rect != nullptr
                    ? *rect
                    : Rect{0, 0, static_cast<int32_t>(width_), static_cast<int32_t>(height_)};
    bool inside = area.left >= 0 && area.top >= 0 && area.right <= int32_t(width_) &&
                  area.bottom <= int32_t(height_) && !IsEmpty(area);
    // ReadBack stands last so that only an otherwise valid request pays for it, and only when the
    // pixels were dropped.
    if (level != 0 || locked_ || IsRenderTarget() || !inside || (!pixels_ && !ReadBack())) {
        return false;
    }
    locked_ = true;
    lockRect_ = area;
    lockFlags_ = flags;
    locked.pitch = static_cast<int32_t>(Pitch());
    // With width 64 and 4 bytes per pixel the pitch is 256, so left 3, top 2 starts at byte 524.
    locked.bits =
        pixels_.Get() + size_t(area.top) * Pitch() + size_t(area.left) * format_.bytesPerPixel;
    return true;
}

bool Texture::UnlockRect(uint32_t level)
{
    if (level != 0 || !locked_) {
        return false;
    }
    locked_ = false;
    if (!(lockFlags_ & LockFlags::ReadOnly)) {
        dirty_ = Union(dirty_, lockRect_);
    }
    return true;
}

std::shared_ptr<Surface> Texture::GetSurfaceLevel(uint32_t level)
{
    if (level != 0 || Gl() == nullptr) {
        return nullptr;
    }
    std::shared_ptr<Surface> surface = surface_.lock();
    if (!surface) {
        surface = std::make_shared<Surface>(ResourceKey{}, *Device(), shared_from_this());
        // Only a weak pointer is kept: the surface owns this texture, and a strong one would make
        // a cycle that frees neither.
        surface_ = surface;
    }
    return surface;
}

void Texture::UploadPending(GlStateCache& gl)
{
    if (!IsEmpty(dirty_)) {
        gl.ActivateTexture(GlStateCache::kUploadUnit, name_);
        // The row length lets GL skip the rest of each row when the dirty area is narrower than
        // the texture.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(width_));
        if (!allocated_) {
            AllocateStorage(pixels_.Get());
        } else {
            const uint8_t* first = pixels_.Get() + size_t(dirty_.top) * Pitch() +
                                   size_t(dirty_.left) * format_.bytesPerPixel;
            glTexSubImage2D(GL_TEXTURE_2D, 0, dirty_.left, dirty_.top, dirty_.right - dirty_.left,
                            dirty_.bottom - dirty_.top, format_.glFormat, format_.glType, first);
        }
        dirty_ = Rect{};
    }
    // An open lock still points into these pages. Unlocking after a write marks the area dirty
    // again for the next upload.
    if (!locked_) {
        pixels_.Reset();
    }
}

bool Texture::ReadBack()
{
    GlStateCache* gl = Gl();
    if (gl == nullptr || !pixels_.Allocate(size_t{Pitch()} * height_)) {
        return false;
    }
    gl->ActivateTexture(GlStateCache::kUploadUnit, name_);
    glGetTexImage(GL_TEXTURE_2D, 0, format_.glFormat, format_.glType, pixels_.Get());
    return true;
}

void Texture::ReleaseGl(GlStateCache& gl)
{
    glDeleteTextures(1, &name_);
    gl.ForgetTexture(name_);
    name_ = 0;
}

} // namespace platform
