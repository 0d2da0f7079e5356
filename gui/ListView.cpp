/*
 * Shows rows of text one below another, scrolls them inside a clip rectangle and moves a thumb to
 * match. scroll is 0 at the top and turns negative further down, so a row's top is the list's top
 * plus topMargin, scroll and the heights above it. Touch, wheel and key handlers add to
 * pendingScroll, which Update feeds into scroll through Glide. items and layouts are parallel and
 * must change together.
 */
#include "gui/ListView.h"

#include "framework/media/Font.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"
#include "gui/FramePiece.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

constexpr int32_t kUp = 38;
constexpr int32_t kDown = 40;
// Black at half alpha.
constexpr Color kSelectedRow{0, 0, 0, 127};

// The cast is unchecked, so layouts may hold nothing but results of NewFormattedText.
const FormattedText& LayoutOf(const Handle& handle)
{
    return *static_cast<const FormattedText*>(static_cast<__BaseClass__*>(handle.Get()));
}

// The left and top edges belong to the rectangle, the right and bottom ones do not, so a point on
// a shared edge falls into one neighbour.
bool Holds(const FloatRect& rect, const FloatPoint& point)
{
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y &&
           point.y < rect.y + rect.height;
}

} // namespace

ListView::ListView()
{
    x = 0.0f;
    y = 0.0f;
    w = 200.0f;
    h = 200.0f;
    // The list starts out over the full width of 200, which leaves the scroll bar at x 200, y 10,
    // with no width and a height of 180. Until the areas are changed, no touch can fall into the
    // bar.
    listArea = {0.0f, 0.0f, w, 200.0f};
    scrollBarArea = {listArea.x + listArea.width, listArea.y + 10.0f, w - listArea.width,
                     listArea.height - 20.0f};
    thumb = {scrollBarArea.x, scrollBarArea.y, 0.0f, 0.0f};
    acceptsTouch = true;
    takesFocus = true;
    corner = NewAnimation("data\\images\\gui\\dialog_window\\text_field_corner");
    border = NewAnimation("data\\images\\gui\\dialog_window\\text_field_border");
    background = NewAnimation("data\\images\\gui\\dialog_window\\text_field_background");
}

float ListView::LineHeight() const
{
    return static_cast<float>(MainFont()->lineHeight);
}

// Reckoned from the row count alone: 10 rows at a line height of 20 give 200, whatever the single
// layouts measure.
float ListView::ContentHeight() const
{
    return static_cast<float>(layouts.Count()) * LineHeight();
}

float ListView::RowHeight(int32_t i) const
{
    return static_cast<float>(LayoutOf(layouts.At(i)).height);
}

void ListView::AddItem(const WString& text)
{
    items.Add(text);
    layouts.Add(NewFormattedText(text, MainFont(), -1, false));
    CountVisibleRows();
    thumb.height = ThumbHeight();
}

// The result sets how far a touch beside the thumb scrolls. An empty list leaves both ends at -1
// and gives 0.
void ListView::CountVisibleRows()
{
    int32_t first = -1;
    int32_t last = -1;
    float rowTop = ListTop() + topMargin + scroll;
    for (int32_t i = 0; i < layouts.Count(); ++i) {
        const FormattedText& layout = LayoutOf(layouts.At(i));
        // An empty text has no first glyph: it counts as one at 0.
        const float glyphY =
            layout.glyphs.Count() > 0 ? static_cast<float>(layout.glyphs.At(0).y) : 0.0f;
        const float top = rowTop + glyphY;
        rowTop += static_cast<float>(layout.height);
        if (first < 0 && top > 0.0f) {
            first = i;
        }
        if (last < 0 && top > y + h) {
            last = i;
        }
    }
    if (last < 0) {
        last = layouts.Count() - 1;
    }
    visibleCount = last - first;
}

// The thumb takes the visible share of the bar: a list 200 high over content of 400 gives a bar of
// 180 a thumb of 90. Content that fits fills the bar, which also keeps an empty list away from the
// division.
float ListView::ThumbHeight() const
{
    const float content = ContentHeight();
    if (listArea.height >= content) {
        return scrollBarArea.height;
    }
    return scrollBarArea.height * listArea.height / content;
}

void ListView::RemoveItem(int32_t index)
{
    if (index < 0 || index >= items.Count()) {
        return;
    }
    items.RemoveAt(index);
    layouts.RemoveAt(index);
    const float height = ThumbHeight();
    thumb.y += height - thumb.height;
    thumb.height = height;
}

// An index of -1 is valid and clears the selection. Choosing the selected row again still
// notifies.
void ListView::SetSelectedIndex(int32_t index, bool notify)
{
    if (index < -1 || index >= items.Count()) {
        return;
    }
    selected = index;
    if (notify) {
        onSelectionChanged.Invoke(Handle(ownIndex));
    }
}

bool ListView::SelectItemByText(const WString& text, bool notify)
{
    const int32_t index = items.IndexOf(text);
    if (index < 0) {
        return false;
    }
    // Aims to bring the row to the list's top: row 5 at a line height of 20 gives -100, so from a
    // scroll of -40 another -60 is pending. This replaces any scroll still pending.
    const float target = -(LineHeight() * static_cast<float>(index));
    pendingScroll = target - scroll;
    if (!smoothScrolling) {
        scroll = target;
        pendingScroll = 0.0f;
    }
    SetSelectedIndex(index, notify);
    return true;
}

WString ListView::GetSelectedText() const
{
    // The upper bound is checked too, because RemoveItem leaves selected as it was.
    if (selected < 0 || selected >= items.Count()) {
        return WString();
    }
    return items.At(selected);
}

// Adds up the rows as DrawRows does, so that the row found is the one drawn there, up to rounding.
// A change to one sum must go into the other.
int32_t ListView::ItemAt(const FloatPoint& point) const
{
    if (point.x < ListLeft() || point.x >= ListLeft() + listArea.width) {
        return -1;
    }
    float top = ListTop() + topMargin + scroll;
    for (int32_t i = 0; i < layouts.Count(); ++i) {
        const float height = RowHeight(i);
        if (point.y >= top && point.y < top + height) {
            return i;
        }
        top += height;
    }
    return -1;
}

void ListView::OnTouchDown(const FloatPoint& point, int32_t id)
{
    Control::OnTouchDown(point, id);
    // Rows come first: the bar and thumb are tried when the point hits no row.
    if (const int32_t row = ItemAt(point); row >= 0) {
        SetSelectedIndex(row, true);
        return;
    }
    // The bar and thumb rectangles are kept relative to the control.
    const FloatPoint local = ToLocal(point);
    if (!Holds(scrollBarArea, local)) {
        return;
    }
    const float page = static_cast<float>(visibleCount) * LineHeight();
    if (Holds(thumb, local)) {
        dragging = true;
        lastDragY = point.y;
    } else if (local.y < thumb.y) {
        pendingScroll += page;
    } else {
        pendingScroll -= page;
    }
}

void ListView::OnTouchMove(const FloatPoint& point, int32_t id)
{
    Control::OnTouchMove(point, id);
    if (dragging) {
        // A drag along the whole bar covers the whole content, and dragging down scrolls
        // negatively: 18 points down a bar of 180 over content of 400 add -40. lastDragY moves
        // along, so each event adds just its own part.
        pendingScroll += (lastDragY - point.y) / scrollBarArea.height * ContentHeight();
        lastDragY = point.y;
    }
}

void ListView::OnTouchUp(const FloatPoint& point, int32_t id)
{
    Control::OnTouchUp(point, id);
    dragging = false;
}

void ListView::OnWheel(float steps)
{
    Control::OnWheel(steps);
    pendingScroll += LineHeight() * steps;
}

void ListView::OnKeyDown(int32_t key, int32_t flags)
{
    if (key == kDown) {
        if (selected < items.Count() - 1) {
            SetSelectedIndex(selected + 1, true);
        }
        // The list scrolls a line even when the selection is already at its end.
        pendingScroll -= LineHeight();
    } else if (key == kUp) {
        if (selected > 0) {
            SetSelectedIndex(selected - 1, true);
        }
        pendingScroll += LineHeight();
    }
    // Arrow keys are passed on as well, after the list has used them.
    keyDelegate.Invoke(key, flags);
}

void ListView::Update(float dt)
{
    Control::Update(dt);
    const float content = ContentHeight();
    if (pendingScroll != 0.0f && content > listArea.height) {
        Glide(dt);
    } else if (listArea.height > content) {
        scroll = 0.0f;
        pendingScroll = 0.0f;
    }
    // The thumb shows the scroll's share of the content.
    if (layouts.Count() > 0) {
        thumb.y = scrollBarArea.y - scroll / content * scrollBarArea.height;
    }
}

void ListView::Glide(float dt)
{
    // Six times the remaining distance per second.
    const float step = pendingScroll * dt * 6.0f;
    // The first row must not sink below its place at the top, so scroll stops at 0 and the rest of
    // the movement is dropped.
    if (scroll + step > 0.0f) {
        scroll = 0.0f;
        pendingScroll = 0.0f;
        return;
    }
    const float contentBottom = ListTop() + ContentHeight() + scroll;
    const float viewBottom = ListTop() + listArea.height;
    // For a list 200 high over content of 400, a scroll of -190 and a step of -15, the bottom
    // would land at 195, above the list's 200. The scroll takes -10 instead and ends at -200.
    if (viewBottom >= contentBottom + step) {
        // The content's bottom stops at the list's bottom.
        scroll += viewBottom - contentBottom;
        pendingScroll = 0.0f;
        return;
    }
    // What scroll gains, pendingScroll loses, so the target stays fixed while the steps shrink:
    // 100 pending at a tick of 0.1 moves 60 and leaves 40.
    scroll += step;
    pendingScroll -= step;
}

// Sums the truncated positions of the enclosing controls, up to the first parent that is no
// Control. Draw adds it to the clip rectangle but not to the frame and rows.
FloatPoint ListView::AncestorOffset() const
{
    FloatPoint offset;
    for (Handle ancestor = GetParent(); auto* control = ObjectAs<Control>(ancestor);
         ancestor = control->GetParent()) {
        offset.x += static_cast<float>(static_cast<int32_t>(control->x));
        offset.y += static_cast<float>(static_cast<int32_t>(control->y));
    }
    return offset;
}

void ListView::Draw(Renderer* renderer)
{
    Control::Draw(renderer);
    const Renderer::ClipRect saved = renderer->GetClipRect();
    const FloatPoint offset = AncestorOffset();
    renderer->SetClipRect(SnapInt(ListLeft()) + static_cast<int32_t>(offset.x),
                          SnapInt(ListTop()) + static_cast<int32_t>(offset.y),
                          static_cast<int32_t>(listArea.width),
                          static_cast<int32_t>(listArea.height));
    const std::array<FramePiece, 9> frame =
        ControlFramePieces({ListLeft(), ListTop(), listArea.width, listArea.height}, corner.Get(),
                           border.Get(), background.Get());
    DrawFramePieces(renderer, frame.data(), 9, Color::White);
    DrawRows(renderer);
    // Queued drawing must go out while the list's clip still holds; restoring the old rectangle
    // first would let rows spill past the list.
    renderer->Flush();
    renderer->SetClipRect(saved.x, saved.y, saved.width, saved.height);
}

void ListView::DrawRows(Renderer* renderer) const
{
    const float areaTop = ListTop();
    const float areaBottom = areaTop + listArea.height;
    float top = areaTop + topMargin + scroll;
    for (int32_t i = 0; i < layouts.Count(); ++i) {
        const float height = RowHeight(i);
        // Just the drawn position is rounded. top keeps the exact sum, so rounding does not build
        // up down the list. Rows partly inside are drawn and the clip cuts them.
        const float rowTop = Snap(top);
        if (rowTop <= areaBottom && rowTop + height >= areaTop) {
            DrawRow(renderer, i, rowTop);
        }
        top += height;
    }
}

void ListView::DrawRow(Renderer* renderer, int32_t i, float top) const
{
    const FormattedText& layout = LayoutOf(layouts.At(i));
    const float left = Snap(ListLeft());
    const float right = ListLeft() + listArea.width;
    // Centres the text: a layout 120 wide in a list of 200 starts 40 in. A wider text gets a
    // negative offset and begins left of the list, where the clip cuts it.
    const float offset = (listArea.width - static_cast<float>(layout.width)) / 2;
    const bool isSelected = i == selected;
    // The dark bar goes down before the glyphs, so that the white text lies on it.
    if (isSelected) {
        renderer->DrawImageAt(ResourceRef<Image>(),
                              {left, top, listArea.width, static_cast<float>(layout.height)},
                              kSelectedRow);
    }
    for (int32_t k = 0; k < layout.glyphs.Count(); ++k) {
        const Glyph& glyph = layout.glyphs.At(k);
        // The row ends at the first glyph that would cross the right edge, so no letter is cut in
        // half there.
        if (static_cast<float>(glyph.x) + left + offset + static_cast<float>(glyph.w) > right) {
            break;
        }
        renderer->DrawGlyph(layouts.At(i), k, {left + offset, top},
                            isSelected ? Color::White : Color::Black);
    }
}

} // namespace Game
