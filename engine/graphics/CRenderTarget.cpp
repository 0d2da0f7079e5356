/*
 * Creates and drops the device objects behind an off-screen target: a colour texture, that
 * texture's top surface and a matching depth surface. Load builds all three, clears them and wraps
 * each in an engine texture object on which the target holds a reference; Unload gives those
 * references back. GetTexture loads on demand, and Destroy unloads before it deletes.
 */
#include "engine/graphics/CRenderTarget.h"

#include "engine/graphics/CBitmapTexture.h"
#include "engine/graphics/CSurfaceTexture.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/RenderTargets.h"
#include "engine/graphics/Textures.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Texture.h"

using namespace platform;

namespace {

// Nulls the pointer after releasing it, so a second Unload does nothing.
template <typename T> void Drop(T*& object)
{
    if (object != nullptr) {
        object->Release();
        object = nullptr;
    }
}

// A new texture holds whatever the memory held: it starts transparent black.
void ClearNewTarget(GraphicsDevice& device, Surface* colour, Surface* depth)
{
    const std::shared_ptr<Surface> previousColour = device.GetRenderTarget(0);
    const std::shared_ptr<Surface> previousDepth = device.GetDepthStencilSurface();
    const Viewport viewport = device.GetViewport();
    device.SetRenderTarget(0, colour);
    device.SetDepthStencilSurface(depth);
    device.Clear(nullptr, ClearFlags::Target | ClearFlags::ZBuffer, 0, 1.0f, 0);
    device.SetRenderTarget(0, previousColour.get());
    device.SetDepthStencilSurface(previousDepth.get());
    // The viewport goes back last because in Direct3D setting a render target resets the viewport
    // to the whole surface.
    device.SetViewport(viewport);
}

} // namespace

CRenderTarget::CRenderTarget(int width, int height)
{
    this->width = width;
    this->height = height;
}

CRenderTarget::~CRenderTarget()
{
    grForgetRenderTarget(this);
}

bool CRenderTarget::Load()
{
    GraphicsDevice* device = gGraphics.device.get();
    if (device == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    auto texture = device->CreateTexture(uint32_t(width), uint32_t(height), 1, Usage::RenderTarget,
                                         Format::A8R8G8B8, Pool::Default);
    auto colour = texture ? texture->GetSurfaceLevel(0) : nullptr;
    auto depth = device->CreateDepthStencilSurface(uint32_t(width), uint32_t(height), Format::D16);
    // Checked before any member is assigned: on failure the local shared pointers free what was
    // created and the members stay as they were.
    if (!texture || !colour || !depth) {
        return false;
    }
    ClearNewTarget(*device, colour.get(), depth.get());
    texture_ = grCreateBitmapTexture(width, height);
    texture_->SetD3DTexture(std::move(texture));
    colour_ = grCreateSurfaceTexture(width, height);
    colour_->SetD3DSurface(std::move(colour));
    depth_ = grCreateSurfaceTexture(width, height);
    depth_->SetD3DSurface(std::move(depth));
    // One reference for each of the three members, matched by the Release in Drop.
    for (CBaseTexture* object :
         {static_cast<CBaseTexture*>(texture_), static_cast<CBaseTexture*>(colour_),
          static_cast<CBaseTexture*>(depth_)}) {
        object->AddRef();
    }
    return true;
}

void CRenderTarget::Unload()
{
    Drop(texture_);
    Drop(colour_);
    Drop(depth_);
}

CBaseTexture* CRenderTarget::GetTexture()
{
    EnsureLoaded();
    return texture_;
}

void CRenderTarget::Destroy()
{
    // Must come before the delete, since the destructor only makes the graphics code forget the
    // target and does not drop the three objects.
    UnloadIfLoaded();
    delete this;
}
