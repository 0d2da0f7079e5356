/*
 * Presents a texture level, a back-buffer renderbuffer or a bare depth description as one surface
 * type. Locks pass through to the texture. Binding for drawing or reading makes a framebuffer on
 * first use and shares it between both. ReleaseGl deletes the names made here and leaves the
 * texture's name to the texture.
 */
#include "platform/graphics/Surface.h"

#include "platform/graphics/GlStateCache.h"
#include "platform/graphics/Texture.h"

#include <epoxy/gl.h>

namespace platform {
namespace {

// Without alpha in the target, destination alpha reads as opaque.
uint32_t RenderbufferFormat(Format format)
{
    return format == Format::A8R8G8B8 ? GL_RGBA8 : GL_RGB8;
}

} // namespace

// The base and the size fields read `texture` before texture_ moves from it, which relies on
// texture_ being declared after them.
Surface::Surface(ResourceKey, GraphicsDevice& device, std::shared_ptr<Texture> texture)
    : DeviceResource(device, texture->GetPool()), kind_(Kind::TextureLevel),
      width_(texture->Width()), height_(texture->Height()), format_(texture->GetFormat()),
      texture_(std::move(texture))
{
}

Surface::Surface(ResourceKey, GraphicsDevice& device, Kind kind, uint32_t width, uint32_t height,
                 Format format)
    : DeviceResource(device, Pool::Default), kind_(kind), width_(width), height_(height),
      format_(format)
{
    // Draws never test or write depth, so a depth surface needs no storage:
    // a software renderer would hold a full buffer that nothing reads.
    if (kind == Kind::DepthStencil) {
        return;
    }
    glGenRenderbuffers(1, &renderbuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, RenderbufferFormat(format), static_cast<GLsizei>(width),
                          static_cast<GLsizei>(height));
}

Surface::~Surface()
{
    Detach();
}

bool Surface::LockRect(LockedRect& locked, const Rect* rect, uint32_t flags)
{
    // The kind is tested first because texture_ is null for the other kinds.
    return kind_ == Kind::TextureLevel && texture_->LockRect(0, locked, rect, flags);
}

bool Surface::UnlockRect()
{
    return kind_ == Kind::TextureLevel && texture_->UnlockRect(0);
}

bool Surface::IsRenderTarget() const
{
    return kind_ == Kind::BackBuffer || (kind_ == Kind::TextureLevel && texture_->IsRenderTarget());
}

void Surface::MakeFramebuffer(GlStateCache& gl)
{
    glGenFramebuffers(1, &framebuffer_);
    // The attachment calls below act on whatever is bound for drawing, so the new framebuffer must
    // be bound first.
    gl.BindDrawFramebuffer(framebuffer_);
    if (kind_ == Kind::BackBuffer) {
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  renderbuffer_);
    } else {
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               texture_->name_, 0);
    }
}

void Surface::BindAsTarget(GlStateCache& gl)
{
    if (framebuffer_ == 0) {
        MakeFramebuffer(gl);
    }
    gl.BindDrawFramebuffer(framebuffer_);
}

void Surface::BindForReading(GlStateCache& gl)
{
    // A first read leaves the framebuffer bound for drawing as well, so a caller that draws
    // elsewhere binds its target after this.
    if (framebuffer_ == 0) {
        MakeFramebuffer(gl);
    }
    gl.BindReadFramebuffer(framebuffer_);
}

void Surface::ReleaseGl(GlStateCache& gl)
{
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        // The cache needs the old number, so it is zeroed only afterwards; GL may give the same
        // number to a later framebuffer.
        gl.ForgetFramebuffer(framebuffer_);
        framebuffer_ = 0;
    }
    if (renderbuffer_ != 0) {
        glDeleteRenderbuffers(1, &renderbuffer_);
        renderbuffer_ = 0;
    }
}

} // namespace platform
