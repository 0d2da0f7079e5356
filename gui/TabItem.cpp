/*
 * Draws one tab's header and its framed page. The constructor loads the pictures and measures the
 * header; SetIcon adds the icons later. The tab control calls DrawTab for an unselected tab, and
 * Draw followed by DrawSelectedTab for the selected one. Header, fill and border are placed
 * without the item's x and y, which shift the children alone.
 */
#include "gui/TabItem.h"

#include "framework/render/Renderer.h"
#include "gui/FramePiece.h"
#include "gui/WidgetStyle.h"

#include <array>

namespace Game {

namespace {

// The headers stand this far below the tab control's top.
constexpr float kTabHeaderTop = 3.0f;
constexpr float kTabHeaderGap = 10.0f;
// The page's fill: (A, R, G, B) = (230, 185, 182, 169).
constexpr Color kTabPageFill{185, 182, 169, 230};
// The page picture: white at 230 of 255.
constexpr Color kTabPictureColour{255, 255, 255, 230};
// Shared by the fill and the page picture, so that their top-left corners coincide.
constexpr FloatPoint kTabPageOrigin{7.0f, 42.0f};

} // namespace

TabItem::TabItem()
{
    Init();
}

void TabItem::Init()
{
    topBorder = NewAnimation("data\\images\\gui\\shop\\main_border_top");
    topCorner = NewAnimation("data\\images\\gui\\shop\\main_border_top_corner");
    side = NewAnimation("data\\images\\gui\\shop\\main_border_side");
    bottomBorder = NewAnimation("data\\images\\gui\\shop\\main_border_bot");
    bottomCorner = NewAnimation("data\\images\\gui\\shop\\main_border_bot_corner");
    header = NewAnimation("data\\images\\gui\\shop\\tab");
    selectedHeader = NewAnimation("data\\images\\gui\\shop\\tab_selected");
    // Every item starts at the same place: a header 120 wide gives headerX 130. Tabs standing side
    // by side need their own headerX set afterwards.
    headerX = header->GetWidth() + kTabHeaderGap;
    headerY = kTabHeaderTop;
    headerWidth = header->GetWidth();
    headerHeight = header->GetHeight();
}

void TabItem::SetIcon(const String& path)
{
    headerIcon = NewAnimation(path);
    selectedHeaderIcon = NewAnimation(path + String("_selected"));
}

void TabItem::DrawTab(Renderer* renderer)
{
    DrawHeader(renderer, *header, headerIcon.Get());
}

void TabItem::DrawSelectedTab(Renderer* renderer)
{
    DrawHeader(renderer, *selectedHeader, selectedHeaderIcon.Get());
}

void TabItem::DrawHeader(Renderer* renderer, Animation& image, Animation* icon)
{
    image.Draw(renderer, {Snap(headerX), Snap(kTabHeaderTop)}, Color::White);
    // There is no icon until SetIcon has run, and an icon without a sprite has nothing to draw;
    // the header then stands alone.
    if (icon == nullptr || !icon->sprite) {
        return;
    }
    // With headerX 130, a header 120 wide and an icon 40 wide, the icon starts at 170.
    const float iconX = headerX + (headerWidth - icon->GetWidth()) / 2;
    const float iconY = (image.GetHeight() - icon->GetHeight()) / 2 + 2;
    icon->Draw(renderer, {Snap(iconX), Snap(iconY)}, Color::White);
}

// The order is back to front: fill, picture, border, then the children on top.
void TabItem::Draw(Renderer* renderer)
{
    // With h 500 and a header 40 high the fill is 450 high and reaches from y 42 to 492.
    const float fillHeight = h - headerHeight - 10;
    renderer->DrawImageAt(ResourceRef<Image>(),
                          SnappedRect({kTabPageOrigin.x, kTabPageOrigin.y, w - 10, fillHeight}),
                          kTabPageFill);
    if (pagePicture) {
        pagePicture->Draw(renderer, kTabPageOrigin, kTabPictureColour);
    }
    DrawBorder(renderer);
    DrawChildren(renderer);
}

// Places the border from the picture sizes and w. The frame's height follows the side picture and
// not h: a header of 40, a corner of 20 and a side of 400 put the bottom edge at 460.
void TabItem::DrawBorder(Renderer* renderer)
{
    const float top = headerHeight;
    const float tcw = topCorner->GetWidth();
    const float tch = topCorner->GetHeight();
    const float sw = side->GetWidth();
    const float sh = side->GetHeight();
    const float bottom = top + tch + sh;
    // The unstretched pieces pass a zero width and height, since their rectangle gives a position
    // only. Mirroring lets one corner or side picture serve both edges.
    const auto piece = [](Animation* image, FloatRect rect, bool stretched, bool mirrored) {
        return FramePiece{image, SnappedRect(rect), 0.0f, {0.0f, 0.0f}, stretched, mirrored};
    };
    const std::array<FramePiece, 8> pieces{{
        piece(topCorner.Get(), {0, top, tcw, tch}, true, false),
        piece(topCorner.Get(), {w - tcw, top, 0, 0}, false, true),
        piece(topBorder.Get(), {tcw, top, w - sw, topBorder->GetHeight()}, true, false),
        piece(side.Get(), {-5, top + tch, 0, 0}, false, true),
        piece(side.Get(), {w - sw + 5, top + tch, 0, 0}, false, false),
        piece(bottomCorner.Get(), {0, bottom, bottomCorner->GetWidth(), bottomCorner->GetHeight()},
              true, false),
        piece(bottomCorner.Get(), {w - tcw, bottom, 0, 0}, false, true),
        piece(bottomBorder.Get(),
              {bottomCorner->GetWidth(), bottom + 3, w - sw, bottomBorder->GetHeight()}, true,
              false),
    }};
    DrawFramePieces(renderer, pieces.data(), int32_t(pieces.size()), Color::White);
}

void TabItem::DrawChildren(Renderer* renderer)
{
    const Transform2D saved = renderer->transform2D;
    // A plain move by the item's snapped position. Multiplying it with the saved transform keeps
    // whatever offset the caller had already set.
    Transform2D page = Transform2D{{1, 0, 0, 0, 1, 0, Snap(x), Snap(y), 1}, false};
    page.Multiply(saved);
    for (int32_t i = 0; i < children.items.Count(); ++i) {
        const Handle child = children.items.At(i);
        // Set again for each child, because a child's Draw may leave the renderer's transform
        // changed.
        renderer->transform2D = page;
        ObjectOf(child)->Draw(renderer);
    }
    // The caller goes on drawing, the selected header for one, and needs its own transform back.
    renderer->transform2D = saved;
}

} // namespace Game
