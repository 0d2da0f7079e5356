#pragma once

#include "engine/graphics/BlendState.h"
#include "particlekit/include/PyroGraphics.h"

namespace PyroParticles {

class CPyroTexture;

// The engine's drawing device for the particle kit: kit quads go into the
// render context's batch with one blend state, textured from the particle
// atlases, so that all particles can join one batch.
class CPyroGraphics : public PyroGraphics::IDevice {
public:
    CPyroGraphics();

    int SetBlendMode(int source, int destination) override;
    int CreateVertexBuffer(PyroGraphics::IVertexBuffer** out, uint32_t vertexCount,
                           uint32_t vertexSize, uint32_t usage, uint32_t format) override;
    int CreateVertexBuffer2(PyroGraphics::IVertexBuffer2** out, uint32_t vertexCount,
                            uint32_t vertexSize, uint32_t usage, uint32_t format) override;
    int CreateTexture(PyroGraphics::ITexture** out, const PyroGraphics::CBitmap* bitmap,
                      uint32_t flags) override;
    int CreateBitmap(PyroGraphics::CBitmap** out, const uint8_t* pixels, int width, int height,
                     int pitch) override;
    int SetTexture(int stage, PyroGraphics::ITexture* texture) override;
    int RenderQuads(PyroGraphics::IVertexBuffer* buffer, int firstQuad, int quadCount,
                    uint32_t flags) override;
    int RenderQuads2(PyroGraphics::IVertexBuffer2* buffer, int firstQuad, int quadCount,
                     uint32_t flags) override;

    const BlendState& GetBlendState() const { return state_; }

private:
    CPyroTexture* texture_ = nullptr;
    BlendState state_;
};

} // namespace PyroParticles
