/*
 * Sizes a bubble window around one wrapped text and draws it with its frame. The constructor lays
 * the text out first and derives the width and height from it, raising both to what the frame
 * pictures need. Draw asks BubblePieces for the frame at the current x and y on each call, so
 * moving the window needs no new layout.
 */
#include "hud/ShopItemDescriptionWindow.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "gui/WidgetStyle.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int32_t kDescriptionWrap = 250;
constexpr float kDescriptionPadding = 10.0f;

} // namespace

ShopItemDescriptionWindow::ShopItemDescriptionWindow(const WString& description)
{
    text = NewFormattedText(description, MainFont(), kDescriptionWrap, false);
    const auto& laidOut = *ObjectAs<FormattedText>(text);
    w = static_cast<float>(laidOut.width) + 2.0f * kDescriptionPadding;
    h = static_cast<float>(laidOut.height) + 2.0f * kDescriptionPadding;
    arrowImage = NewAnimation("data\\images\\gui\\shop\\help_arrow");
    backgroundImage = NewAnimation("data\\images\\gui\\shop\\help_background");
    borderImage = NewAnimation("data\\images\\gui\\shop\\help_border");
    cornerImage = NewAnimation("data\\images\\gui\\shop\\help_corner");
    layer = 513;
    // The width must hold two corners, the arrow and a whole border picture on each side of it,
    // however short the text. With corners 20, border 30 and arrow 40 wide, the least width is (30
    // + 20) x 2 + 40 = 140.
    w = std::max(w, (borderImage->GetWidth() + cornerImage->GetWidth()) * 2.0f +
                        arrowImage->GetWidth());
    h = std::max(h, cornerImage->GetHeight() * 2.0f + borderImage->GetWidth());
}

std::array<FramePiece, 13> ShopItemDescriptionWindow::BubblePieces() const
{
    const float cw = cornerImage->GetWidth();
    const float ch = cornerImage->GetHeight();
    const float eh = borderImage->GetHeight();
    const float aw = arrowImage->GetWidth();
    // Length of the bottom border on either side of the arrow; at the least width of 140 above it
    // is (140 - 40 - 40) / 2 = 30, one border picture.
    const float half = (w - 2.0f * cw - aw) / 2.0f;
    const FloatPoint centre{0.5f, 0.5f};
    const auto piece = [&](Animation* image, const FloatRect& area, float angle) {
        return FramePiece{image, SnappedRect(area), angle, centre};
    };
    Animation* back = backgroundImage.Get();
    Animation* corner = cornerImage.Get();
    Animation* border = borderImage.Get();
    FramePiece topLeft = piece(corner, {x, y, cw, ch}, 0.0f);
    topLeft.stretched = false;
    // The arrow hangs from the middle of the bottom edge. Its area has no height, so it must not
    // be stretched to fit.
    FramePiece arrow = piece(arrowImage.Get(), {x + (w - aw) / 2.0f, y + h, aw, 0.0f}, 0.0f);
    arrow.stretched = false;
    return {{
        piece(back, {x + cw, y, w - 2.0f * cw, h}, 0.0f),
        piece(back, {x, y + ch, cw, h - 2.0f * ch}, 0.0f),
        piece(back, {x + w - cw, y + ch, cw, h - 2.0f * ch}, 0.0f),
        topLeft,
        piece(corner, {x, y + h - ch, cw, ch}, -Math::HalfPi),
        piece(corner, {x + w - cw, y + h - ch, cw, ch}, Math::Pi),
        piece(corner, {x + w - cw, y, cw, ch}, Math::HalfPi),
        piece(border, {x + cw, y, w - 2.0f * cw, eh}, 0.0f),
        piece(border, {x + w, y + ch, eh, h - 2.0f * cw}, -Math::Pi),
        piece(border, {x, y + ch, eh, h - 2.0f * cw}, Math::Pi),
        piece(border, {x + cw, y + h, half, eh}, Math::Pi),
        piece(border, {x + (w - aw) / 2.0f + aw, y + h, half, eh}, Math::Pi),
        arrow,
    }};
}

void ShopItemDescriptionWindow::Draw(Renderer* renderer)
{
    if (fade < 0.0f) {
        return;
    }
    // The tint belongs to the renderer: without the restore at the end, later draws would take on
    // this window's fade.
    const Color savedTint = renderer->tint;
    renderer->tint.MultiplyBy(WhiteAlpha(fade));
    const std::array<FramePiece, 13> pieces = BubblePieces();
    DrawFramePieces(renderer, pieces.data(), static_cast<int32_t>(pieces.size()), Color::White);
    // The text starts on a whole point: with x at 100.7 its left edge is cut from 110.7 to 110.
    renderer->DrawFormattedText(text,
                                {static_cast<float>(static_cast<int32_t>(x + kDescriptionPadding)),
                                 static_cast<float>(static_cast<int32_t>(y + kDescriptionPadding))},
                                Color::Black);
    renderer->tint = savedTint;
}

} // namespace Game
