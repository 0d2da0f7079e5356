#pragma once

#include "engine/graphics/BlendState.h"
#include "engine/graphics/DeviceStateCache.h"
#include "engine/graphics/Vertex.h"

#include <array>
#include <cstdint>
#include <memory>

class CBaseTexture;

namespace platform {
class GraphicsDevice;
class IndexBuffer;
class Texture;
class VertexBuffer;
} // namespace platform

// The one batch of everything the engine draws. Primitives with the same
// stream, type, state and textures accumulate in a dynamic vertex buffer and
// are drawn together when the next ones cannot join them; every device state
// goes through a cache so that only changes reach the device.
class grRenderContext {
public:
    static constexpr uint32_t kCapacity = 2048;      // vertices per stream
    static constexpr uint32_t kMaxPrimitives = 1024; // primitives per batch
    static constexpr uint32_t kQuadIndexQuads = 512;

    grRenderContext();
    ~grRenderContext();
    grRenderContext(const grRenderContext&) = delete;
    grRenderContext& operator=(const grRenderContext&) = delete;

    // Drops the pending primitives and the pending key.
    void Reset();
    // Each buffer only when missing; nothing without a device.
    void CreateBuffers();
    // The streams start over at the next buffers.
    void ReleaseBuffers();
    // Forgets what the device was told: the next set of every state, the
    // vertex format, the stream and the textures reach it.
    void InvalidateCache();
    // A texture going away leaves the cache.
    void ForgetTexture(const CBaseTexture* texture);

    // Room for n vertices of stream `format` (1 or 2) forming k primitives of
    // `type`; the batch is drawn first when they cannot join it. Null when
    // there is no buffer or they cannot fit one batch; else EndVertices
    // must follow.
    void* BeginVertices(uint32_t format, uint32_t type, uint32_t n, uint32_t k,
                        const BlendState& state, CBaseTexture* texture0, CBaseTexture* texture1);
    void EndVertices(uint32_t n, uint32_t k);
    void FlushBatch();

    void SetRenderState(platform::RenderState state, uint32_t value);
    void SetTextureStageState(uint32_t stage, platform::TextureStageState state, uint32_t value);
    void SetSamplerState(uint32_t sampler, platform::SamplerState state, uint32_t value);

private:
    struct Stream {
        uint32_t stride;
        uint32_t fvf;
        uint32_t start = 0; // first vertex of the pending primitives
        uint32_t write = 0; // next free vertex
        std::shared_ptr<platform::VertexBuffer> buffer;
    };

    Stream& StreamOf(uint32_t format) { return streams_[format == 1 ? 0 : 1]; }
    void PrepareBatch(uint32_t format, uint32_t type, uint32_t n, uint32_t k,
                      const BlendState& state, CBaseTexture* texture0, CBaseTexture* texture1);
    bool FillQuadIndices();
    void ApplyState(platform::GraphicsDevice& device);
    void BindStream(platform::GraphicsDevice& device, Stream& stream);
    void BindTexture(platform::GraphicsDevice& device, uint32_t stage, CBaseTexture* texture);
    void Draw(platform::GraphicsDevice& device, const Stream& stream);

    // The pending primitives' key.
    uint32_t format_ = 0;
    uint32_t type_ = 0;
    BlendState state_;
    std::array<CBaseTexture*, 2> textures_{};
    uint32_t pendingPrimitives_ = 0;
    uint32_t pendingVertices_ = 0;

    std::array<Stream, 2> streams_;
    std::shared_ptr<platform::IndexBuffer> dynamicIndices_;
    std::shared_ptr<platform::IndexBuffer> quadIndices_;

    // What the device was last told.
    DeviceStateCache cache_;
    uint32_t cachedFvf_ = 0;
    const platform::VertexBuffer* cachedStream_ = nullptr;
    std::array<const CBaseTexture*, 2> cachedTextures_{};
    BlendState appliedState_;
};

extern grRenderContext gRenderContext;
