/*
 * Shows rows of text over a shaded rectangle for a limited time. Update runs the base class first,
 * then counts the timer down and clears shown when it runs out; Draw fades the shade and the texts
 * together through the renderer's tint.
 */
#include "hud/ShopProblemBar.h"

#include "framework/render/Renderer.h"
#include "gamedata/TextInfo.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

constexpr int32_t kProblemBarShadeAlpha = 25;

} // namespace

ShopProblemBar::ShopProblemBar(const Array<Array<Handle>>& items, const FloatRect& rect, float time)
{
    CopyRows(items);
    x = rect.x;
    y = rect.y;
    w = rect.width;
    h = rect.height;
    displayTimer = time;
    displayTime = time;
    layer = 512;
}

// The argument must not be the bar's own rows, as they are emptied before it is read.
void ShopProblemBar::CopyRows(const Array<Array<Handle>>& items)
{
    rows.Clear();
    rows = items;
}

void ShopProblemBar::Update(float dt)
{
    ShopInfoWindow::Update(dt);
    if (fade < 0.0f || displayTimer < 0.0f) {
        return;
    }
    displayTimer -= dt;
    // With a time of 2 and steps of 0.5, the fourth counted update hides the bar. The -1 then
    // stops the count, so shown is not cleared again later.
    if (displayTimer <= 0.0f) {
        shown = false;
        displayTimer = -1.0f;
    }
}

void ShopProblemBar::Draw(Renderer* renderer)
{
    if (fade < 0.0f) {
        return;
    }
    const Color savedTint = renderer->tint;
    renderer->tint.MultiplyBy(WhiteAlpha(fade));
    renderer->DrawImageAt(ResourceRef<Image>(), FloatRect{x, y, w, h},
                          Color::Black.WithAlpha(kProblemBarShadeAlpha / 255.0f));
    const FloatPoint at{Snap(x), Snap(y)};
    for (int32_t r = 0; r < rows.Count(); ++r) {
        for (int32_t i = 0; i < rows.At(r).Count(); ++i) {
            const auto* item = ObjectAs<TextInfo>(rows.At(r).At(i));
            if (item != nullptr && item->Visible) {
                item->DrawText(renderer, at);
            }
        }
    }
    renderer->tint = savedTint;
}

} // namespace Game
