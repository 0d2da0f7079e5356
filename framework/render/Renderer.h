#pragma once

#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/FloatRect.h"
#include "framework/render/Image.h"
#include "framework/render/Matrix4.h"
#include "framework/render/Transform2D.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CRenderTarget;
class RenderTargetCache;
struct BlendState;

// One vertex handed to the batch; three in a row make a triangle.
struct RenderVertex {
    float x = 0.0f;
    float y = 0.0f;
    Color colour;
    float u = 0.0f;
    float v = 0.0f;
};

// The game's one 2D drawing object, on the 1024 x 768 virtual screen (widened
// by the widescreen offset on both sides). Triangles collect in a batch of its
// own that reaches the engine only when the texture, blend preset, render
// target, transform or clip changes, when the batch is full, or at frame end.
// Main thread only.
class Renderer {
public:
    static constexpr int kBatchVertices = 2004;

    struct ClipRect {
        int32_t x;
        int32_t y;
        int32_t width;
        int32_t height;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Drops the texture and target without drawing, empties the batch and
    // restores the tint, transform2D and the widest clip; the gradient stays.
    void Reset();
    // Starts the frame's states, the screen as the target and the full strip
    // as the clip; always true.
    bool BeginFrame();
    void EndFrame(bool skipWhenEmpty);
    void Flush();

    void SetTexture(const ResourceRef<Image>& image);
    ResourceRef<Image> GetTexture() const { return m_texture; }
    // A preset (BlendState::Additive, ...) by address, or null for the
    // default block.
    void SetBlendState(const BlendState* preset);
    const BlendState* GetBlendState() const { return m_blend; }
    // Null is the screen; an image that is not a render target is ignored.
    void SetRenderTarget(const ResourceRef<Image>& image);
    ResourceRef<Image> GetRenderTarget() const { return m_target; }
    // matrix maps the caller's coordinates to normalised device coordinates
    // (y up); it is applied for the current target's size.
    void SetTransform(const Matrix4& matrix);
    const Matrix4& GetTransform() const { return m_transform; }
    // In virtual points; shifted by the widescreen offset.
    void SetClipRect(int32_t x, int32_t y, int32_t width, int32_t height);
    const ClipRect& GetClipRect() const { return m_clip; }
    // The point as transform2D places it on the screen.
    FloatPoint OnScreen(FloatPoint point) const { return Project(transform2D, point.x, point.y); }
    RenderTargetCache* GetRenderTargetCache();

    // Vertices waiting in the batch.
    int32_t Count() const { return m_count; }
    // n vertices in whole triangles; a list that would overflow the batch is
    // split as AddTriangles splits it.
    void AddVertices(const RenderVertex* vertices, int32_t n);
    // Splits between triangles, flushing whenever the batch is full.
    void AddTriangles(const RenderVertex* vertices, int32_t n);
    // Drawn at once with the caller's index triples; nothing when n exceeds
    // the batch.
    void DrawTriangles(const RenderVertex* vertices, int32_t n, const uint16_t* indices,
                       int32_t indexCount);

    // Source rectangles are fractions of the image. A null image draws an
    // untextured quad.
    void DrawImage(const ResourceRef<Image>& image, const FloatRect& dst, const FloatRect& src,
                   Color colour);
    // The whole image stretched over the rectangle.
    void DrawImageAt(const ResourceRef<Image>& image, const FloatRect& dst, Color colour);
    // Turned by angle (radians, +x toward +y) about the pivot, given as
    // fractions of the destination size.
    void DrawImageRotated(const ResourceRef<Image>& image, const FloatRect& dst,
                          const FloatRect& src, float angle, FloatPoint pivot, Color colour);
    // Images that are not power-of-two go through the engine's sprite pieces
    // (neither tint nor gradient; transform2D moves and scales only).
    void DrawSprite(const ResourceRef<Image>& image, const FloatRect& dst, const FloatRect& src,
                    Color colour);
    // A band of the given width whose axis starts half a width below a.
    void DrawLine(FloatPoint a, FloatPoint b, Color colour, float width,
                  const ResourceRef<Image>& image, const FloatRect& src);
    void DrawRect(const FloatRect& rect, Color colour, float width);
    void DrawRotatedRect(const FloatRect& rect, FloatPoint pivot, Color colour, float width,
                         float angle);

    // A laid-out text (a Game::FormattedText handle) glyph by glyph, with its
    // shadow, highlight and outline passes under the plain glyph.
    void DrawText(const Handle& text, int32_t x, int32_t y, Color colour);
    void DrawFormattedText(const Handle& text, FloatPoint pos, Color colour);
    // One glyph at pos plus its own offset, without effects.
    void DrawGlyph(const Handle& text, int32_t index, FloatPoint pos, Color colour);
    void DrawGlyphAtPixel(const Handle& text, int32_t index, int32_t x, int32_t y, Color colour);

    int32_t width = 1024;
    int32_t height = 768;
    // Multiplies every batched vertex colour; flush before changing it when
    // earlier vertices must keep the old one.
    Color tint = Color::White;
    // 0 none, 1 left to right, 2 top to bottom: image quads take their corner
    // colours from the two gradient colours.
    int32_t gradientMode = 0;
    Color gradientColour1 = Color::White;
    Color gradientColour2 = Color::White;
    // Applied to batched positions on the processor; identity at frame begin.
    Transform2D transform2D;

private:
    // Corners in the order top-left, top-right, bottom-left, bottom-right.
    using Quad = std::array<FloatPoint, 4>;
    using QuadColours = std::array<Color, 4>;

    void AppendVertices(const RenderVertex* vertices, int32_t n);
    void DrawBatch(const uint16_t* indices, int32_t triangles);
    void SetScreenTarget();
    void SetClipToStrip();
    QuadColours CornerColours(Color colour, bool gradientTakesAlpha) const;
    void AddQuad(const ResourceRef<Image>& image, const Quad& corners, const FloatRect& src,
                 const QuadColours& colours);
    static FloatPoint Project(const Transform2D& transform, float x, float y);

    std::unique_ptr<RenderTargetCache> m_cache;
    std::vector<float> m_positions;
    std::vector<uint32_t> m_colours;
    std::vector<float> m_texCoords;
    std::vector<uint16_t> m_indices;
    CRenderTarget* m_backBuffer = nullptr;
    int32_t m_count = 0;
    ResourceRef<Image> m_texture;
    const BlendState* m_blend = nullptr;
    ResourceRef<Image> m_target;
    Matrix4 m_transform;
    ClipRect m_clip{};
};
