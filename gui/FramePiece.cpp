/*
 * Builds the nine pieces of a control's frame from three images, and draws lists of such pieces.
 * One corner and one border image serve all four sides by quarter turns. Pieces are painted in
 * array order, so later ones cover earlier ones.
 */
#include "gui/FramePiece.h"

#include "framework/render/Math.h"
#include "gui/WidgetStyle.h"

namespace Game {

void DrawFramePieces(Renderer* renderer, const FramePiece* pieces, int32_t count, Color colour)
{
    for (int32_t i = 0; i < count; ++i) {
        const FramePiece& draw = pieces[i];
        // Pieces can share an image, so the flag is written each time, false included; otherwise
        // the previous piece's mirroring would stick.
        draw.piece->mirrorX = draw.mirrored;
        if (draw.stretched) {
            draw.piece->DrawStretched(renderer, draw.rect, draw.angle, draw.pivot, colour);
        } else {
            draw.piece->Draw(renderer, {draw.rect.x, draw.rect.y}, colour);
        }
    }
}

std::array<FramePiece, 9> ControlFramePieces(const FloatRect& rect, Animation* corner,
                                             Animation* border, Animation* background)
{
    const float cw = corner->GetWidth();
    const float ch = corner->GetHeight();
    const float bh = border->GetHeight();
    const float x = rect.x;
    const float y = rect.y;
    const float w = rect.width;
    const float h = rect.height;
    const FloatPoint centre{0.5f, 0.5f};
    const FloatPoint topLeft{0.0f, 0.0f};
    const auto piece = [](Animation* image, const FloatRect& area, float angle, FloatPoint pivot) {
        return FramePiece{image, SnappedRect(area), angle, pivot};
    };
    // The side borders are laid out as horizontal strips of length h - 2 * ch and turned about
    // their top-left corner. With h = 100 and ch = 20, the right strip starts at (x + w, y + 20)
    // and runs 60 down the edge; the left one starts at y + 80 and runs up.
    return {{
        piece(corner, {x, y, cw, ch}, 0.0f, centre),
        piece(corner, {x + w - cw, y, cw, ch}, Math::HalfPi, centre),
        piece(corner, {x + w - cw, y + h - ch, cw, ch}, Math::Pi, centre),
        piece(corner, {x, y + h - ch, cw, ch}, -Math::HalfPi, centre),
        piece(border, {x + cw, y, w - 2 * cw, bh}, 0.0f, centre),
        piece(border, {x + w, y + ch, h - 2 * ch, bh}, Math::HalfPi, topLeft),
        piece(border, {x + cw, y + h - ch, w - 2 * cw, bh}, Math::Pi, centre),
        piece(border, {x, y + h - ch, h - 2 * ch, bh}, -Math::HalfPi, topLeft),
        piece(background, {x + cw, y + ch, w - 2 * cw, h - 2 * ch}, 0.0f, topLeft),
    }};
}

} // namespace Game
