/*
 * Draws a sprite part onto four free screen corners, so it can be turned or slanted. For each
 * piece of the frame that touches the source area, the corners are copied with source points
 * relative to that piece, cut back to its edges, and sent as one quad. Corners run around the
 * shape: top-left, top-right, bottom-right, bottom-left.
 */
#include "engine/graphics/Drawing.h"

#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/CornerColors.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/SpriteTexels.h"

namespace {

// A corner of the quadrilateral: screen point, source point (relative to the
// piece being drawn) and colours.
struct Corner {
    grPoint p;
    grPoint s;
    uint32_t diffuse;
    uint32_t specular;
};

using Corners = std::array<Corner, 4>;

// Moves the screen point and colours only; the source point stays as it was because ClipToPiece
// still needs it for its next share and sets it afterwards.
void MoveTowards(Corner& c, const Corner& other, float t)
{
    c.p.x += (other.p.x - c.p.x) * t;
    c.p.y += (other.p.y - c.p.y) * t;
    c.diffuse = LerpColor(c.diffuse, other.diffuse, t);
    c.specular = LerpColor(c.specular, other.specular, t);
}

// Cuts each side whose two source points lie outside the piece back to the
// piece's edge, moving the screen corners by the share of the source edge
// that was outside.
void ClipToPiece(Corners& c, float width, float height)
{
    // If the left source points are at -16 and the right ones at 48, a quarter of the edge lies
    // outside (16 / 64), so the left screen corners move a quarter of the way right. Each later
    // cut works on the corners already moved by the earlier ones.
    if (c[0].s.x < 0.0f && c[3].s.x < 0.0f) {
        MoveTowards(c[0], c[1], -c[0].s.x / (c[1].s.x - c[0].s.x));
        MoveTowards(c[3], c[2], -c[3].s.x / (c[2].s.x - c[3].s.x));
        c[0].s.x = c[3].s.x = 0.0f;
    }
    if (c[1].s.x > width && c[2].s.x > width) {
        MoveTowards(c[1], c[0], (c[1].s.x - width) / (c[1].s.x - c[0].s.x));
        MoveTowards(c[2], c[3], (c[2].s.x - width) / (c[2].s.x - c[3].s.x));
        c[1].s.x = c[2].s.x = width;
    }
    if (c[0].s.y < 0.0f && c[1].s.y < 0.0f) {
        MoveTowards(c[0], c[3], -c[0].s.y / (c[3].s.y - c[0].s.y));
        MoveTowards(c[1], c[2], -c[1].s.y / (c[2].s.y - c[1].s.y));
        c[0].s.y = c[1].s.y = 0.0f;
    }
    if (c[3].s.y > height && c[2].s.y > height) {
        MoveTowards(c[3], c[0], (c[3].s.y - height) / (c[3].s.y - c[0].s.y));
        MoveTowards(c[2], c[1], (c[2].s.y - height) / (c[2].s.y - c[1].s.y));
        c[3].s.y = c[2].s.y = height;
    }
}

// Only the top-left and bottom-right source points are tested, which takes the source area to be
// upright. Merely touching edges do not count as overlap.
bool Overlaps(const SpritePiece& piece, const grPoint& topLeft, const grPoint& bottomRight)
{
    return topLeft.x < float(piece.x + piece.Width()) && bottomRight.x > float(piece.x) &&
           topLeft.y < float(piece.y + piece.Height()) && bottomRight.y > float(piece.y);
}

sVertexXYZDST1 ToVertex(const SpritePiece& piece, const Corner& c)
{
    return {c.p.x,
            c.p.y,
            0.0f,
            c.diffuse,
            c.specular,
            PieceTexelU(piece, c.s.x),
            PieceTexelV(piece, c.s.y)};
}

} // namespace

void grDrawSprite(const BlendState& state, const std::array<grPoint, 4>& corners,
                  CBaseSprite* sprite, const std::array<grPoint, 4>& source,
                  const grCornerColors& diffuse, const grCornerColors& specular, int time)
{
    if (sprite == nullptr || gGraphics.sceneCount <= 0) {
        return;
    }
    const auto row = static_cast<size_t>(sprite->GetFrameIndex(time));
    if (row >= sprite->frames.size()) {
        return;
    }
    for (const SpritePiece& piece : sprite->frames[row]) {
        if (!Overlaps(piece, source[0], source[2])) {
            continue;
        }
        // Every piece starts again from the caller's corners, since clipping changes them.
        Corners c;
        for (size_t i = 0; i < 4; ++i) {
            const grPoint s{source[i].x - float(piece.x), source[i].y - float(piece.y)};
            c[i] = {corners[i], s, diffuse[i], specular[i]};
        }
        ClipToPiece(c, float(piece.Width()), float(piece.Height()));
        // The last two corners swap places here, because the batch takes its vertices row by row:
        // top-left, top-right, bottom-left, bottom-right.
        const sVertexXYZDST1 quad[4] = {ToVertex(piece, c[0]), ToVertex(piece, c[1]),
                                        ToVertex(piece, c[3]), ToVertex(piece, c[2])};
        grBatchTriangles(quad, kPrimQuadList, 1, state, piece.texture, nullptr);
    }
}
