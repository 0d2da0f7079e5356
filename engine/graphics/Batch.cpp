/*
 * Adds triangles to the render context's current batch and flushes it. Both batch functions
 * reserve space with BeginVertices, fill it and close it with EndVertices, using the same
 * two-coordinate vertex layout.
 */
#include "engine/graphics/Drawing.h"

#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/grRenderContext.h"

#include <cstring>

void grBatchTriangles(const sVertexXYZDST1* vertices, uint32_t type, uint32_t count,
                      const BlendState& state, CBaseTexture* texture0, CBaseTexture* texture1)
{
    const uint32_t n = grPrimitiveVertices(type, count);
    auto* out = static_cast<sVertexXYZDST2*>(
        gRenderContext.BeginVertices(2, type, n, count, state, texture0, texture1));
    // Nothing was reserved, so the draw is dropped and EndVertices must not be called.
    if (out == nullptr) {
        return;
    }
    for (uint32_t i = 0; i < n; ++i) {
        const sVertexXYZDST1& v = vertices[i];
        // The second texture coordinate pair is set to 0 because the source vertex has none.
        out[i] = {v.x, v.y, v.z, v.diffuse, v.specular, v.u, v.v, 0.0f, 0.0f};
    }
    gRenderContext.EndVertices(n, count);
}

void grBatchTriangles2(const sVertexXYZDST2* vertices, uint32_t type, uint32_t count,
                       const BlendState& state, CBaseTexture* texture0, CBaseTexture* texture1)
{
    const uint32_t n = grPrimitiveVertices(type, count);
    void* out = gRenderContext.BeginVertices(2, type, n, count, state, texture0, texture1);
    if (out == nullptr) {
        return;
    }
    // The source already has the batch's layout, so the vertices are copied as one block.
    std::memcpy(out, vertices, n * sizeof(sVertexXYZDST2));
    gRenderContext.EndVertices(n, count);
}

void grFlushBatch()
{
    gRenderContext.FlushBatch();
}

// Flushes only while a scene is open; otherwise pending triangles stay in the batch. grFlushBatch
// does not make this check.
void grFlush()
{
    if (gGraphics.sceneCount > 0) {
        gRenderContext.FlushBatch();
    }
}
