/*
 * Runs a fixed-function style drawing interface on OpenGL. The binding setters check and record
 * what the next draw uses; a draw call validates that record with CanDraw, then PrepareDraw passes
 * it to GL through the state cache. Colour goes to the current render target, and Present copies
 * the back buffer to the window. Bound resources are held as raw pointers, which Unregister
 * clears, while resources_ lets the device detach whatever outlives it. Create must finish
 * Initialise before the device is usable, and draws need BeginScene first.
 */
#include "platform/graphics/GraphicsDevice.h"

#include "platform/graphics/GlContext.h"
#include "platform/graphics/PixelFormats.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace platform {
namespace {

// A primitive count n takes n × perPrimitive + extra vertices.
struct PrimitiveInfo {
    GLenum mode;
    uint32_t perPrimitive;
    uint32_t extra;

    // A triangle strip of 4 primitives takes 4 × 1 + 2 = 6 vertices, a triangle list of 4 takes 4
    // × 3 + 0 = 12.
    uint32_t Vertices(uint32_t count) const { return count * perPrimitive + extra; }
};

const PrimitiveInfo* FindPrimitive(PrimitiveType type)
{
    // The order follows PrimitiveType, whose values start at 1: TriangleList is 4 and so finds
    // entry 3. Adding or moving a type means changing both.
    static constexpr PrimitiveInfo kPrimitives[] = {
        {GL_POINTS, 1, 0},    {GL_LINES, 2, 0},          {GL_LINE_STRIP, 1, 1},
        {GL_TRIANGLES, 3, 0}, {GL_TRIANGLE_STRIP, 1, 2}, {GL_TRIANGLE_FAN, 1, 2}};
    // A type of 0 wraps to the largest uint32_t here, so the one bound check below rejects values
    // under and over the range.
    uint32_t index = static_cast<uint32_t>(type) - 1;
    return index < std::size(kPrimitives) ? &kPrimitives[index] : nullptr;
}

bool IsSupported(const PresentParameters& parameters)
{
    bool depthOk =
        !parameters.enableAutoDepthStencil || parameters.autoDepthStencilFormat == Format::D16;
    return parameters.backBufferWidth > 0 && parameters.backBufferHeight > 0 &&
           IsBackBufferFormat(parameters.backBufferFormat) && depthOk;
}

// Takes one 8-bit channel of a packed colour to 0..1: for 0x80FF4000, shift 16 gives 0xFF and so
// 1.0, shift 24 gives 0x80 = 128 and so about 0.502.
float Channel(uint32_t color, int shift)
{
    return static_cast<float>((color >> shift) & 0xFF) / 255.0f;
}

} // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(SDL_Window* window,
                                                       const PresentParameters& parameters)
{
    if (window == nullptr || !IsSupported(parameters)) {
        return nullptr;
    }
    SDL_GLContext context = CreateCoreContext(window);
    if (context == nullptr) {
        return nullptr;
    }
    KeepGlDriverLoaded();
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice(window, context, parameters));
    // On failure the unique_ptr destroys the half-made device, so the destructor must cope with a
    // missing back buffer and a texture name of 0, which glDeleteTextures ignores.
    if (!device->Initialise()) {
        return nullptr;
    }
    return device;
}

GraphicsDevice::GraphicsDevice(SDL_Window* window, SDL_GLContext context,
                               const PresentParameters& parameters)
    : window_(window), context_(context), parameters_(parameters)
{
}

GraphicsDevice::~GraphicsDevice()
{
    // The deletions below act on the current context, and another one may have been made current
    // since the last call.
    SDL_GL_MakeCurrent(window_, context_);
    backBuffer_.reset();
    backDepth_.reset();
    // Resources the caller still holds outlive the device, so they are told to let go of it while
    // the context still exists. The loop walks a copy, which stays valid should resources_ change
    // during Detach.
    for (DeviceResource* resource : std::vector<DeviceResource*>(resources_)) {
        resource->Detach();
    }
    program_.Destroy();
    glDeleteTextures(1, &whiteTexture_);
    gl_.Destroy();
    ReleaseCoreContext(context_);
}

bool GraphicsDevice::Initialise()
{
    // The state cache comes first because the texture binding below goes through it.
    gl_.Create();
    if (!program_.Create()) {
        return false;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    maxTextureSize_ = static_cast<uint32_t>(maxSize);
    const uint32_t white = 0xFFFFFFFF;
    glGenTextures(1, &whiteTexture_);
    gl_.ActivateTexture(GlStateCache::kUploadUnit, whiteTexture_);
    // The texture has one level, while GL's default minifying filter expects a full mipmap chain;
    // without this limit the texture could count as incomplete and sample black instead of white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    // RestoreDefaults reads the back buffer's size, so the buffer has to exist by then.
    MakeBackBuffer();
    RestoreDefaults();
    return true;
}

void GraphicsDevice::MakeBackBuffer()
{
    const PresentParameters& p = parameters_;
    // Shared with Reset, where the assignment drops the device's reference to the old buffer once
    // the new one is made. The raw target pointers are set afresh by RestoreDefaults, which must
    // follow.
    backBuffer_ =
        std::make_shared<Surface>(ResourceKey{}, *this, Surface::Kind::BackBuffer,
                                  p.backBufferWidth, p.backBufferHeight, p.backBufferFormat);
    backDepth_.reset();
    if (p.enableAutoDepthStencil) {
        backDepth_ = std::make_shared<Surface>(ResourceKey{}, *this, Surface::Kind::DepthStencil,
                                               p.backBufferWidth, p.backBufferHeight, Format::D16);
    }
    // Immediate turns waiting for the refresh off; every other interval value waits for one
    // refresh.
    SDL_GL_SetSwapInterval(p.presentationInterval == PresentInterval::Immediate ? 0 : 1);
}

// Puts bindings, viewport and states back to those of a new device. Reset uses it too, so a scene
// that was open ends here and needs a new BeginScene.
void GraphicsDevice::RestoreDefaults()
{
    states_.SetDefaults();
    textures_.fill(nullptr);
    layout_.reset();
    stream_ = nullptr;
    streamOffset_ = streamStride_ = 0;
    indices_ = nullptr;
    renderTarget_ = backBuffer_.get();
    depthStencil_ = backDepth_.get();
    viewport_ = Viewport{0, 0, backBuffer_->Width(), backBuffer_->Height(), 0.0f, 1.0f};
    inScene_ = false;
}

// Counts what blocks a Reset. The device's own two surfaces are listed in resources_ as well, but
// they count just when somebody else shares them, for instance through a pointer from
// GetRenderTarget that was not released.
uint32_t GraphicsDevice::ExternalDefaultPoolResources() const
{
    uint32_t count = 0;
    for (const DeviceResource* resource : resources_) {
        if (resource->GetPool() != Pool::Default) {
            continue;
        }
        if (resource == backBuffer_.get() || resource == backDepth_.get()) {
            auto& own = resource == backBuffer_.get() ? backBuffer_ : backDepth_;
            // The device itself holds one reference, so 2 or more means an outside holder.
            count += own.use_count() > 1 ? 1 : 0;
        } else {
            ++count;
        }
    }
    return count;
}

void GraphicsDevice::Register(DeviceResource* resource)
{
    resources_.push_back(resource);
}

// Removes every raw pointer to a resource that is going away, so that no later draw or query
// follows a dangling one. A new kind of binding needs its own check here.
void GraphicsDevice::Unregister(DeviceResource* resource)
{
    std::erase(resources_, resource);
    for (Texture*& texture : textures_) {
        if (texture == resource) {
            texture = nullptr;
        }
    }
    if (stream_ == resource) {
        stream_ = nullptr;
    }
    if (indices_ == resource) {
        indices_ = nullptr;
    }
    if (renderTarget_ == resource) {
        // Drawing always needs a target, so this falls back to the back buffer, while a missing
        // depth surface is allowed and becomes null.
        renderTarget_ = backBuffer_.get();
    }
    if (depthStencil_ == resource) {
        depthStencil_ = nullptr;
    }
}

// The query itself moves a forced loss along: after ForceDeviceLoss(2) it returns Lost, Lost and
// then NotReset until a Reset succeeds.
DeviceState GraphicsDevice::TestCooperativeLevel()
{
    if (!lost_) {
        return DeviceState::Ok;
    }
    if (lostChecks_ > 0) {
        --lostChecks_;
        return DeviceState::Lost;
    }
    return DeviceState::NotReset;
}

void GraphicsDevice::ForceDeviceLoss(uint32_t lostChecks)
{
    lost_ = true;
    lostChecks_ = lostChecks;
}

bool GraphicsDevice::Reset(const PresentParameters& parameters)
{
    // Both tests come before the first change, so a refused Reset leaves the device and its
    // parameters as they were.
    if (!IsSupported(parameters) || ExternalDefaultPoolResources() > 0) {
        return false;
    }
    parameters_ = parameters;
    MakeBackBuffer();
    RestoreDefaults();
    lost_ = false;
    lostChecks_ = 0;
    return true;
}

bool GraphicsDevice::BeginScene()
{
    if (inScene_) {
        return false;
    }
    inScene_ = true;
    return true;
}

bool GraphicsDevice::EndScene()
{
    if (!inScene_) {
        return false;
    }
    inScene_ = false;
    return true;
}

bool GraphicsDevice::Present()
{
    if (lost_) {
        return false;
    }
    int width = 0;
    int height = 0;
    // The drawable size is in pixels and can differ from the window's size on high-density
    // displays, so it is asked for at each present.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    const GLint sourceWidth = static_cast<GLint>(parameters_.backBufferWidth);
    const GLint sourceHeight = static_cast<GLint>(parameters_.backBufferHeight);
    backBuffer_->BindForReading(gl_);
    gl_.BindDrawFramebuffer(0);
    gl_.ColorMask(ColorWrite::All);
    // The window's rows run bottom up, the back buffer's top down.
    bool sameSize = width == sourceWidth && height == sourceHeight;
    // Giving the destination its y range as height to 0 flips the picture. At equal sizes nearest
    // filtering copies pixels exactly; a 640 × 480 buffer in a 1280 × 960 window is smoothed by
    // linear filtering.
    glBlitFramebuffer(0, 0, sourceWidth, sourceHeight, 0, height, width, 0, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(window_);
    return true;
}

std::shared_ptr<Texture> GraphicsDevice::CreateTexture(uint32_t width, uint32_t height,
                                                       uint32_t levels, uint32_t usage,
                                                       Format format, Pool pool)
{
    const PixelFormat* pixelFormat = FindTextureFormat(format);
    bool renderTarget = (usage & Usage::RenderTarget) != 0;
    // The size limit is the one Initialise read from this context. A render target must also have
    // a format flagged for it and live in the default pool, so that a living one is counted by
    // ExternalDefaultPoolResources.
    if (pixelFormat == nullptr || levels != 1 || width == 0 || height == 0 ||
        width > maxTextureSize_ || height > maxTextureSize_ ||
        (renderTarget && (!pixelFormat->renderTarget || pool != Pool::Default))) {
        return nullptr;
    }
    return std::make_shared<Texture>(ResourceKey{}, *this, width, height, usage, *pixelFormat,
                                     pool);
}

std::shared_ptr<Surface> GraphicsDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height,
                                                                   Format format)
{
    if (format != Format::D16 || width == 0 || height == 0 || width > maxTextureSize_ ||
        height > maxTextureSize_) {
        return nullptr;
    }
    return std::make_shared<Surface>(ResourceKey{}, *this, Surface::Kind::DepthStencil, width,
                                     height, format);
}

std::shared_ptr<VertexBuffer> GraphicsDevice::CreateVertexBuffer(uint32_t length, uint32_t usage,
                                                                 uint32_t fvf, Pool pool)
{
    if (length == 0) {
        return nullptr;
    }
    return std::make_shared<VertexBuffer>(ResourceKey{}, *this, length, usage, fvf, pool);
}

std::shared_ptr<IndexBuffer> GraphicsDevice::CreateIndexBuffer(uint32_t length, uint32_t usage,
                                                               Format format, Pool pool)
{
    // The length is in bytes, so 2 is room for a single 16-bit index.
    if (format != Format::Index16 || length < 2) {
        return nullptr;
    }
    return std::make_shared<IndexBuffer>(ResourceKey{}, *this, length, usage, pool);
}

std::shared_ptr<Surface> GraphicsDevice::GetRenderTarget(uint32_t index) const
{
    // Returns a shared reference: while the caller keeps that of the back buffer, Reset is
    // refused.
    return index == 0 ? renderTarget_->shared_from_this() : nullptr;
}

std::shared_ptr<Surface> GraphicsDevice::GetDepthStencilSurface() const
{
    return depthStencil_ != nullptr ? depthStencil_->shared_from_this() : nullptr;
}

bool GraphicsDevice::SetRenderTarget(uint32_t index, Surface* surface)
{
    if (index != 0 || surface == nullptr || !surface->IsRenderTarget()) {
        return false;
    }
    // The device takes no ownership; Unregister replaces the pointer when the surface goes away.
    // Since the viewport is reset too, a custom viewport has to be set after the target.
    renderTarget_ = surface;
    viewport_ = Viewport{0, 0, surface->Width(), surface->Height(), 0.0f, 1.0f};
    return true;
}

bool GraphicsDevice::SetDepthStencilSurface(Surface* surface)
{
    if (surface != nullptr && !surface->IsDepth()) {
        return false;
    }
    depthStencil_ = surface;
    return true;
}

bool GraphicsDevice::SetRenderState(RenderState state, uint32_t value)
{
    return states_.SetRenderState(state, value);
}

bool GraphicsDevice::SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value)
{
    return states_.SetTextureStageState(stage, state, value);
}

bool GraphicsDevice::SetSamplerState(uint32_t sampler, SamplerState state, uint32_t value)
{
    return states_.SetSamplerState(sampler, state, value);
}

bool GraphicsDevice::SetTexture(uint32_t stage, Texture* texture)
{
    if (stage >= kStageCount) {
        return false;
    }
    textures_[stage] = texture;
    return true;
}

bool GraphicsDevice::SetTransform(TransformState state, const Matrix& matrix)
{
    return states_.SetTransform(state, matrix);
}

bool GraphicsDevice::SetViewport(const Viewport& viewport)
{
    // The sums are made in 64 bits: x = 0xFFFFFFFF with width 2 would wrap to 1 in 32 bits and
    // seem to fit.
    if (uint64_t{viewport.x} + viewport.width > renderTarget_->Width() ||
        uint64_t{viewport.y} + viewport.height > renderTarget_->Height()) {
        return false;
    }
    viewport_ = viewport;
    return true;
}

bool GraphicsDevice::SetFVF(uint32_t fvf)
{
    std::optional<VertexLayout> layout = VertexLayout::FromFvf(fvf);
    if (!layout) {
        return false;
    }
    // Replaced only once the code is understood, so a refused format keeps the previous layout.
    layout_ = layout;
    return true;
}

bool GraphicsDevice::SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t offset,
                                     uint32_t stride)
{
    if (stream != 0) {
        return false;
    }
    // Offset and stride are merely stored; whether they fit the buffer depends on the draw and is
    // tested in CanDraw. A null buffer unbinds the stream and makes draws fail.
    stream_ = buffer;
    streamOffset_ = offset;
    streamStride_ = stride;
    return true;
}

bool GraphicsDevice::SetIndices(IndexBuffer* buffer)
{
    indices_ = buffer;
    return true;
}

bool GraphicsDevice::Clear(const Rect* rect, uint32_t flags, uint32_t color, float z,
                           uint32_t stencil)
{
    bool wantsDepth = (flags & ClearFlags::ZBuffer) != 0;
    if ((flags & ClearFlags::Stencil) || (wantsDepth && depthStencil_ == nullptr)) {
        return false;
    }
    const Viewport& v = viewport_;
    Rect area{int32_t(v.x), int32_t(v.y), int32_t(v.x + v.width), int32_t(v.y + v.height)};
    if (rect != nullptr) {
        // Intersects the two areas: a viewport spanning x 0 to 640 and a rect spanning 600 to 700
        // leave 600 to 640, which is 40 wide.
        area = Rect{std::max(area.left, rect->left), std::max(area.top, rect->top),
                    std::min(area.right, rect->right), std::min(area.bottom, rect->bottom)};
    }
    // An empty area or a lost device counts as success with nothing to do, but bad flags have
    // already failed above.
    if (lost_ || area.right <= area.left || area.bottom <= area.top) {
        return true;
    }
    // Draws never test or write depth, so nothing reads it: clearing it would
    // cost a pass over the buffer and show nothing.
    if (flags & ClearFlags::Target) {
        BindTarget();
        gl_.Scissor(true, area.left, area.top, area.right - area.left, area.bottom - area.top);
        gl_.ColorMask(ColorWrite::All);
        // The colour is packed as A8R8G8B8, hence red at bit 16 and alpha at bit 24.
        glClearColor(Channel(color, 16), Channel(color, 8), Channel(color, 0), Channel(color, 24));
        glClear(GL_COLOR_BUFFER_BIT);
        // A scissor left on would clip later draws and also the blit in Present.
        gl_.Scissor(false);
    }
    return true;
}

// Checks that a scene is open, a layout and stream are set, and the vertex range ends inside the
// buffer. With offset 0, stride 20, first vertex 4 and 6 vertices, the buffer must hold at least
// (4 + 6) × 20 = 200 bytes.
bool GraphicsDevice::CanDraw(uint32_t firstVertex, uint32_t vertexCount) const
{
    if (!inScene_ || !layout_ || stream_ == nullptr || streamStride_ == 0 || vertexCount == 0) {
        return false;
    }
    uint64_t end = streamOffset_ + (uint64_t{firstVertex} + vertexCount) * streamStride_;
    return end <= stream_->Length();
}

bool GraphicsDevice::DrawPrimitive(PrimitiveType type, uint32_t startVertex,
                                   uint32_t primitiveCount)
{
    const PrimitiveInfo* primitive = FindPrimitive(type);
    if (primitive == nullptr || primitiveCount == 0) {
        return false;
    }
    uint32_t vertices = primitive->Vertices(primitiveCount);
    if (!CanDraw(startVertex, vertices)) {
        return false;
    }
    // Validation comes before this test, so a wrong call fails on a lost device just as on a
    // working one.
    if (!lost_) {
        PrepareDraw(startVertex, vertices);
        glDrawArrays(primitive->mode, static_cast<GLint>(startVertex),
                     static_cast<GLsizei>(vertices));
        ++drawCalls_;
    }
    return true;
}

bool GraphicsDevice::DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertex, uint32_t minIndex,
                                          uint32_t vertexCount, uint32_t startIndex,
                                          uint32_t primitiveCount)
{
    const PrimitiveInfo* primitive = FindPrimitive(type);
    if (primitive == nullptr || primitiveCount == 0 || indices_ == nullptr || baseVertex < 0) {
        return false;
    }
    uint32_t indexCount = primitive->Vertices(primitiveCount);
    // Length is in bytes and an index takes two, so half of it is the number of indices available.
    if (uint64_t{startIndex} + indexCount > indices_->Length() / 2 ||
        !CanDraw(static_cast<uint32_t>(baseVertex) + minIndex, vertexCount)) {
        return false;
    }
    if (!lost_) {
        // With baseVertex 100, minIndex 4 and 8 vertices, the draw covers vertices 104 to 111,
        // while the index values given to GL range from 4 to 11.
        PrepareDraw(static_cast<uint32_t>(baseVertex) + minIndex, vertexCount);
        indices_->buffer_.Sync(gl_);
        // CanDraw has refused a vertexCount of 0, so the range's end cannot fall below its start.
        // The pointer argument is a byte offset into the bound index buffer: startIndex 6 becomes
        // 12.
        glDrawRangeElementsBaseVertex(primitive->mode, minIndex, minIndex + vertexCount - 1,
                                      static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT,
                                      reinterpret_cast<const void*>(uintptr_t{startIndex} * 2),
                                      baseVertex);
        ++drawCalls_;
    }
    return true;
}

void GraphicsDevice::BindTarget()
{
    renderTarget_->BindAsTarget(gl_);
}

void GraphicsDevice::BindStageTextures()
{
    for (uint32_t stage = 0; stage < kStageCount; ++stage) {
        Texture* texture = textures_[stage];
        if (texture != nullptr) {
            // Pending pixels go up before the draw, so it samples the texture's latest contents.
            texture->UploadPending(gl_);
        }
        gl_.BindTexture(stage, texture != nullptr ? texture->name_ : whiteTexture_);
    }
}

// Brings GL in line with the recorded state just before a draw. It dereferences the stream and
// layout unchecked, so CanDraw must have accepted the same vertex range.
void GraphicsDevice::PrepareDraw(uint32_t firstVertex, uint32_t vertexCount)
{
    BindTarget();
    gl_.Viewport(int32_t(viewport_.x), int32_t(viewport_.y), int32_t(viewport_.width),
                 int32_t(viewport_.height));
    gl_.DepthRange(viewport_.minZ, viewport_.maxZ);
    // Points at the first vertex used, in the buffer's readable data: offset 64, first vertex 10
    // and stride 24 give byte 304. The scan of the vertex colours starts there and informs the
    // state setup.
    const uint8_t* first =
        stream_->buffer_.Data() + streamOffset_ + size_t{firstVertex} * streamStride_;
    states_.Apply(gl_, program_, ScanVertexColours(first, streamStride_, *layout_, vertexCount));
    BindStageTextures();
    stream_->buffer_.Sync(gl_);
    VertexLayout layout = *layout_;
    // The stride comes from SetStreamSource, not from the vertex format, and is set on a copy so
    // that layout_ stays as SetFVF made it.
    layout.stride = streamStride_;
    // Only the stream offset goes in here; the draw call adds the first or base vertex itself, and
    // adding it twice would shift the data.
    gl_.VertexAttributes(stream_->buffer_.Name(), layout, streamOffset_);
}

PixelImage GraphicsDevice::ReadBackBuffer()
{
    return ReadSurface(*backBuffer_);
}

PixelImage GraphicsDevice::ReadSurface(Surface& surface)
{
    PixelImage image;
    if (surface.IsDepth()) {
        return image;
    }
    image.width = surface.Width();
    image.height = surface.Height();
    // Four bytes a pixel, widened to size_t before multiplying. Rows are thus multiples of four
    // bytes, which GL's default pack alignment leaves without padding.
    image.rgba.resize(size_t{image.width} * image.height * 4);
    surface.BindForReading(gl_);
    glReadPixels(0, 0, GLsizei(image.width), GLsizei(image.height), GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    return image;
}

} // namespace platform
