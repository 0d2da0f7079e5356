/*
 * Draws coloured, optionally textured triangles from the caller's arrays. grDrawPolygons and
 * grDrawMesh pack their arguments into a TriangleInput for DrawTriangles, which takes the indexed
 * path when there are indices and the strip path otherwise. Indexed triangles are expanded and
 * sent through grBatchTriangles2 in portions, while a strip is written straight into the vertices
 * that gRenderContext hands out. Input that fails a check draws nothing and reports nothing.
 */
#include "engine/graphics/Drawing.h"

#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/grRenderContext.h"

#include <algorithm>

namespace {

// Triangles of one batch: their vertices stay below the stream's capacity.
constexpr int kTrianglesPerBatch = 682;
// Limits of a strip, which must fit one batch.
constexpr int kStripTriangles = 1024;
constexpr int kStripVertices = 2048;

// Points and texCoords hold two floats per vertex, colours one value per vertex, indices three per
// triangle; null indices mean a strip. The arrays stay the caller's and are only read during the
// call.
struct TriangleInput {
    int vertexCount;
    const float* points;
    const uint32_t* colours;
    const float* texCoords; // null: all 0
    int triangleCount;
    const uint16_t* indices;
};

sVertexXYZDST2 ExpandedVertex(const TriangleInput& in, int i)
{
    const float u = in.texCoords != nullptr ? in.texCoords[2 * i] : 0.0f;
    const float v = in.texCoords != nullptr ? in.texCoords[2 * i + 1] : 0.0f;
    return {in.points[2 * i], in.points[2 * i + 1], 0.0f, in.colours[i], 0, u, v, 0.0f, 0.0f};
}

// Every triangle gets its own three vertices; more triangles than one batch
// holds go out in several batches.
void DrawIndexed(const BlendState& state, CBaseTexture* texture, const TriangleInput& in)
{
    const int indexCount = 3 * in.triangleCount;
    // The indices are checked before anything is sent, so one bad index rejects the whole call
    // instead of leaving it half drawn. An index equal to vertexCount is already out of range.
    if (std::any_of(in.indices, in.indices + indexCount,
                    [&](uint16_t index) { return index >= in.vertexCount; })) {
        return;
    }
    // Allocated once with room for 3 × 682 = 2046 vertices and overwritten by each batch, which
    // relies on drawing from one thread.
    static sVertexArrayTemplate<sVertexXYZDST2> vertices(3 * kTrianglesPerBatch);
    // 1500 triangles go out as 682, 682 and 136.
    for (int first = 0; first < in.triangleCount; first += kTrianglesPerBatch) {
        const int count = std::min(kTrianglesPerBatch, in.triangleCount - first);
        for (int k = 0; k < 3 * count; ++k) {
            vertices.vertices[size_t(k)] = ExpandedVertex(in, in.indices[3 * first + k]);
        }
        grBatchTriangles2(vertices.vertices.get(), kPrimTriangleList, uint32_t(count), state,
                          texture, nullptr);
    }
}

void DrawStrip(const BlendState& state, CBaseTexture* texture, const TriangleInput& in)
{
    // triangleCount is only held against its limit; the number drawn follows from the vertices, n
    // - 2. At least 3 vertices keep that unsigned difference from reaching 0 or wrapping.
    if (in.triangleCount > kStripTriangles || in.vertexCount > kStripVertices ||
        in.vertexCount < 3) {
        return;
    }
    const auto n = uint32_t(in.vertexCount);
    auto* out = static_cast<sVertexXYZDST1*>(
        gRenderContext.BeginVertices(1, kPrimTriangleStrip, n, n - 2, state, texture, nullptr));
    if (out == nullptr) {
        return;
    }
    for (int i = 0; i < in.vertexCount; ++i) {
        const sVertexXYZDST2 v = ExpandedVertex(in, i);
        out[i] = {v.x, v.y, 0.0f, v.diffuse, 0, v.u0, v.v0};
    }
    gRenderContext.EndVertices(n, n - 2);
    // Sent at once, since vertices appended to a strip would form triangles linking it to the next
    // shape.
    gRenderContext.FlushBatch();
}

void DrawTriangles(const BlendState& state, CBaseTexture* texture, const TriangleInput& in)
{
    if (gGraphics.sceneCount <= 0 || in.vertexCount <= 0 || in.triangleCount <= 0 ||
        in.points == nullptr || in.colours == nullptr) {
        return;
    }
    if (in.indices != nullptr) {
        DrawIndexed(state, texture, in);
    } else {
        DrawStrip(state, texture, in);
    }
}

} // namespace

void grDrawPolygons(const BlendState& state, int vertexCount, const float* points,
                    const uint32_t* colours, int triangleCount, const uint16_t* indices)
{
    DrawTriangles(state, nullptr, {vertexCount, points, colours, nullptr, triangleCount, indices});
}

void grDrawMesh(const BlendState& state, CBaseSprite* sprite, int vertexCount, const float* points,
                const uint32_t* colours, const float* texCoords, int triangleCount,
                const uint16_t* indices)
{
    if (sprite == nullptr || gGraphics.sceneCount <= 0) {
        return;
    }
    // Comes before frames is read, because loading may be what fills it.
    sprite->EnsureLoaded();
    const size_t pieces = sprite->frames.empty() ? 0 : sprite->frames[0].size();
    // One set of texture coordinates can address only one texture, so a sprite cut into several
    // pieces is not drawn. Without any piece the mesh is drawn untextured.
    if (pieces > 1) {
        return;
    }
    CBaseTexture* texture = pieces == 1 ? sprite->frames[0][0].texture : nullptr;
    DrawTriangles(state, texture,
                  {vertexCount, points, colours, texCoords, triangleCount, indices});
}
