#pragma once

#include "framework/core/Array.h"
#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/WString.h"
#include "framework/render/FloatRect.h"
#include "gui/Control.h"
#include "objects/Animation.h"

#include <cstdint>

namespace Game {

// A framed, vertically scrolling list of one-line texts with at most one
// selected row. Scrolling always goes through a pending distance that the
// update glides off; the rows are clipped to the list area.
class ListView : public Control {
public:
    ListView();

    // Appends the text laid out in the main font, then counts the rows that
    // fit and sizes the thumb.
    void AddItem(const WString& text);
    // Indexes outside the items do nothing; the selection index stays.
    void RemoveItem(int32_t index);
    // 0 <= index < count, or -1; others do nothing.
    void SetSelectedIndex(int32_t index, bool notify);
    // The first equal item, glided to (or jumped to without smooth
    // scrolling); false when there is none.
    bool SelectItemByText(const WString& text, bool notify);
    // Empty when the selection is outside the items.
    WString GetSelectedText() const;
    // The row under a point of the parent's space; -1 for none.
    int32_t ItemAt(const FloatPoint& point) const;

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchMove(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnWheel(float steps) override;
    // Up and Down move the selection and scroll by a line; every key then
    // goes to keyDelegate.
    void OnKeyDown(int32_t key, int32_t flags) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    Array<WString> items;
    Array<Handle> layouts;
    // Relative to the list view.
    FloatRect listArea;
    FloatRect scrollBarArea;
    FloatRect thumb;
    bool dragging = false;
    // Still to scroll: positive moves the rows down.
    float pendingScroll = 0.0f;
    // Added to every row's y: 0 or negative.
    float scroll = 0.0f;
    float lastDragY = 0.0f;
    int32_t visibleCount = 0;
    int32_t selected = 0;
    bool smoothScrolling = true;
    // With the list view's handle when the selection is set with notice.
    Delegate onSelectionChanged;
    HandleOf<Animation> corner;
    HandleOf<Animation> border;
    HandleOf<Animation> background;
    float topMargin = 20.0f;

private:
    float LineHeight() const;
    float ContentHeight() const;
    float ListLeft() const { return x + listArea.x; }
    float ListTop() const { return y + listArea.y; }
    float RowHeight(int32_t i) const;
    void CountVisibleRows();
    float ThumbHeight() const;
    void Glide(float dt);
    void DrawRows(Renderer* renderer) const;
    void DrawRow(Renderer* renderer, int32_t i, float top) const;
    // Every ancestor's whole-point position, for the clip rectangle.
    FloatPoint AncestorOffset() const;
};

} // namespace Game
