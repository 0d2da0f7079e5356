// STAND-IN until the water surface is built: the height grid and the step
// clock with the owner's listener, drawn as one flat quad over the wide screen.
#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/render/Image.h"

#include <array>
#include <cstdint>

class Renderer;

namespace Game {

// The rippling water of a level.
class WaterSurface : public __BaseClass__ {
public:
    static constexpr int32_t kGridColumns = 88;
    static constexpr int32_t kGridRows = 71;
    static constexpr int32_t kInnerColumns = 68;
    static constexpr int32_t kInnerRows = 51;
    static constexpr int32_t kMargin = 10;

    static HandleOf<WaterSurface> Create();

    // Runs the steps that are due; after each the listener gets the surface.
    void Update(float dt);
    void Draw(Renderer* renderer, const ResourceRef<Image>& texture) const;

    // Cell (column, row) is element row x kGridColumns + column.
    std::array<int16_t, size_t(kGridColumns) * kGridRows> heights{};
    float stepClock = 0.0f;
    float stepPeriod = 0.25f;
    Delegate stepListener;
};

} // namespace Game
