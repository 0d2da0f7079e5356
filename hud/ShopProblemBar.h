#pragma once

#include "framework/render/FloatRect.h"
#include "hud/ShopInfoWindow.h"

namespace Game {

// The bar over a shop item that tells why it cannot be bought; it shows its
// rows for its display time, above the shop's other windows.
class ShopProblemBar : public ShopInfoWindow {
public:
    ShopProblemBar(const Array<Array<Handle>>& items, const FloatRect& rect, float time);

    void CopyRows(const Array<Array<Handle>>& items);
    // The time counts only once the bar is in use; it then fades out by itself.
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;

    // Seconds left; -1 when stopped.
    float displayTimer = -1.0f;
    float displayTime = 0.0f;
};

} // namespace Game
