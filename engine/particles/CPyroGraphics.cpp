/*
 * Draws the particle kit's quads through the engine's batch. SetTexture and SetBlendMode only
 * store state, which the next RenderQuads uses: it gets the texture's sprite loaded, maps the
 * kit's coordinates into the sprite's atlas piece, and hands the converted quads to the batch.
 */
#include "engine/particles/CPyroGraphics.h"

#include "engine/graphics/CBaseTexture.h"
#include "engine/graphics/Drawing.h"
#include "engine/particles/CPyroSprite.h"
#include "engine/particles/CPyroTexture.h"
#include "engine/particles/CPyroVertexBuffer.h"

namespace PyroParticles {

using namespace PyroGraphics;

namespace {

// Texture modulated by the vertex colour, source-alpha blending.
constexpr uint32_t kParticleState = 0x65010404;

struct PieceMapping {
    float scaleU, offsetU, scaleV, offsetV;
};

// Scale and offset that take 0 to 1 across the piece to its place in the atlas. A piece 64 wide at
// left 128 of a 256 wide atlas gets scale 0.25 and offset 0.5, so u = 1 becomes 0.75.
PieceMapping MapPiece(const SpritePiece& piece)
{
    const auto w = float(piece.texture->width), h = float(piece.texture->height);
    return {float(piece.Width()) / w, float(piece.textureLeft) / w, float(piece.Height()) / h,
            float(piece.textureTop) / h};
}

sVertexXYZDST2 ToBatchVertex(const Vertex& kit, const PieceMapping& map)
{
    const float u = kit.u * map.scaleU + map.offsetU, v = kit.v * map.scaleV + map.offsetV;
    return {kit.x, kit.y, 0.0f, kit.color, 0, u, v, u, v};
}

} // namespace

CPyroGraphics::CPyroGraphics() : state_(kParticleState) {}

int CPyroGraphics::SetBlendMode(int source, int destination)
{
    // Each factor is stored plus one, the source in the low four bits and the destination in the
    // high four: 4 and 5 give 0x65. A factor of 15 wraps to 0.
    state_.blend = uint8_t(((source + 1) & 15) | ((destination + 1) << 4));
    return 0;
}

// The requested sizes are ignored, as each buffer has a fixed array of kQuadsPerBuffer quads.
int CPyroGraphics::CreateVertexBuffer(IVertexBuffer** out, uint32_t, uint32_t, uint32_t, uint32_t)
{
    *out = new CPyroVertexBuffer();
    return 0;
}

int CPyroGraphics::CreateVertexBuffer2(IVertexBuffer2** out, uint32_t vertexCount,
                                       uint32_t vertexSize, uint32_t usage, uint32_t format)
{
    IVertexBuffer* inner = nullptr;
    if (const int result = CreateVertexBuffer(&inner, vertexCount, vertexSize, usage, format);
        result != 0) {
        return result;
    }
    *out = new CVertexBuffer2Adaptor(inner);
    return 0;
}

// The texture's sprite copies the pixels, so the bitmap need not outlive this call.
int CPyroGraphics::CreateTexture(ITexture** out, const CBitmap* bitmap, uint32_t)
{
    *out = new CPyroTexture(*bitmap);
    return 0;
}

int CPyroGraphics::CreateBitmap(CBitmap** out, const uint8_t* pixels, int width, int height,
                                int pitch)
{
    *out = new CBitmap(pixels, width, height, pitch);
    return 0;
}

int CPyroGraphics::SetTexture(int, ITexture* texture)
{
    // Not owned: the texture must live until another is set or drawing ends. Null makes
    // RenderQuads draw nothing.
    texture_ = static_cast<CPyroTexture*>(texture);
    return 0;
}

int CPyroGraphics::RenderQuads(IVertexBuffer* buffer, int firstQuad, int quadCount, uint32_t)
{
    if (quadCount <= 0 || texture_ == nullptr) {
        return 0;
    }
    CPyroSprite* sprite = texture_->GetSprite();
    // The sprite may have been unloaded since the last draw, and loading can fail when no atlas
    // takes it. The piece is read only afterwards, because loading decides where it lies.
    sprite->EnsureLoaded();
    if (!sprite->IsLoaded()) {
        return 0;
    }
    const SpritePiece& piece = sprite->frames[0][0];
    const PieceMapping map = MapPiece(piece);
    // firstQuad + quadCount must stay within the buffer's kQuadsPerBuffer quads.
    const auto* quads = static_cast<const CPyroVertexBuffer*>(buffer)->Vertices() +
                        size_t(firstQuad) * kVerticesPerQuad;
    // The kit goes round each quad; the batch takes its bottom corners left
    // to right.
    static constexpr size_t kBatchCorner[kVerticesPerQuad] = {0, 1, 3, 2};
    sVertexArrayTemplate<sVertexXYZDST2> vertices(uint32_t(quadCount) * kVerticesPerQuad);
    for (size_t i = 0; i < vertices.count; ++i) {
        // i - corner is the quad's first vertex. For i = 6 the corner is 2 and the quad starts at
        // 4, so kit vertex 4 + 3 = 7 is taken.
        const size_t corner = i % kVerticesPerQuad;
        vertices.vertices[i] = ToBatchVertex(quads[i - corner + kBatchCorner[corner]], map);
    }
    grBatchTriangles2(vertices.vertices.get(), kPrimQuadList, uint32_t(quadCount), state_,
                      piece.texture, nullptr);
    return 0;
}

int CPyroGraphics::RenderQuads2(IVertexBuffer2* buffer, int firstQuad, int quadCount,
                                uint32_t flags)
{
    return RenderQuads(static_cast<CVertexBuffer2Adaptor*>(buffer)->GetBuffer(), firstQuad,
                       quadCount, flags);
}

} // namespace PyroParticles
