/*
 * Works out where each image of a window frame goes around a rectangle, with its size, turn and
 * mirroring. Load has to run first, because the three piece methods read sizes from the loaded
 * animations. Those methods return a new array and change nothing, so their order is free. The
 * arrays are built from raw pointers out of the handles held here, which must stay alive while the
 * pieces are in use.
 */
#include "gui/WindowFramePieces.h"

#include "framework/render/Math.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

struct FramePieceSize {
    float w;
    float h;
};

FramePieceSize SizeOfPiece(const HandleOf<Animation>& piece)
{
    return {piece->GetWidth(), piece->GetHeight()};
}

} // namespace

void WindowFramePieces::Load()
{
    const String folder("data\\images\\gui\\dialog_window\\");
    // Names are appended straight to the folder, which is why it ends in a backslash.
    const auto load = [&folder](const char* name) { return NewAnimation(folder + String(name)); };
    shadowCorner = load("dialog_background_shadow_corner");
    shadow = load("dialog_background_shadow");
    background = load("dialog_background");
    cornerTop = load("dialog_corner_top");
    cornerBot = load("dialog_corner_bot");
    borderTop = load("dialog_border_top");
    borderBot = load("dialog_border_bot");
    sideTop = load("dialog_side_top");
    sideBot = load("dialog_side_bot");
    sideWeave = load("dialog_side_weave");
    cornerLight = load("dialog_corner_light");
    borderLight = load("dialog_border_light");
}

// One corner image and one border image serve all four sides by turning. Corners are centred on
// those of the rectangle: with a 40 by 40 image and a 200 by 100 rectangle at 0, 0, the unturned
// one starts at 180, -20, around the top right corner at 200, 0.
std::array<FramePiece, 8> WindowFramePieces::GlowPieces(const FloatRect& rect) const
{
    const auto [x, y, w, h] = rect;
    const FramePieceSize corner = SizeOfPiece(cornerLight);
    const float border = borderLight->GetHeight();
    const float hw = Snap(corner.w / 2);
    const float hh = Snap(corner.h / 2);
    Animation* c = cornerLight.Get();
    Animation* b = borderLight.Get();
    const FloatPoint bottomLeft{0.0f, 1.0f};
    const FloatPoint topLeft{0.0f, 0.0f};
    // A turned piece is placed by its pivot, not by the top left of the area it ends up covering:
    // the bottom border starts at its right end and runs left. The side borders give their length
    // as width, since the size applies before the turn.
    return {{
        {c, {x + hw, y - hh, corner.w, corner.h}, -Math::HalfPi, bottomLeft},
        {c, {x + hw, y + h - hh - corner.h, corner.w, corner.h}, Math::Pi, bottomLeft},
        {c, {x + w - hw, y - hh, corner.w, corner.h}, 0.0f, bottomLeft},
        {c, {x + w - hw, y + h - hh - corner.h, corner.w, corner.h}, Math::HalfPi, bottomLeft},
        {b, {x + hw, y - hh, w - corner.w, border}, 0.0f, topLeft},
        {b, {x + w - hw, y + h + hh, w - corner.w, border}, Math::Pi, topLeft},
        {b, {x + w + hw, y + hh + 1, h - corner.h, border}, Math::HalfPi, topLeft},
        {b, {x - hw, y + h - hh, h - corner.h, border}, -Math::HalfPi, topLeft},
    }};
}

std::array<FramePiece, 9> WindowFramePieces::ShadowPieces(const FloatRect& rect) const
{
    const auto [x, y, w, h] = rect;
    const FramePieceSize corner = SizeOfPiece(shadowCorner);
    const float strip = shadow->GetHeight();
    // Room left between the corners, each set in by 2: with w 200 and corners 30 wide, 200 - 64 =
    // 136.
    const float across = w - 2 * (corner.w + 2);
    const float down = h - 2 * (corner.h + 2);
    Animation* c = shadowCorner.Get();
    Animation* s = shadow.Get();
    const FloatPoint centre{0.5f, 0.5f};
    const FloatPoint topLeft{0.0f, 0.0f};
    const float right = x + w - corner.w - 2;
    const float bottom = y + h - corner.h - 2;
    // A half turn about the centre leaves a strip on its own rectangle. A quarter turn would not,
    // so the side strips turn about their top left, placed at the end where the strip begins.
    return {{
        {c, SnappedRect({x + 2, y + 2, corner.w, corner.h}), -Math::HalfPi, centre},
        {c, SnappedRect({right, y + 2, corner.w, corner.h}), 0.0f, centre},
        {c, SnappedRect({right, bottom, corner.w, corner.h}), Math::HalfPi, centre},
        {c, SnappedRect({x + 2, bottom, corner.w, corner.h}), Math::Pi, centre},
        {s, SnappedRect({x + corner.w + 2, y + 2, across, strip}), 0.0f, centre},
        {s, SnappedRect({x + w - 2, y + corner.h + 2, down, strip}), Math::HalfPi, topLeft},
        {s, SnappedRect({x + corner.w + 2, bottom, across, strip}), Math::Pi, centre},
        {s, SnappedRect({x + 2, bottom, down, strip}), -Math::HalfPi, topLeft},
        {background.Get(), SnappedRect({x + corner.w + 2, y + corner.h + 2, across, down}), 0.0f,
         topLeft},
    }};
}

std::array<FramePiece, 12> WindowFramePieces::EdgePieces(const FloatRect& rect) const
{
    const auto [x, y, w, h] = rect;
    const FramePieceSize top = SizeOfPiece(cornerTop);
    const FramePieceSize bot = SizeOfPiece(cornerBot);
    const FramePieceSize weave = SizeOfPiece(sideWeave);
    // Height of each stretched side part. With h 200, both corners 40 and the weave 20 high it is
    // 50: the sides cover 40 to 90 and 110 to 160, with the weave between them. A rectangle lower
    // than corners and weave together would make it negative.
    const float side = (h - top.h - bot.h - weave.h) / 2;
    const float weaveY = y + (h - weave.h) / 2;
    const float lowerY = y + bot.h + weave.h + side;
    const float topWidth = sideTop->GetWidth();
    const float botWidth = sideBot->GetWidth();
    // Plain pieces give a position and a zero size, stretched ones the area to fill. One image
    // serves both the left and the right, mirrored on the right.
    const auto plain = [](Animation* piece, float px, float py, bool mirrored) {
        return FramePiece{piece, SnappedRect({px, py, 0.0f, 0.0f}), 0.0f, {}, false, mirrored};
    };
    const auto stretched = [](Animation* piece, const FloatRect& area, bool mirrored) {
        return FramePiece{piece, SnappedRect(area), 0.0f, {}, true, mirrored};
    };
    return {{
        plain(cornerTop.Get(), x, y, false),
        plain(cornerTop.Get(), x + w - top.w, y, true),
        plain(cornerBot.Get(), x, y + h - bot.h, false),
        plain(cornerBot.Get(), x + w - bot.w, y + h - bot.h, true),
        stretched(borderTop.Get(), {x + top.w, y, w - 2 * top.w, borderTop->GetHeight()}, false),
        stretched(borderBot.Get(),
                  {x + bot.w, y + h - bot.h + 4, w - 2 * bot.w, borderBot->GetHeight()}, false),
        plain(sideWeave.Get(), x - 8, weaveY, false),
        plain(sideWeave.Get(), x + w - 13, weaveY, true),
        stretched(sideTop.Get(), {x, y + top.h, topWidth, side}, false),
        stretched(sideTop.Get(), {x + w - topWidth, y + top.h, topWidth, side}, true),
        stretched(sideBot.Get(), {x, lowerY, botWidth, side}, false),
        stretched(sideBot.Get(), {x + w - botWidth, lowerY, botWidth, side}, true),
    }};
}

} // namespace Game
