/*
 * Draws an axis-aligned part of a sprite by cutting it into the pieces of the current frame.
 * grBlitSprite checks its input, works out one linear mapping from sprite pixels to the screen,
 * and clips each piece to the source rectangle. BlitPiece then turns what is left into one batched
 * quad with its texture coordinates and colours. The other entry points only convert their
 * arguments and end in grBlitSprite, so its checks hold for them too.
 */
#include "engine/graphics/Drawing.h"

#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/CBaseTexture.h"
#include "engine/graphics/CornerColors.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/SpriteTexels.h"

#include <algorithm>
#include <cmath>

namespace {

bool AllEqual(const grCornerColors& c)
{
    return c[0] == c[1] && c[1] == c[2] && c[2] == c[3];
}

// Sprite pixels to screen: p × scale + origin on each axis.
struct BlitMapping {
    float scaleX, scaleY;
    float originX, originY;
    // The destination rectangle, for the corner colours.
    float left, top, width, height;
};

// The piece's part inside the source rectangle, in sprite pixels.
struct PixelRect {
    int left, top, right, bottom;
};

// The four corners' colours (top-left, top-right, bottom-left,
// bottom-right: vertex order) of a screen rectangle.
std::array<uint32_t, 4> VertexColors(const grCornerColors& c, bool same, const BlitMapping& m,
                                     float x0, float y0, float x1, float y1)
{
    if (same) {
        return {c[0], c[0], c[0], c[0]};
    }
    const float fx0 = (x0 - m.left) / m.width;
    const float fx1 = (x1 - m.left) / m.width;
    const float fy0 = (y0 - m.top) / m.height;
    const float fy1 = (y1 - m.top) / m.height;
    return {InterpolateCornerColors(c, fx0, fy0), InterpolateCornerColors(c, fx1, fy0),
            InterpolateCornerColors(c, fx0, fy1), InterpolateCornerColors(c, fx1, fy1)};
}

void BlitPiece(const BlendState& state, const SpritePiece& piece, const PixelRect& r,
               const BlitMapping& m, const grCornerColors& diffuse, const grCornerColors& specular)
{
    const float x0 = float(r.left) * m.scaleX + m.originX;
    const float x1 = float(r.right) * m.scaleX + m.originX;
    const float y0 = float(r.top) * m.scaleY + m.originY;
    const float y1 = float(r.bottom) * m.scaleY + m.originY;
    // Offsets count from the piece's own corner, not the source rectangle's: a piece at x 64
    // clipped to start at 70 begins 6 pixels into its texels.
    const float u0 = PieceTexelU(piece, float(r.left - piece.x));
    const float u1 = PieceTexelU(piece, float(r.right - piece.x));
    const float v0 = PieceTexelV(piece, float(r.top - piece.y));
    const float v1 = PieceTexelV(piece, float(r.bottom - piece.y));
    const auto d = VertexColors(diffuse, AllEqual(diffuse), m, x0, y0, x1, y1);
    const auto s = VertexColors(specular, AllEqual(specular), m, x0, y0, x1, y1);
    const sVertexXYZDST1 quad[4] = {{x0, y0, 0.0f, d[0], s[0], u0, v0},
                                    {x1, y0, 0.0f, d[1], s[1], u1, v0},
                                    {x0, y1, 0.0f, d[2], s[2], u0, v1},
                                    {x1, y1, 0.0f, d[3], s[3], u1, v1}};
    grBatchTriangles(quad, kPrimQuadList, 1, state, piece.texture, nullptr);
}

} // namespace

void grBlitSprite(const BlendState& state, float x, float y, float width, float height,
                  CBaseSprite* sprite, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                  const grCornerColors& diffuse, const grCornerColors& specular, int time)
{
    if (sprite == nullptr || gGraphics.sceneCount <= 0 || width == 0.0f || height == 0.0f) {
        return;
    }
    // A source rectangle reaching outside the sprite is rejected whole rather than trimmed, and an
    // empty one would make the scale divide by zero.
    if (sourceX < 0 || sourceY < 0 || sourceWidth <= 0 || sourceHeight <= 0 ||
        sourceX + sourceWidth > sprite->width || sourceY + sourceHeight > sprite->height) {
        return;
    }
    sprite->EnsureLoaded();
    // A negative frame index becomes a huge value in this cast, so the single comparison below
    // rejects both ends.
    const auto row = static_cast<size_t>(sprite->GetFrameIndex(time));
    if (row >= sprite->frames.size()) {
        return;
    }
    const float scaleX = width / float(sourceWidth);
    const float scaleY = height / float(sourceHeight);
    // A negative size mirrors the picture but still covers the area from x to x + |width|. With x
    // 10, width -20 and source pixels 0 to 10, the scale is -2 and the origin 30, so pixel 0 lands
    // at 30 and pixel 10 at 10.
    const BlitMapping m{scaleX,
                        scaleY,
                        (width > 0.0f ? 0.0f : -width) + x - float(sourceX) * scaleX,
                        (height > 0.0f ? 0.0f : -height) + y - float(sourceY) * scaleY,
                        x,
                        y,
                        std::fabs(width),
                        std::fabs(height)};
    for (const SpritePiece& piece : sprite->frames[row]) {
        // The overlap of piece and source: a piece over 0 to 64 with a source over 50 to 100
        // leaves 50 to 64. Pieces without overlap give an empty or reversed rectangle and are
        // skipped below.
        const PixelRect r{std::max<int>(piece.x, sourceX), std::max<int>(piece.y, sourceY),
                          std::min(piece.x + piece.Width(), sourceX + sourceWidth),
                          std::min(piece.y + piece.Height(), sourceY + sourceHeight)};
        if (r.left < r.right && r.top < r.bottom) {
            BlitPiece(state, piece, r, m, diffuse, specular);
        }
    }
}

void grBlitSpriteF(const BlendState& state, float x, float y, float width, float height,
                   CBaseSprite* sprite, int sourceX, int sourceY, int sourceWidth, int sourceHeight,
                   uint32_t colour, int time)
{
    grBlitSprite(state, x, y, width, height, sprite, sourceX, sourceY, sourceWidth, sourceHeight,
                 {colour, colour, colour, colour}, {0, 0, 0, 0}, time);
}

void grBlitSpriteInt(const BlendState& state, int x, int y, int width, int height,
                     CBaseSprite* sprite, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, uint32_t colour, int time)
{
    grBlitSpriteF(state, float(x), float(y), float(width), float(height), sprite, sourceX, sourceY,
                  sourceWidth, sourceHeight, colour, time);
}

void grDrawSpriteRect(int x, int y, int width, int height, CBaseSprite* sprite, int sourceX,
                      int sourceY, int sourceWidth, int sourceHeight, int time)
{
    // Built on the first call and reused by later ones.
    static const BlendState kTextureOnly(0x65010202);
    grBlitSpriteInt(kTextureOnly, x, y, width, height, sprite, sourceX, sourceY, sourceWidth,
                    sourceHeight, 0xFF000000, time);
}
