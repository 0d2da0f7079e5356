/*
 * Gathers vertices into batches and draws a batch only when its key changes, it runs out of room
 * or FlushBatch is called. A caller gets memory from BeginVertices, fills it and calls EndVertices
 * with the same counts. In each stream, start marks the first pending vertex and write the next
 * free one. The cached members mirror what the device was last told, and must be invalidated when
 * the device loses or changes its state by another way.
 */
#include "engine/graphics/grRenderContext.h"

#include "engine/graphics/CBaseTexture.h"
#include "engine/graphics/GraphicsGlobals.h"

#include <algorithm>

using namespace platform;

grRenderContext gRenderContext;

namespace {

// Room for kQuadIndexQuads quads: 512 × 6 indices × 2 bytes = 6144.
constexpr uint32_t kIndexBufferBytes = 6 * 1024;

GraphicsDevice* Device()
{
    return gGraphics.device.get();
}

uint32_t AddressMode(int32_t index)
{
    return index == 0 ? TextureAddress::Wrap : TextureAddress::Clamp;
}

uint32_t FilterMode(uint8_t index)
{
    return index == 0 ? TextureFilter::Point : TextureFilter::Linear;
}

} // namespace

grRenderContext::grRenderContext()
{
    // StreamOf picks entry 0 for format 1 and entry 1 for any other; stride and fvf must describe
    // the same vertex struct.
    streams_[0].stride = sizeof(sVertexXYZDST1);
    streams_[0].fvf = kFvfXYZDST1;
    streams_[1].stride = sizeof(sVertexXYZDST2);
    streams_[1].fvf = kFvfXYZDST2;
    Reset();
}

grRenderContext::~grRenderContext() = default;

void grRenderContext::Reset()
{
    // Only the pending batch is forgotten. The cached device values stay, because the device still
    // holds them.
    format_ = 0;
    type_ = 0;
    state_ = BlendState(0x65010101);
    textures_.fill(nullptr);
    pendingPrimitives_ = 0;
    pendingVertices_ = 0;
    // Dropped vertices must not be drawn with the next batch.
    for (Stream& stream : streams_) {
        stream.start = stream.write;
    }
}

void grRenderContext::CreateBuffers()
{
    GraphicsDevice* device = Device();
    if (device == nullptr) {
        return;
    }
    for (Stream& stream : streams_) {
        if (!stream.buffer) {
            stream.buffer = device->CreateVertexBuffer(kCapacity * stream.stride,
                                                       Usage::Dynamic | Usage::WriteOnly,
                                                       stream.fvf, Pool::Default);
        }
    }
    if (!quadIndices_) {
        quadIndices_ = device->CreateIndexBuffer(kIndexBufferBytes, Usage::WriteOnly,
                                                 Format::Index16, Pool::Default);
        // Indices that could not be written are dropped, so that a later CreateBuffers tries again
        // instead of finding a buffer already there.
        if (quadIndices_ && !FillQuadIndices()) {
            quadIndices_.reset();
        }
    }
}

bool grRenderContext::FillQuadIndices()
{
    auto* index = static_cast<uint16_t*>(quadIndices_->Lock(0, 0, LockFlags::Discard));
    if (index == nullptr) {
        return false;
    }
    // The four vertices of a quad are in strip order, and two triangles share the edge between the
    // second and third. Quad 1 gives 4, 5, 6 and 6, 5, 7. The last quad ends at vertex 2047, the
    // last of a full stream.
    for (uint32_t q = 0; q < kQuadIndexQuads; ++q) {
        const auto first = static_cast<uint16_t>(4 * q);
        const uint16_t quad[6] = {first,
                                  uint16_t(first + 1),
                                  uint16_t(first + 2),
                                  uint16_t(first + 2),
                                  uint16_t(first + 1),
                                  uint16_t(first + 3)};
        std::copy(std::begin(quad), std::end(quad), index + 6 * q);
    }
    return quadIndices_->Unlock();
}

void grRenderContext::ReleaseBuffers()
{
    // A buffer takes its vertices with it: the next one is written from its start.
    for (Stream& stream : streams_) {
        stream.buffer.reset();
        stream.write = stream.start = 0;
    }
    quadIndices_.reset();
    // A new buffer could get the old one's address, and BindStream would then take it for the one
    // already set.
    cachedStream_ = nullptr;
}

void grRenderContext::InvalidateCache()
{
    cache_.Invalidate();
    cachedFvf_ = 0;
    cachedStream_ = nullptr;
    cachedTextures_.fill(nullptr);
    appliedState_ = BlendState();
}

// Textures are compared by address, so a new one at the same address would pass for the one
// already bound. Clearing the pending key also keeps FlushBatch from calling into a destroyed
// texture; primitives still pending are then drawn with none at that stage.
void grRenderContext::ForgetTexture(const CBaseTexture* texture)
{
    for (size_t stage = 0; stage < textures_.size(); ++stage) {
        if (cachedTextures_[stage] == texture) {
            cachedTextures_[stage] = nullptr;
        }
        if (textures_[stage] == texture) {
            textures_[stage] = nullptr;
        }
    }
}

void* grRenderContext::BeginVertices(uint32_t format, uint32_t type, uint32_t n, uint32_t k,
                                     const BlendState& state, CBaseTexture* texture0,
                                     CBaseTexture* texture1)
{
    Stream& stream = StreamOf(format);
    if (n == 0 || k == 0 || n > kCapacity || !stream.buffer) {
        return nullptr;
    }
    // This must come before the wrap below. When the stream has no room left, PrepareBatch has
    // already drawn the pending vertices that Discard throws away. With write at 2000 and n = 48,
    // the sum 2048 is not below kCapacity, so the batch is flushed and writing restarts at 0.
    PrepareBatch(format, type, n, k, state, texture0, texture1);
    // NoOverwrite promises that vertices already handed to the device stay untouched, so the lock
    // need not wait for its draws.
    uint32_t flags = LockFlags::NoOverwrite;
    if (stream.write + n >= kCapacity) {
        stream.write = stream.start = 0;
        flags = LockFlags::Discard;
    }
    void* bits = stream.buffer->Lock(stream.write * stream.stride, n * stream.stride, flags);
    // A failed lock leaves write where it was, and EndVertices must not follow it.
    if (bits != nullptr) {
        stream.write += n;
    }
    return bits;
}

void grRenderContext::EndVertices(uint32_t n, uint32_t k)
{
    // The buffer must be unlocked before a flush can draw from it. The counts become pending only
    // here, while write already moved in BeginVertices; a different n would make pendingVertices_
    // disagree with the range from start to write.
    StreamOf(format_).buffer->Unlock();
    pendingVertices_ += n;
    pendingPrimitives_ += k;
}

void grRenderContext::PrepareBatch(uint32_t format, uint32_t type, uint32_t n, uint32_t k,
                                   const BlendState& state, CBaseTexture* texture0,
                                   CBaseTexture* texture1)
{
    bool sameKey = format == format_ && type == type_ && state.Equals(state_) &&
                   texture0 == textures_[0] && texture1 == textures_[1];
    // The bounds are strict, so joined quads of four vertices stay below 512, within the index
    // buffer.
    bool fits = pendingVertices_ + n < kCapacity && pendingPrimitives_ + k < kMaxPrimitives &&
                StreamOf(format).write + n < kCapacity;
    // The flush draws with the old key, so it must precede the assignments below.
    if (!sameKey || !fits) {
        FlushBatch();
    }
    format_ = format;
    type_ = type;
    state_ = state;
    textures_ = {texture0, texture1};
}

void grRenderContext::FlushBatch()
{
    if (pendingPrimitives_ == 0) {
        return;
    }
    Stream& stream = StreamOf(format_);
    GraphicsDevice* device = Device();
    // Without a device or buffer the batch is dropped, not kept: the counters below are cleared
    // either way.
    if (device != nullptr && stream.buffer) {
        if (!state_.Equals(appliedState_)) {
            ApplyState(*device);
        }
        BindStream(*device, stream);
        BindTexture(*device, 0, textures_[0]);
        BindTexture(*device, 1, textures_[1]);
        Draw(*device, stream);
    }
    // The next batch begins behind this one, whose vertices stay in place for the device to read.
    stream.start = stream.write;
    pendingPrimitives_ = 0;
    pendingVertices_ = 0;
}

void grRenderContext::ApplyState(GraphicsDevice& device)
{
    const BlendState& s = state_;
    cache_.SetTextureStageState(device, 0, TextureStageState::ColorOp, s.colorOp0);
    cache_.SetTextureStageState(device, 0, TextureStageState::AlphaOp, s.alphaOp0);
    cache_.SetTextureStageState(device, 1, TextureStageState::ColorOp, s.colorOp1);
    // Stage 1 takes its alpha op from its colour op, so both are disabled together.
    cache_.SetTextureStageState(device, 1, TextureStageState::AlphaOp,
                                s.colorOp1 == TextureOp::Disable ? TextureOp::Disable
                                                                 : TextureOp::Modulate);
    cache_.SetRenderState(device, RenderState::AlphaBlendEnable, s.blend != 0 ? 1 : 0);
    // One value packs both factors, source in the low four bits and destination above: 0x21 gives
    // source 1 and destination 2.
    cache_.SetRenderState(device, RenderState::SrcBlend, s.blend & 15u);
    cache_.SetRenderState(device, RenderState::DestBlend, uint32_t{s.blend} >> 4);
    const int32_t address[2][2] = {{s.addressU0, s.addressV0}, {s.addressU1, s.addressV1}};
    for (uint32_t sampler = 0; sampler < 2; ++sampler) {
        cache_.SetSamplerState(device, sampler, SamplerState::AddressU,
                               AddressMode(address[sampler][0]));
        cache_.SetSamplerState(device, sampler, SamplerState::AddressV,
                               AddressMode(address[sampler][1]));
    }
    const uint8_t filter[2][2] = {{s.magFilter0, s.minFilter0}, {s.magFilter1, s.minFilter1}};
    for (uint32_t sampler = 0; sampler < 2; ++sampler) {
        cache_.SetSamplerState(device, sampler, SamplerState::MagFilter,
                               FilterMode(filter[sampler][0]));
        cache_.SetSamplerState(device, sampler, SamplerState::MinFilter,
                               FilterMode(filter[sampler][1]));
    }
    cache_.SetRenderState(device, RenderState::ColorWriteEnable, s.colourMask & 15u);
    // Remembered so that a flush with an equal state skips this whole method; the cache filters
    // the single values when only some differ.
    appliedState_ = s;
}

void grRenderContext::BindStream(GraphicsDevice& device, Stream& stream)
{
    if (cachedFvf_ != stream.fvf) {
        device.SetFVF(stream.fvf);
        cachedFvf_ = stream.fvf;
    }
    if (cachedStream_ != stream.buffer.get()) {
        // The offset is always 0: batches differ by their start vertex, so moving through the
        // buffer needs no new binding.
        device.SetStreamSource(0, stream.buffer.get(), 0, stream.stride);
        cachedStream_ = stream.buffer.get();
    }
}

void grRenderContext::BindTexture(GraphicsDevice& device, uint32_t stage, CBaseTexture* texture)
{
    // The comparison sees only the CBaseTexture pointer. If the texture behind it is replaced,
    // ForgetTexture or InvalidateCache must run before the new one is bound.
    if (cachedTextures_[stage] != texture) {
        device.SetTexture(stage, texture != nullptr ? texture->GetD3DTexture() : nullptr);
        cachedTextures_[stage] = texture;
    }
}

void grRenderContext::Draw(GraphicsDevice& device, const Stream& stream)
{
    if (type_ != kPrimQuadList) {
        device.DrawPrimitive(PrimitiveType(type_), stream.start, pendingPrimitives_);
    } else if (pendingPrimitives_ == 1) {
        // A single quad's vertices already form a strip of two triangles and need no indices.
        device.DrawPrimitive(PrimitiveType::TriangleStrip, stream.start, 2);
    } else {
        device.SetIndices(quadIndices_.get());
        // The start vertex is added to each index, so the same indices serve quads anywhere in the
        // stream. Three pending quads draw 12 vertices as 6 triangles.
        device.DrawIndexedPrimitive(PrimitiveType::TriangleList, int32_t(stream.start), 0,
                                    pendingVertices_, 0, 2 * pendingPrimitives_);
    }
}

// Takes effect at once and does not draw the pending batch; a caller that wants it drawn under the
// old value must call FlushBatch first. The two setters below work alike.
void grRenderContext::SetRenderState(RenderState state, uint32_t value)
{
    if (GraphicsDevice* device = Device()) {
        cache_.SetRenderState(*device, state, value);
    }
}

void grRenderContext::SetTextureStageState(uint32_t stage, TextureStageState state, uint32_t value)
{
    if (GraphicsDevice* device = Device()) {
        cache_.SetTextureStageState(*device, stage, state, value);
    }
}

void grRenderContext::SetSamplerState(uint32_t sampler, SamplerState state, uint32_t value)
{
    if (GraphicsDevice* device = Device()) {
        cache_.SetSamplerState(*device, sampler, state, value);
    }
}
