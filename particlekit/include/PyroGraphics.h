#pragma once

// The drawing device of the particle kit. The kit never draws by itself: the
// host implements IDevice and the kit hands it bitmaps, textures, vertex
// buffers and quads. Every operation returning int answers 0 on success.

#include <cstdint>
#include <cstring>

namespace PyroParticles::PyroGraphics {

// Blend factors given to IDevice::SetBlendMode. Each is one below the
// matching code of the usual 3D-device blend enumeration.
enum BlendFactor : int {
    kBlendZero = 0,
    kBlendOne = 1,
    kBlendSrcColor = 2,
    kBlendInvSrcColor = 3,
    kBlendSrcAlpha = 4,
    kBlendInvSrcAlpha = 5,
    kBlendDestAlpha = 6,
    kBlendInvDestAlpha = 7,
    kBlendDestColor = 8,
    kBlendInvDestColor = 9,
};

// One corner of a particle quad. A quad is four vertices going round it:
// top-left, top-right, bottom-right, bottom-left of its texture.
struct Vertex {
    float x, y;
    uint32_t reserved; // written as 0, never read
    uint32_t color;    // 0xAARRGGBB
    float u, v;        // 0..1 over the kit's texture
};
static_assert(sizeof(Vertex) == 24);

inline constexpr int kVerticesPerQuad = 4;
// Every vertex buffer a host creates holds at least this many quads; the kit
// never writes more into one.
inline constexpr int kQuadsPerBuffer = 512;

class IDeviceObject {
public:
    virtual ~IDeviceObject() = default;
};

class IVertexBuffer : public IDeviceObject {
public:
    virtual int Lock() = 0;
    virtual int Unlock() = 0;
    // The buffer's memory: kQuadsPerBuffer quads of Vertex.
    virtual void* GetData() = 0;
};

class IVertexBuffer2 : public IDeviceObject {
public:
    // Copies size bytes from source to the buffer at byte offset.
    virtual int Write(const void* source, uint32_t offset, uint32_t size) = 0;
};

class ITexture : public IDeviceObject {};

// Pixels handed to the host for a texture: width × height pixels of four bytes
// red, green, blue, alpha. The bitmap refers to the pixels; it does not own
// them, and they stay valid while it lives.
class CBitmap {
public:
    CBitmap(const uint8_t* pixels, int width, int height, int pitch)
        : m_pixels(pixels), m_width(width), m_height(height), m_pitch(pitch)
    {
    }
    virtual ~CBitmap() = default;

    const uint8_t* GetPixels() const { return m_pixels; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetPitch() const { return m_pitch; }

private:
    const uint8_t* m_pixels;
    int m_width;
    int m_height;
    int m_pitch;
};

// The write-only buffer form over a lockable one, for hosts that have only
// the latter. Owns the inner buffer.
class CVertexBuffer2Adaptor final : public IVertexBuffer2 {
public:
    explicit CVertexBuffer2Adaptor(IVertexBuffer* inner) : m_inner(inner) {}
    ~CVertexBuffer2Adaptor() override { delete m_inner; }
    CVertexBuffer2Adaptor(const CVertexBuffer2Adaptor&) = delete;
    CVertexBuffer2Adaptor& operator=(const CVertexBuffer2Adaptor&) = delete;

    int Write(const void* source, uint32_t offset, uint32_t size) override
    {
        if (const int result = m_inner->Lock(); result != 0) {
            return result;
        }
        std::memcpy(static_cast<uint8_t*>(m_inner->GetData()) + offset, source, size);
        return m_inner->Unlock();
    }

    IVertexBuffer* GetBuffer() const { return m_inner; }

private:
    IVertexBuffer* m_inner;
};

class IDevice {
public:
    virtual ~IDevice() = default;

    // Blending of the quads drawn next, as two BlendFactor codes.
    virtual int SetBlendMode(int source, int destination) = 0;
    // The kit asks for kQuadsPerBuffer × 4 vertices of sizeof(Vertex) bytes,
    // usage 0 and format 0; a host may ignore the values.
    virtual int CreateVertexBuffer(IVertexBuffer** out, uint32_t vertexCount, uint32_t vertexSize,
                                   uint32_t usage, uint32_t format) = 0;
    virtual int CreateVertexBuffer2(IVertexBuffer2** out, uint32_t vertexCount, uint32_t vertexSize,
                                    uint32_t usage, uint32_t format) = 0;
    // The texture copies what it needs of the bitmap; the kit passes flags 0.
    virtual int CreateTexture(ITexture** out, const CBitmap* bitmap, uint32_t flags) = 0;
    virtual int CreateBitmap(CBitmap** out, const uint8_t* pixels, int width, int height,
                             int pitch) = 0;
    // The texture of the quads drawn next; the kit uses stage 0 only.
    virtual int SetTexture(int stage, ITexture* texture) = 0;
    // Draws quadCount quads starting at quad firstQuad of the buffer with the
    // current texture and blending; the kit passes flags 0.
    virtual int RenderQuads(IVertexBuffer* buffer, int firstQuad, int quadCount,
                            uint32_t flags) = 0;
    virtual int RenderQuads2(IVertexBuffer2* buffer, int firstQuad, int quadCount,
                             uint32_t flags) = 0;
};

} // namespace PyroParticles::PyroGraphics
