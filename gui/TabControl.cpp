/*
 * Keeps one tab of its children selected and passes pointer events to that page alone. A touch on
 * a header changes the selection, Update repairs it when it no longer names a child, and Draw uses
 * it to tell the page from the plain headers.
 */
#include "gui/TabControl.h"

namespace Game {

HandleOf<TabItem> TabControl::GetTabAt(const FloatPoint& point) const
{
    const FloatPoint local = ToLocal(point);
    for (const Handle& child : children.items) {
        const auto* tab = ObjectAs<TabItem>(child);
        if (tab != nullptr && local.x >= tab->headerX &&
            local.x <= tab->headerX + tab->headerWidth && local.y < tab->headerHeight) {
            return HandleCast<TabItem>(child);
        }
    }
    return HandleOf<TabItem>();
}

void TabControl::OnTouchDown(const FloatPoint& point, int32_t id)
{
    // A touch off the headers yields an empty handle and keeps the selection. Selecting first
    // means a newly chosen page gets this same touch.
    if (HandleOf<TabItem> tab = GetTabAt(point)) {
        selected = tab;
    }
    ToSelected([&](TabItem& page) { page.OnTouchDown(ToLocal(point), id); });
}

void TabControl::OnTouchUp(const FloatPoint& point, int32_t id)
{
    ToSelected([&](TabItem& page) { page.OnTouchUp(ToLocal(point), id); });
}

void TabControl::OnMouseMove(const FloatPoint& point)
{
    ToSelected([&](TabItem& page) { page.OnMouseMove(point); });
}

void TabControl::OnMouseEnter()
{
    ToSelected([](TabItem& page) { page.OnMouseEnter(); });
}

void TabControl::OnMouseLeave()
{
    ToSelected([](TabItem& page) { page.OnMouseLeave(); });
}

void TabControl::Update(float dt)
{
    Control::Update(dt);
    // Also catches a selected tab that has since been removed from the children, not just an empty
    // selection.
    bool selectedIsChild = false;
    for (const Handle& child : children.items) {
        if (auto* tab = ObjectAs<TabItem>(child)) {
            tab->x = tab->y = 0.0f;
            tab->w = w;
            tab->h = h;
            selectedIsChild = selectedIsChild || child == selected;
        }
    }
    if (!selectedIsChild && children.items.Count() > 0) {
        selected = HandleCast<TabItem>(children.items.At(0));
    }
}

void TabControl::Draw(Renderer* renderer)
{
    // The other headers go first, so that the selected page and its header lie on top of them.
    for (const Handle& child : children.items) {
        auto* tab = ObjectAs<TabItem>(child);
        if (tab != nullptr && !(child == selected)) {
            tab->DrawTab(renderer);
        }
    }
    // The local handle holds the page through both draws, even if selected changes meanwhile.
    const HandleOf<TabItem> page = selected;
    if (page) {
        page->Draw(renderer);
        page->DrawSelectedTab(renderer);
    }
}

} // namespace Game
