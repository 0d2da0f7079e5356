#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/render/FloatPoint.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// A window of the build shop: it joins the current screen when shown, fades
// in and out at 8 per second and leaves the screen once faded out.
class ShopInfoWindow : public GameObject {
public:
    ShopInfoWindow();

    void Update(float dt) override;
    // Joins the current screen unless already there, then moves to the point.
    void ShowAt(const FloatPoint& point);

    // Rows of TextInfo items.
    Array<Array<Handle>> rows;
    bool shown = false;
    // 0..1 while in use; -1 while dormant.
    float fade = -1.0f;
};

} // namespace Game
