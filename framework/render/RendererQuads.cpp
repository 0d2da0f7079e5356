/*
 * Turns images, lines and outlines into quads for the renderer's batch. A shape is reduced to four
 * corners and four colours, and AddQuad makes two triangles of them, sets the texture and queues
 * them through AddTriangles. A line is a thin turned rectangle and an outline is four such lines,
 * so both end in the same path. Only DrawSprite can leave it: an image that is not power-of-two is
 * drawn by the engine at once, after a flush.
 */
#include "framework/render/Renderer.h"

#include "engine/graphics/Drawing.h"
#include "framework/render/GameBlendStates.h"
#include "framework/render/Image.h"
#include "framework/render/Math.h"
#include "framework/render/RenderTargetCache.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831855f;
const FloatRect kWholeImage{0.0f, 0.0f, 1.0f, 1.0f};

// The rectangle's corners (top-left, top-right, bottom-left, bottom-right)
// turned by the angle about the pivot, given as fractions of its size.
std::array<FloatPoint, 4> TurnedCorners(const FloatRect& rect, FloatPoint pivot, float angle)
{
    // The corners are measured from the pivot, turned, then moved back by centre. A 100 by 20
    // rectangle at (0, 0) with pivot (0, 0.5) has its centre at (0, 10); a quarter turn takes its
    // top-right corner, (100, -10) from the pivot, to (10, 110).
    const FloatPoint centre{rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
    const float left = -pivot.x * rect.width;
    const float right = rect.width + left;
    const float top = -pivot.y * rect.height;
    const float bottom = rect.height + top;
    const float cosA = Math::Cos(angle);
    const float sinA = Math::Sin(angle);
    const auto turn = [&](float x, float y) {
        return FloatPoint{x * cosA - y * sinA + centre.x, x * sinA + y * cosA + centre.y};
    };
    return {turn(left, top), turn(right, top), turn(left, bottom), turn(right, bottom)};
}

Color WithScaledAlpha(Color colour, uint8_t alpha)
{
    // The product is formed as an int, so it cannot wrap before the division: 128 scaled by 128
    // gives 64, and 255 leaves the alpha as it was.
    colour.a = static_cast<uint8_t>(colour.a * alpha / 255);
    return colour;
}

} // namespace

// With a gradient on, the passed colour gives at most its alpha; its red, green and blue are
// dropped. DrawImage asks for that alpha, so a faded image stays faded. DrawImageRotated, and
// lines and outlines through it, keep the gradient's own alpha.
Renderer::QuadColours Renderer::CornerColours(Color colour, bool gradientTakesAlpha) const
{
    Color first = gradientColour1;
    Color second = gradientColour2;
    if (gradientTakesAlpha) {
        first = WithScaledAlpha(first, colour.a);
        second = WithScaledAlpha(second, colour.a);
    }
    switch (gradientMode) {
    case 1:
        return {first, second, first, second};
    case 2:
        return {first, first, second, second};
    default:
        return {colour, colour, colour, colour};
    }
}

void Renderer::AddQuad(const ResourceRef<Image>& image, const Quad& corners, const FloatRect& src,
                       const QuadColours& colours)
{
    // Source fractions are scaled into texture coordinates: with texScaleX at 0.75, a source from
    // 0 to 1 gives u from 0 to 0.75.
    const float scaleX = image ? image->texScaleX : 1.0f;
    const float scaleY = image ? image->texScaleY : 1.0f;
    const float left = src.x * scaleX;
    const float right = (src.x + src.width) * scaleX;
    const float top = src.y * scaleY;
    const float bottom = (src.y + src.height) * scaleY;
    const auto vertex = [&](int corner, float u, float v) {
        return RenderVertex{corners[corner].x, corners[corner].y, colours[corner], u, v};
    };
    const RenderVertex topLeft = vertex(0, left, top);
    const RenderVertex topRight = vertex(1, right, top);
    const RenderVertex bottomLeft = vertex(2, left, bottom);
    const RenderVertex bottomRight = vertex(3, right, bottom);
    // Both triangles share the top-left to bottom-right diagonal and wind the same way. A negative
    // width or height reverses the two together.
    const RenderVertex triangles[6] = {topLeft, bottomRight, bottomLeft,
                                       topLeft, topRight,    bottomRight};
    // The texture must be set before the vertices go in: a change flushes what is waiting under
    // the old texture, and this quad then starts under its own.
    SetTexture(image);
    AddTriangles(triangles, 6);
}

void Renderer::DrawImage(const ResourceRef<Image>& image, const FloatRect& dst,
                         const FloatRect& src, Color colour)
{
    // A negative width puts the right-hand corners to the left of dst.x, which mirrors the
    // picture; SpriteAnimation::Draw flips this way.
    const float right = dst.x + dst.width;
    const float bottom = dst.y + dst.height;
    const Quad corners = {FloatPoint{dst.x, dst.y}, FloatPoint{right, dst.y},
                          FloatPoint{dst.x, bottom}, FloatPoint{right, bottom}};
    const QuadColours colours = CornerColours(colour, true);
    // The atlas's solid entry would stand in for untextured drawing; nothing
    // readies it, so this is the untextured quad.
    if (!image && m_cache && m_cache->IsAtlas(m_texture.Get()) && m_cache->solidSlot != nullptr &&
        m_cache->solidSlot->ready) {
        AddQuad(m_texture, corners, m_cache->solidSlot->rect, colours);
        return;
    }
    AddQuad(image, corners, src, colours);
}

void Renderer::DrawImageAt(const ResourceRef<Image>& image, const FloatRect& dst, Color colour)
{
    DrawImage(image, dst, kWholeImage, colour);
}

void Renderer::DrawImageRotated(const ResourceRef<Image>& image, const FloatRect& dst,
                                const FloatRect& src, float angle, FloatPoint pivot, Color colour)
{
    AddQuad(image, TurnedCorners(dst, pivot, angle), src, CornerColours(colour, false));
}

void Renderer::DrawSprite(const ResourceRef<Image>& image, const FloatRect& dst,
                          const FloatRect& src, Color colour)
{
    if (!image) {
        return;
    }
    if (image->powerOfTwo) {
        DrawImage(image, dst, src, colour);
        return;
    }
    // The engine call below bypasses the batch, so waiting triangles must be drawn first or they
    // would land on top of this sprite.
    Flush();
    // Batched vertices get transform2D later, but this path has to apply it here. Only two
    // opposite corners are projected and the other two are built from them, so the result stays
    // upright.
    const FloatPoint a = Project(transform2D, dst.x, dst.y);
    const FloatPoint b = Project(transform2D, dst.x + dst.width, dst.y + dst.height);
    const auto w = static_cast<float>(image->width);
    const auto h = static_cast<float>(image->height);
    // The engine takes the source in pixels: for an image 100 wide, a source starting at 0.25 and
    // 0.5 wide runs from 25 to 75.
    const float sx0 = src.x * w;
    const float sy0 = src.y * h;
    const float sx1 = (src.x + src.width) * w;
    const float sy1 = (src.y + src.height) * h;
    const uint32_t argb = colour.ToArgb();
    // The points go round the rectangle from the top-left, unlike the row by row order of Quad.
    grDrawSprite(gGameBlendState, {grPoint{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}},
                 image->GetSprite(), {grPoint{sx0, sy0}, {sx1, sy0}, {sx1, sy1}, {sx0, sy1}},
                 {argb, argb, argb, argb}, {0, 0, 0, 0}, 0);
}

void Renderer::DrawLine(FloatPoint a, FloatPoint b, Color colour, float width,
                        const ResourceRef<Image>& image, const FloatRect& src)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Rounding can push this slightly past 1 in size, where acos gives no number, hence the clamp
    // below.
    const float ratio = dx / length;
    // A zero length gives no number: it counts as pointing left.
    const float c = std::isnan(ratio) ? -1.0f : std::clamp(ratio, -1.0f, 1.0f);
    float angle = std::acos(c);
    // acos covers only half a turn, so lines going down the screen take the other half. From (0,
    // 0) to (0, 10) the ratio is 0 and acos gives a quarter turn; this makes it three quarters,
    // and the negated angle passed on equals a quarter turn from +x toward +y, which is down.
    if (-dy < 0.0f) {
        angle = kTwoPi - angle;
    }
    DrawImageRotated(image, {a.x, a.y, length, width}, src, -angle, {0.0f, 0.5f}, colour);
}

void Renderer::DrawRect(const FloatRect& rect, Color colour, float width)
{
    DrawRotatedRect(rect, {0.0f, 0.0f}, colour, width, 0.0f);
}

void Renderer::DrawRotatedRect(const FloatRect& rect, FloatPoint pivot, Color colour, float width,
                               float angle)
{
    const Quad corners = TurnedCorners(rect, pivot, angle);
    // Quad order would cross the rectangle diagonally, so the last two corners are swapped to walk
    // round its edge; the modulo below closes the loop. Each side is a quad of its own, so a
    // gradient starts afresh on each.
    const FloatPoint outline[4] = {corners[0], corners[1], corners[3], corners[2]};
    for (int i = 0; i < 4; ++i) {
        DrawLine(outline[i], outline[(i + 1) % 4], colour, width, ResourceRef<Image>(),
                 kWholeImage);
    }
}
