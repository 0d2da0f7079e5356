// The rows of the map objects' pop-ups: icons and amounts side by side on a
// centre line, centred in the panel.
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/FormattedText.h"
#include "gamedata/TextInfo.h"
#include "gui/PopUpWindow.h"
#include "gui/WidgetStyle.h"
#include "objects/Animation.h"

namespace Game {

namespace {

// The result is dereferenced without a test, so the rows handed to these helpers must hold live
// TextInfo records and nothing else.
TextInfo& RowItemOf(const Handle& handle)
{
    return *ObjectAs<TextInfo>(handle);
}

// The image's size, or the laid-out text's.
FloatPoint RowItemSize(const TextInfo& item)
{
    // An image wins over a text. An item without an image must carry a laid-out text, because that
    // branch dereferences it unchecked.
    if (const auto* icon = ObjectAs<Animation>(item.Animation)) {
        return {icon->GetWidth(), icon->GetHeight()};
    }
    const auto& text = *ObjectAs<FormattedText>(item.Text);
    return {static_cast<float>(text.width), static_cast<float>(text.height)};
}

// With start equal to end the value is the same at whatever t; t = 1 also marks the tween as
// finished.
void SettleRowTween(Tween& tween, float value)
{
    tween.start = tween.end = value;
    tween.t = 1.0f;
}

// From where it is now, when the target changed.
void GlideRowTween(Tween& tween, float target)
{
    // Repeated calls with an unchanged target must leave t alone: setting it back to 0 on each
    // call would hold the glide at its start.
    if (tween.end != target) {
        tween.start = tween.GetValue();
        tween.end = target;
        tween.t = 0.0f;
    }
}

// Measures from X.end, the place the item is heading for, so the row's width is right even while
// its items still glide.
float RowItemRight(const TextInfo& item)
{
    return item.X.end + RowItemSize(item).x + item.Margins.Left + item.Margins.Right;
}

} // namespace

// Needs an image or text in each visible item, since x advances by the measured size plus margins.
// With widths 20 and 30 and a right margin of 2, the items go to x 0 and 22.
int32_t PopUpWindow::PlaceRowItems(float centreY, float dt, Array<Handle>& row)
{
    float x = 0.0f;
    bool inUse = false;
    for (const Handle& handle : row) {
        TextInfo& item = RowItemOf(handle);
        if (!item.Visible) {
            if (dt < 0.0f) {
                SettleRowTween(item.Fade, 0.0f);
            } else {
                GlideRowTween(item.Fade, 0.0f);
            }
            // A hidden item leaves x as it is, so the items after it close the gap while it fades.
            continue;
        }
        inUse = true;
        const FloatPoint size = RowItemSize(item);
        const float y = Snap(centreY - (size.y + item.Margins.Top + item.Margins.Bottom) * 0.5f);
        // A fully transparent item is put straight at its target and fades in there; gliding would
        // show it sliding in from its old place.
        if (dt < 0.0f || item.Fade.GetValue() == 0.0f) {
            SettleRowTween(item.X, x);
            SettleRowTween(item.Y, y);
            if (dt < 0.0f) {
                SettleRowTween(item.Fade, 1.0f);
            } else {
                GlideRowTween(item.Fade, 1.0f);
            }
        } else {
            GlideRowTween(item.X, x);
            GlideRowTween(item.Y, y);
        }
        x += size.x + item.Margins.Left + item.Margins.Right;
    }
    return inUse ? 1 : 0;
}

// Shifts the visible items together and keeps their spacing. With w 200 and padX 15 the inner half
// is 85; a row from 0 to 50 has its centre at 25, so an item at 0 moves to 60 and one at 22 to 82.
void PopUpWindow::CenterVisibleItems(const Handle& popUp, Array<Handle>& row)
{
    const TextInfo* first = nullptr;
    const TextInfo* last = nullptr;
    for (const Handle& handle : row) {
        const TextInfo& item = RowItemOf(handle);
        if (item.Visible) {
            first = first != nullptr ? first : &item;
            last = &item;
        }
    }
    if (first == nullptr) {
        return;
    }
    const auto& window = *ObjectAs<PopUpWindow>(popUp);
    // Taken before the loop below, which overwrites the X.end values it is built from.
    const float rowCentre = (first->X.end + RowItemRight(*last)) * 0.5f;
    const float innerHalf = (window.w - 2.0f * static_cast<float>(window.padX)) * 0.5f;
    // While the panel's width still glides, the positions keep their fractions; they are snapped
    // once the width tween has finished.
    const bool settled = window.wTween.t >= 1.0f;
    for (const Handle& handle : row) {
        TextInfo& item = RowItemOf(handle);
        if (item.Visible) {
            const float x = innerHalf - (rowCentre - item.X.end);
            SettleRowTween(item.X, settled ? Snap(x) : x);
        }
    }
}

// Row 0 must hold at least one item, visible or not, and its margins are not counted. A height of
// 24 gives a step of 25 and a halfLine of Snap(12).
float PopUpWindow::LineStep(float& halfLine) const
{
    const float height = RowItemSize(RowItemOf(rows.At(0).At(0))).y;
    halfLine = Snap(height * 0.5f);
    return height + 1.0f;
}

// Layout comes first because the centring reads the panel's width and the state of its width
// tween. rowCount must not exceed the number of rows.
void PopUpWindow::FinishRows(Handle anchor, float dx, float dy, int32_t rowCount, float dt)
{
    Layout(anchor, dx, dy);
    if (dt < 0.0f) {
        for (Tween* tween : {&xTween, &yTween, &wTween, &hTween}) {
            tween->start = tween->end;
            tween->t = 1.0f;
        }
        Update(0.001f);
    }
    const Handle self(ownIndex);
    for (int32_t i = 0; i < rowCount; ++i) {
        CenterVisibleItems(self, rows.At(i));
    }
}

// Clears the flags and nothing more; the fade-out starts with the next PlaceRowItems on the row.
void PopUpWindow::HideRowItems(Array<Handle>& row)
{
    for (const Handle& handle : row) {
        RowItemOf(handle).Visible = false;
    }
}

// The index must be at least 1, as the icon is the item just before the text. Zero and negative
// amounts both hide the pair.
void PopUpWindow::SetRowAmount(Array<Handle>& row, int32_t index, int32_t amount)
{
    TextInfo& text = RowItemOf(row.At(index));
    TextInfo& icon = RowItemOf(row.At(index - 1));
    const bool shown = amount >= 1;
    text.Text = NewFormattedText(shown ? WString::FromInt(amount) : WString(u"0"),
                                 gGame->defaultFont, -1, false);
    text.Visible = icon.Visible = shown;
}

} // namespace Game
