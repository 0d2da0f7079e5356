#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "gui/Control.h"
#include "gui/TabItem.h"

namespace Game {

// The shop's tabbed page container: a row of tab headers across the top and
// the selected tab's page below them. Its children are the tab items. It is
// meant for its parent's origin: it draws without an offset of its own while
// its touches are taken relative to its position.
class TabControl : public Control {
public:
    TabControl() = default;

    // The first tab item whose header holds the point (in the parent's
    // space): both horizontal ends count, and there is no lower bound in y.
    HandleOf<TabItem> GetTabAt(const FloatPoint& point) const;

    // A touch on a header selects that tab; the selected page gets the touch.
    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    // Passed unchanged to the selected page; nothing before one is selected.
    void OnMouseMove(const FloatPoint& point) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    // Pages fill the control; without a selected child the first one is.
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // Empty until the first update or touch.
    HandleOf<TabItem> selected;

private:
    // The call on the selected page, counted for the call; nothing without one.
    template <class Call> void ToSelected(Call call) const
    {
        const HandleOf<TabItem> page = selected;
        if (page) {
            call(*page);
        }
    }
};

} // namespace Game
