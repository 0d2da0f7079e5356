/*
 * Collects coloured, textured triangles in arrays and hands them to the engine in batches. The 2D
 * transform and tint are worked into each vertex as it is appended, so they can change in
 * mid-batch. Texture, blend state, target, matrix and clip apply to a whole engine call, so their
 * setters flush what is queued before changing anything.
 */
#include "framework/render/Renderer.h"

#include "engine/graphics/Drawing.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTargets.h"
#include "framework/render/GameBlendStates.h"
#include "framework/render/Image.h"
#include "framework/render/RenderTargetCache.h"
#include "framework/render/Widescreen.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int32_t kWidestLeft = -171;
constexpr int32_t kWidestWidth = 1366;

platform::Matrix ToEngine(const Matrix4& matrix)
{
    platform::Matrix out;
    for (int i = 0; i < 16; ++i) {
        // Row and column come from the flat index: element 13 goes to row 3, column 1.
        out.m[i / 4][i % 4] = matrix.m[i];
    }
    return out;
}

} // namespace

Renderer::Renderer()
    : m_positions(2 * kBatchVertices), m_colours(kBatchVertices), m_texCoords(2 * kBatchVertices),
      m_indices(kBatchVertices)
{
    // Counting indices make each three consecutive vertices a triangle. They are 16 bits wide, so
    // a batch above 65536 vertices would wrap them.
    std::iota(m_indices.begin(), m_indices.end(), uint16_t{0});
    Reset();
}

Renderer::~Renderer() = default;

// Queued vertices are dropped, not drawn, and the clip is merely recorded here without telling the
// engine.
void Renderer::Reset()
{
    m_texture.Release();
    m_target.Release();
    m_blend = nullptr;
    m_count = 0;
    transform2D = Transform2D::Identity;
    tint = Color::White;
    m_clip = {kWidestLeft, 0, kWidestWidth, height};
}

bool Renderer::BeginFrame()
{
    GetRenderTargetCache();
    gGameBlendState = gDefaultBlendState;
    // Read before the target is changed, because SetRenderTarget returns to this one when its
    // image is null.
    m_backBuffer = grGetRenderTarget();
    grSetRenderTarget(nullptr);
    SetClipToStrip();
    grRestoreDevice();
    transform2D = Transform2D::Identity;
    return true;
}

void Renderer::EndFrame(bool skipWhenEmpty)
{
    if (m_count == 0 && skipWhenEmpty) {
        return;
    }
    Flush();
}

void Renderer::Flush()
{
    DrawBatch(m_indices.data(), m_count / 3);
}

void Renderer::DrawBatch(const uint16_t* indices, int32_t triangles)
{
    // Lets the setters flush freely, as an empty batch costs no engine call.
    if (m_count == 0) {
        return;
    }
    if (m_texture) {
        // The sprite is fetched at draw time because GetSprite may rebuild a lost render target.
        grDrawMesh(gGameBlendState, m_texture->GetSprite(), m_count, m_positions.data(),
                   m_colours.data(), m_texCoords.data(), triangles, indices);
    } else {
        grDrawPolygons(gGameBlendState, m_count, m_positions.data(), m_colours.data(), triangles,
                       indices);
    }
    m_count = 0;
}

void Renderer::SetTexture(const ResourceRef<Image>& image)
{
    if (image != m_texture) {
        // The queued vertices still belong to the old texture, so they go out before it is
        // replaced.
        Flush();
        m_texture = image;
    }
}

void Renderer::SetBlendState(const BlendState* preset)
{
    // Presets are compared by address; editing the one in force and setting it again has no
    // effect.
    if (preset == m_blend) {
        return;
    }
    Flush();
    m_blend = preset;
    gGameBlendState = preset != nullptr ? *preset : gDefaultBlendState;
}

void Renderer::SetRenderTarget(const ResourceRef<Image>& image)
{
    if (image == m_target || (image && !image->isRenderTarget)) {
        return;
    }
    Flush();
    m_target = image;
    if (m_target) {
        grSetRenderTarget(m_target->renderTarget);
    } else {
        grSetRenderTarget(m_backBuffer);
        SetClipToStrip();
    }
    // The matrix sent to the engine depends on the target's size, so it is worked out again for
    // the new target.
    SetTransform(m_transform);
}

// Extends the matrix to pixels: y is flipped, the range -1 to 1 is moved to 0 to 2, and half the
// target's size scales it. On a target 256 wide, x = 0.5 becomes 1.5 * 128 = 192. The widescreen
// shift comes last, in pixels, and applies to the screen alone.
void Renderer::SetTransform(const Matrix4& matrix)
{
    Flush();
    m_transform = matrix;
    const float halfWidth = m_target ? 0.5f * static_cast<float>(m_target->width) : 0.5f * width;
    const float halfHeight = m_target ? 0.5f * static_cast<float>(m_target->height) : 0.5f * height;
    Matrix4 model = Matrix4::Multiply(matrix, Matrix4::Scale(1.0f, -1.0f, 1.0f));
    model *= Matrix4::Translation(1.0f, 1.0f, 0.0f);
    model *= Matrix4::Scale(halfWidth, halfHeight, 1.0f);
    if (gWidescreen && !m_target) {
        model *= Matrix4::Translation(static_cast<float>(gWidescreenOffset), 0.0f, 0.0f);
    }
    grSetTransform(ToEngine(model));
}

void Renderer::SetClipRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    Flush();
    m_clip = {x, y, width, height};
    const int32_t shift = gWidescreen ? gWidescreenOffset : 0;
    // The engine call takes edges, not a size: x 10 and width 100 with a shift of 50 give 60 to
    // 160. m_clip keeps the unshifted values.
    grSetClipRect(x + shift, y, x + width + shift, y + height);
}

void Renderer::SetClipToStrip()
{
    // In widescreen the shift in SetClipRect cancels the negative x, so the clip runs from 0 to
    // width + 2 * gWidescreenOffset.
    SetClipRect(-gWidescreenOffset, 0, width + 2 * gWidescreenOffset, height);
}

RenderTargetCache* Renderer::GetRenderTargetCache()
{
    if (!m_cache) {
        m_cache = std::make_unique<RenderTargetCache>();
    }
    return m_cache.get();
}

void Renderer::AddVertices(const RenderVertex* vertices, int32_t n)
{
    if (m_count + n > kBatchVertices) {
        AddTriangles(vertices, n);
        return;
    }
    AppendVertices(vertices, n);
}

void Renderer::AddTriangles(const RenderVertex* vertices, int32_t n)
{
    while (m_count + n > kBatchVertices) {
        // Fills the batch with whole triangles: with 5 places free, 3 vertices go in. With fewer
        // than 3 free nothing is added, and the flush makes room.
        const int32_t fit = 3 * ((kBatchVertices - m_count) / 3);
        AppendVertices(vertices, fit);
        Flush();
        vertices += fit;
        n -= fit;
    }
    AppendVertices(vertices, n);
}

void Renderer::DrawTriangles(const RenderVertex* vertices, int32_t n, const uint16_t* indices,
                             int32_t indexCount)
{
    // The caller's indices count from its own first vertex, so the arrays must be empty before the
    // vertices are appended.
    Flush();
    if (n > kBatchVertices) {
        return;
    }
    AppendVertices(vertices, n);
    DrawBatch(indices, indexCount / 3);
}

void Renderer::AppendVertices(const RenderVertex* vertices, int32_t n)
{
    const bool tinted = !(tint == Color::White);
    for (int32_t i = 0; i < n; ++i) {
        const RenderVertex& in = vertices[i];
        // The flag alone decides, so it must be kept in step with the matrix.
        const FloatPoint position =
            transform2D.isIdentity ? FloatPoint{in.x, in.y} : Project(transform2D, in.x, in.y);
        const Color colour = tinted ? Color::Multiply(in.colour, tint) : in.colour;
        const size_t at = static_cast<size_t>(m_count + i);
        m_positions[2 * at] = position.x;
        m_positions[2 * at + 1] = position.y;
        m_colours[at] = colour.ToArgb();
        m_texCoords[2 * at] = in.u;
        m_texCoords[2 * at + 1] = in.v;
    }
    // A negative n copies nothing and must not lower the count either.
    m_count += std::max(n, 0);
}

FloatPoint Renderer::Project(const Transform2D& transform, float x, float y)
{
    const float* m = transform.m;
    // The third column gives the divisor, so a transform can have perspective; a point with w = 2
    // lands at half its computed x and y. A w of 0 has no finite position and yields the origin.
    const float w = x * m[2] + y * m[5] + m[8];
    if (w == 0.0f) {
        return {0.0f, 0.0f};
    }
    return {(x * m[0] + y * m[3] + m[6]) / w, (x * m[1] + y * m[4] + m[7]) / w};
}
