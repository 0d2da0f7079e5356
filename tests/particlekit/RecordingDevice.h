/*
 * Declares the device the fixture passes to the kit, with its records open to the tests. Lists
 * hold the quads drawn and the live textures, and counters tell what was made and what is still
 * alive. Textures and buffers refer back to the device, so it has to outlive them.
 */
#pragma once

#include "PyroGraphics.h"

#include <cstdint>
#include <vector>

namespace kittest {

namespace pg = PyroParticles::PyroGraphics;

// A host device that keeps what the kit asks of it: the textures it made and
// every quad drawn with the texture and blending current at the time.
class RecordingDevice final : public pg::IDevice {
public:
    struct Texture final : pg::ITexture {
        Texture(RecordingDevice& owner, const pg::CBitmap& bitmap);
        ~Texture() override;
        // The device whose list this texture enters when made and leaves when deleted.
        RecordingDevice& owner;
        int width, height;
        std::vector<uint8_t> pixels;
    };

    struct Quad {
        // Not owned, and dangling once the texture is deleted: compare it, but don't follow it
        // after an Unload.
        const pg::ITexture* texture;
        int blendSource, blendDestination;
        pg::Vertex corners[4];
        // Corners 0 and 2 lie opposite each other, so their middle is the centre even of a turned
        // quad: x of 35 and 15 gives 25.
        float CentreX() const { return (corners[0].x + corners[2].x) / 2; }
        float CentreY() const { return (corners[0].y + corners[2].y) / 2; }
    };

    int SetBlendMode(int source, int destination) override;
    int CreateVertexBuffer(pg::IVertexBuffer** out, uint32_t vertexCount, uint32_t vertexSize,
                           uint32_t usage, uint32_t format) override;
    int CreateVertexBuffer2(pg::IVertexBuffer2** out, uint32_t vertexCount, uint32_t vertexSize,
                            uint32_t usage, uint32_t format) override;
    int CreateTexture(pg::ITexture** out, const pg::CBitmap* bitmap, uint32_t flags) override;
    int CreateBitmap(pg::CBitmap** out, const uint8_t* pixels, int width, int height,
                     int pitch) override;
    int SetTexture(int stage, pg::ITexture* texture) override;
    int RenderQuads(pg::IVertexBuffer* buffer, int firstQuad, int quadCount,
                    uint32_t flags) override;
    int RenderQuads2(pg::IVertexBuffer2* buffer, int firstQuad, int quadCount,
                     uint32_t flags) override;

    // Grows over all draws until a test clears it.
    std::vector<Quad> quads;
    // One entry per RenderQuads call, showing how the kit split its quads over buffers.
    std::vector<int> quadsPerCall;
    std::vector<const Texture*> textures; // live ones, in order of creation
    // Never goes down, unlike the two live counts below.
    int texturesMade = 0;
    int liveBitmaps = 0;
    int liveBuffers = 0;

private:
    pg::ITexture* m_texture = nullptr;
    // Quads drawn before the first SetBlendMode carry -1 for both factors.
    int m_source = -1;
    int m_destination = -1;
};

} // namespace kittest
