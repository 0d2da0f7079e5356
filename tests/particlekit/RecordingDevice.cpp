/*
 * Stands in for the host's graphics device: it hands the kit working buffers, textures and
 * bitmaps, and records what is drawn. Each object counts itself in when made and out when deleted,
 * which lets a test see what the kit still holds. SetTexture and SetBlendMode only store their
 * values; RenderQuads stamps them on each quad, so the kit must set them before it draws.
 */
#include "RecordingDevice.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace kittest {

namespace {

// The host's buffer: room for the quads the kit may put in one.
class Buffer final : public pg::IVertexBuffer {
public:
    // The counter belongs to the device, which must outlive its buffers.
    explicit Buffer(int& live) : m_live(live) { ++m_live; }
    ~Buffer() override { --m_live; }
    // Only the first lock succeeds, but a refused one is counted as well: after two locks the
    // first Unlock gives -1 and the second 0.
    int Lock() override { return m_locked++ == 0 ? 0 : -1; }
    int Unlock() override { return m_locked-- == 1 ? 0 : -1; }
    void* GetData() override { return vertices.data(); }

    std::vector<pg::Vertex> vertices =
        std::vector<pg::Vertex>(pg::kQuadsPerBuffer * pg::kVerticesPerQuad);

private:
    int& m_live;
    int m_locked = 0;
};

// The base class does the work of a bitmap; this only counts the live ones.
class Bitmap final : public pg::CBitmap {
public:
    Bitmap(int& live, const uint8_t* pixels, int width, int height, int pitch)
        : CBitmap(pixels, width, height, pitch), m_live(live)
    {
        ++m_live;
    }
    ~Bitmap() override { --m_live; }

private:
    int& m_live;
};

} // namespace

// Copies the pixels, so a test can compare them whatever becomes of the bitmap. The copy uses
// width and height, which is right only because the class declares them before pixels. It takes
// rows to be packed, 4 bytes a pixel.
RecordingDevice::Texture::Texture(RecordingDevice& device, const pg::CBitmap& bitmap)
    : owner(device), width(bitmap.GetWidth()), height(bitmap.GetHeight()),
      pixels(bitmap.GetPixels(), bitmap.GetPixels() + width * height * 4)
{
    owner.textures.push_back(this);
    ++owner.texturesMade;
}

RecordingDevice::Texture::~Texture()
{
    // Removes just this texture; the rest keep their order of creation, so indexes in a test shift
    // down.
    std::erase(owner.textures, this);
}

int RecordingDevice::SetBlendMode(int source, int destination)
{
    m_source = source;
    m_destination = destination;
    return 0;
}

// The sizes asked for are ignored: every buffer has room for kQuadsPerBuffer quads.
int RecordingDevice::CreateVertexBuffer(pg::IVertexBuffer** out, uint32_t, uint32_t, uint32_t,
                                        uint32_t)
{
    *out = new Buffer(liveBuffers);
    return 0;
}

int RecordingDevice::CreateVertexBuffer2(pg::IVertexBuffer2** out, uint32_t vertexCount,
                                         uint32_t vertexSize, uint32_t usage, uint32_t format)
{
    pg::IVertexBuffer* inner = nullptr;
    // Built on the plain buffer, so buffers of both kinds count in liveBuffers.
    if (const int result = CreateVertexBuffer(&inner, vertexCount, vertexSize, usage, format)) {
        return result;
    }
    *out = new pg::CVertexBuffer2Adaptor(inner);
    return 0;
}

int RecordingDevice::CreateTexture(pg::ITexture** out, const pg::CBitmap* bitmap, uint32_t)
{
    *out = new Texture(*this, *bitmap);
    return 0;
}

int RecordingDevice::CreateBitmap(pg::CBitmap** out, const uint8_t* pixels, int width, int height,
                                  int pitch)
{
    // Rows must come without padding, as Texture copies width × height × 4 bytes in one run.
    EXPECT_EQ(pitch, width * 4);
    *out = new Bitmap(liveBitmaps, pixels, width, height, pitch);
    return 0;
}

int RecordingDevice::SetTexture(int stage, pg::ITexture* texture)
{
    EXPECT_EQ(stage, 0);
    m_texture = texture;
    return 0;
}

int RecordingDevice::RenderQuads(pg::IVertexBuffer* buffer, int firstQuad, int quadCount, uint32_t)
{
    EXPECT_GE(firstQuad, 0);
    EXPECT_LE(firstQuad + quadCount, pg::kQuadsPerBuffer);
    // The cast holds only for buffers this device made.
    const auto& vertices = static_cast<Buffer*>(buffer)->vertices;
    for (int q = firstQuad; q < firstQuad + quadCount; ++q) {
        Quad quad{m_texture, m_source, m_destination, {}};
        // The corners are copied because the kit may fill the same buffer again for its next call.
        std::copy_n(&vertices[q * pg::kVerticesPerQuad], pg::kVerticesPerQuad, quad.corners);
        quads.push_back(quad);
    }
    quadsPerCall.push_back(quadCount);
    return 0;
}

int RecordingDevice::RenderQuads2(pg::IVertexBuffer2* buffer, int firstQuad, int quadCount,
                                  uint32_t flags)
{
    // Unwraps the adaptor made by CreateVertexBuffer2, so both kinds of draw are recorded in one
    // place.
    return RenderQuads(static_cast<pg::CVertexBuffer2Adaptor*>(buffer)->GetBuffer(), firstQuad,
                       quadCount, flags);
}

} // namespace kittest
