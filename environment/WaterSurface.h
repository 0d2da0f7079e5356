#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace Game {

// The rippling water of a level: an integer wave simulation on a grid of
// 16-bit heights, stepped four times a second, and a mesh over the wide
// screen that draws the level's water picture with its texture coordinates
// pushed aside by the slope of the heights. Only the owner's step listener
// starts waves.
class WaterSurface : public __BaseClass__ {
public:
    static constexpr int32_t kGridColumns = 88;
    static constexpr int32_t kGridRows = 71;
    static constexpr int32_t kInnerColumns = 68;
    static constexpr int32_t kInnerRows = 51;
    static constexpr int32_t kMargin = 10;
    static constexpr int32_t kCellCount = kGridColumns * kGridRows;
    static constexpr int32_t kBorderWidth = 5;
    static constexpr int32_t kBatchIndices = 1800;

    // A piece of the triangle list that fits one renderer call; its indices
    // are stored relative to its first vertex.
    struct Batch {
        int32_t firstIndex = 0;
        int32_t indexCount = 0;
        int32_t firstVertex = 0;
        int32_t vertexCount = 0;
    };

    WaterSurface();

    static HandleOf<WaterSurface> Create();

    // Runs the steps that are due; after each the listener gets the surface.
    void Update(float dt);
    void Draw(Renderer* renderer, const ResourceRef<Image>& image);

    // Cell (column, row) is element row x kGridColumns + column.
    std::vector<int16_t> heights;
    std::vector<int16_t> previousHeights;
    std::vector<int16_t> displayHeights;
    int32_t meshColumns = kGridColumns;
    int32_t meshRows = kGridRows;
    int32_t meshStep = 1;
    std::vector<RenderVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<Batch> batches;
    float stepClock = 0.0f;
    float stepPeriod = 0.25f;
    Delegate stepListener;
    float refraction = 1.0f;

private:
    void BuildIndices();
    void BuildBatches();
    void Step();
    void DampBorder();
    void Interpolate();
    void PlaceEdgeVertices(float scaleU, float scaleV);
    void PlaceInnerVertices(float scaleU, float scaleV);
};

} // namespace Game
