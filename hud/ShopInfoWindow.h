// STAND-IN until the shop's windows are built: their construction only; the
// fade, placement and drawing are missing.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// A window of the build shop with rows of pop-up items; dormant until shown.
class ShopInfoWindow : public GameObject {
public:
    ShopInfoWindow();

    // Rows of TextInfo items.
    Array<Array<Handle>> rows;
    int32_t padX = 15;
    int32_t padY = 5;
    bool shown = false;
    // 0..1 while in use; -1 while dormant.
    float fade = -1.0f;
};

} // namespace Game
