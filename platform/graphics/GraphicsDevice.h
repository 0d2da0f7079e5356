#pragma once

#include "platform/graphics/DeviceStates.h"
#include "platform/graphics/FixedFunctionProgram.h"
#include "platform/graphics/GlStateCache.h"
#include "platform/graphics/GraphicsTypes.h"
#include "platform/graphics/IndexBuffer.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/Texture.h"
#include "platform/graphics/VertexBuffer.h"
#include "platform/graphics/VertexLayout.h"

#include <SDL.h>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// The drawing device, over an OpenGL 3.3 core context on the caller's window.
// The back buffer is a framebuffer of its own size; Present stretches it into
// the window. Pixel centres follow GL, so a projection needs no half-pixel
// shift. Operations that cannot apply return false (or null) and change
// nothing. Main thread only, one device at a time.
class GraphicsDevice {
public:
    // The window must have been made with SDL_WINDOW_OPENGL. Null when the
    // window cannot carry a GL 3.3 core context or the parameters are not
    // supported (a back buffer of zero size, of a format other than
    // X8R8G8B8 or A8R8G8B8, or an automatic depth buffer other than D16).
    static std::unique_ptr<GraphicsDevice> Create(SDL_Window* window,
                                                  const PresentParameters& parameters);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    DeviceState TestCooperativeLevel();
    // Fails while a default-pool resource other than the device's own is
    // alive. Success restores the states a new device has, makes a new back
    // buffer and ends a loss.
    bool Reset(const PresentParameters& parameters);
    bool BeginScene();
    bool EndScene();
    // False while the device is lost.
    bool Present();
    const PresentParameters& GetPresentParameters() const { return parameters_; }

    // Textures have one level. Render-target textures are A8R8G8B8 in the
    // default pool.
    std::shared_ptr<Texture> CreateTexture(uint32_t width, uint32_t height, uint32_t levels,
                                           uint32_t usage, Format format, Pool pool);
    std::shared_ptr<Surface> CreateDepthStencilSurface(uint32_t width, uint32_t height,
                                                       Format format);
    std::shared_ptr<VertexBuffer> CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf,
                                                     Pool pool);
    std::shared_ptr<IndexBuffer> CreateIndexBuffer(uint32_t length, uint32_t usage, Format format,
                                                   Pool pool);

    std::shared_ptr<Surface> GetRenderTarget(uint32_t index) const;
    std::shared_ptr<Surface> GetDepthStencilSurface() const;
    // Also sets the viewport to the whole target.
    bool SetRenderTarget(uint32_t index, Surface* surface);
    bool SetDepthStencilSurface(Surface* surface);

    bool SetRenderState(RenderState state, uint32_t value);
    bool SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value);
    bool SetSamplerState(uint32_t sampler, SamplerState state, uint32_t value);
    // A stage without a texture samples opaque white.
    bool SetTexture(uint32_t stage, Texture* texture);
    bool SetTransform(TransformState state, const Matrix& matrix);
    // The viewport must lie inside the render target.
    bool SetViewport(const Viewport& viewport);
    const Viewport& GetViewport() const { return viewport_; }
    bool SetFVF(uint32_t fvf);
    bool SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t offset, uint32_t stride);
    bool SetIndices(IndexBuffer* buffer);

    // Rect null clears the viewport, else the part of it inside rect; the
    // colour write mask does not apply. Clearing depth needs a depth surface
    // and leaves it as it is, as no draw reads depth; there is no stencil.
    bool Clear(const Rect* rect, uint32_t flags, uint32_t color, float z, uint32_t stencil);
    // Inside a scene only; while lost they draw nothing and report success.
    bool DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount);
    bool DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertex, uint32_t minIndex,
                              uint32_t vertexCount, uint32_t startIndex, uint32_t primitiveCount);

    // The back buffer as it stands, for screenshots and tests.
    PixelImage ReadBackBuffer();
    // A colour surface (the back buffer or a render target) as it stands,
    // rows in GL's order; empty for a depth surface.
    PixelImage ReadSurface(Surface& surface);
    // Test hook: the device reports Lost for `lostChecks` calls of
    // TestCooperativeLevel, then NotReset until it is reset.
    void ForceDeviceLoss(uint32_t lostChecks = 0);
    // GL draw calls and GL state calls made since creation.
    uint64_t DrawCallCount() const { return drawCalls_; }
    uint64_t GlStateCallCount() const { return gl_.Calls(); }

private:
    friend class DeviceResource;

    GraphicsDevice(SDL_Window* window, SDL_GLContext context, const PresentParameters& parameters);
    bool Initialise();
    void MakeBackBuffer();
    void RestoreDefaults();
    uint32_t ExternalDefaultPoolResources() const;
    void Register(DeviceResource* resource);
    void Unregister(DeviceResource* resource);

    bool CanDraw(uint32_t vertexCount, uint32_t firstVertex) const;
    void PrepareDraw(uint32_t firstVertex, uint32_t vertexCount);
    void BindStageTextures();
    void BindTarget();

    SDL_Window* window_;
    SDL_GLContext context_;
    PresentParameters parameters_;
    uint32_t maxTextureSize_ = 0;
    GlStateCache gl_;
    FixedFunctionProgram program_;
    DeviceStates states_;
    uint32_t whiteTexture_ = 0;
    std::vector<DeviceResource*> resources_;
    std::shared_ptr<Surface> backBuffer_;
    std::shared_ptr<Surface> backDepth_;
    Surface* renderTarget_ = nullptr;
    Surface* depthStencil_ = nullptr;
    std::array<Texture*, kStageCount> textures_{};
    Viewport viewport_;
    std::optional<VertexLayout> layout_;
    VertexBuffer* stream_ = nullptr;
    uint32_t streamOffset_ = 0;
    uint32_t streamStride_ = 0;
    IndexBuffer* indices_ = nullptr;
    bool inScene_ = false;
    bool lost_ = false;
    uint32_t lostChecks_ = 0;
    uint64_t drawCalls_ = 0;
};

} // namespace platform
