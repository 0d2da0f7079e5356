/*
 * Runs a wave simulation on a height grid and draws an image through a triangle mesh whose texture
 * coordinates bend with the slope of the heights. The constructor builds the index list and its
 * batches once. Update runs the steps that are due, each swapping the two height generations
 * before the listener is called. Draw blends those generations by the step clock into the display
 * heights, writes the vertices from them and submits the batches.
 */
#include "environment/WaterSurface.h"

#include "framework/core/New.h"

#include <algorithm>
#include <utility>

namespace Game {

namespace {

// The mesh spans x from -171 to 1195, which centres it on 512.
constexpr float kMeshLeft = -171.0f;
constexpr float kMeshWidth = 1366.0f;
constexpr float kMeshHeight = 768.0f;
constexpr float kSlopeToTexture = 0.0000055f;

int16_t Damped(int16_t h)
{
    // The shift rounds down: 80 becomes 70 and -1 becomes 0, while 0 to 7 stay as they are.
    return static_cast<int16_t>(h - (h >> 3));
}

} // namespace

WaterSurface::WaterSurface()
    : heights(kCellCount, 0), previousHeights(kCellCount, 0), displayHeights(kCellCount, 0),
      vertices(size_t(kGridColumns) * kGridRows)
{
    for (RenderVertex& vertex : vertices) {
        vertex.colour = Color::White;
    }
    // The batches are cut from the finished index list, so the indices must come first.
    BuildIndices();
    BuildBatches();
}

HandleOf<WaterSurface> WaterSurface::Create()
{
    return New<WaterSurface>();
}

// Two triangles per quad of the mesh, row by row.
void WaterSurface::BuildIndices()
{
    indices.reserve(size_t(meshColumns - 1) * (meshRows - 1) * 6);
    for (int32_t r = 0; r + 1 < meshRows; ++r) {
        for (int32_t c = 0; c + 1 < meshColumns; ++c) {
            // The 88 x 71 mesh has 6248 vertices, so every index fits in 16 bits.
            const auto top = static_cast<uint16_t>(r * meshColumns + c);
            const auto bottom = static_cast<uint16_t>(top + meshColumns);
            indices.insert(indices.end(), {top, uint16_t(top + 1), bottom, uint16_t(top + 1),
                                           bottom, uint16_t(bottom + 1)});
        }
    }
}

// Cut once so that every piece spans few enough vertices for one call.
void WaterSurface::BuildBatches()
{
    const auto count = static_cast<int32_t>(indices.size());
    for (int32_t first = 0; first < count; first += kBatchIndices) {
        // 1800 is a multiple of 6, so no quad is split between batches. The 36540 indices give 20
        // full batches and a last one of 540.
        Batch batch{first, std::min(count - first, kBatchIndices), 0, 0};
        const auto begin = indices.begin() + first;
        const auto [low, high] = std::minmax_element(begin, begin + batch.indexCount);
        // low and high are iterators into the list itself, so both must be read before the loop
        // below rewrites the indices. Afterwards index 0 means firstVertex, which is where Draw
        // points the renderer.
        batch.firstVertex = *low;
        batch.vertexCount = *high - *low + 1;
        std::for_each(begin, begin + batch.indexCount,
                      [&](uint16_t& index) { index = uint16_t(index - batch.firstVertex); });
        batches.push_back(batch);
    }
}

void WaterSurface::Update(float dt)
{
    // The listener may drop the owner's last count; the surface outlives the loop.
    const Handle keep(ownIndex);
    stepClock -= dt;
    // A long frame catches up: a clock of 0.1 and a dt of 0.7 give -0.6, and three steps bring it
    // to 0.15. The period must be above zero for the loop to end.
    while (stepClock < 0.0f) {
        Step();
        stepClock += stepPeriod;
        if (!stepListener.IsEmpty()) {
            stepListener.Invoke(keep);
        }
    }
}

// Each wave spreads to its neighbours and loses 1/32; heights wrap as
// 16-bit values.
void WaterSurface::Step()
{
    DampBorder();
    // The pointer is good until the swap at the end, since the loops write only to
    // previousHeights. The outermost ring of cells is not computed, which keeps the four
    // neighbours inside the grid.
    const int16_t* h = heights.data();
    for (int32_t r = 1; r + 1 < kGridRows; ++r) {
        for (int32_t c = 1; c + 1 < kGridColumns; ++c) {
            const int32_t cell = r * kGridColumns + c;
            const int32_t sum =
                (h[cell + kGridColumns] + h[cell - kGridColumns] + h[cell - 1] + h[cell + 1]) >> 1;
            // Each old value is read only for its own cell, so the new generation can overwrite it
            // in place without a third buffer. A lone height of 3200 gives its neighbour 1600,
            // less 50 for the loss: 1550.
            const auto next = static_cast<int16_t>(sum - previousHeights[size_t(cell)]);
            previousHeights[size_t(cell)] = static_cast<int16_t>(next - (next >> 5));
        }
    }
    // After the swap heights is again the newest generation, which the listener and Interpolate
    // count on.
    std::swap(heights, previousHeights);
}

// The band along the edges loses an eighth more; its corners twice over.
void WaterSurface::DampBorder()
{
    const auto damp = [this](int32_t c, int32_t r) {
        int16_t& cell = heights[size_t(r * kGridColumns + c)];
        cell = Damped(cell);
    };
    // The column and row passes overlap in the four 5 x 5 corners: a height of 800 becomes 700 in
    // the first and 613 in the second.
    for (int32_t c = 0; c < kGridColumns; ++c) {
        for (int32_t j = 0; j < kBorderWidth; ++j) {
            damp(c, j);
            damp(c, kGridRows - 1 - j);
        }
    }
    for (int32_t r = 0; r < kGridRows; ++r) {
        for (int32_t j = 0; j < kBorderWidth; ++j) {
            damp(j, r);
            damp(kGridColumns - 1 - j, r);
        }
    }
}

void WaterSurface::Draw(Renderer* renderer, const ResourceRef<Image>& image)
{
    const float scaleU = image ? image->texScaleX : 1.0f;
    const float scaleV = image ? image->texScaleY : 1.0f;
    PlaceEdgeVertices(scaleU, scaleV);
    // The inner vertices take their slopes from the display heights, so the blend has to be done
    // before they are placed.
    Interpolate();
    PlaceInnerVertices(scaleU, scaleV);
    renderer->SetTexture(image);
    for (const Batch& batch : batches) {
        renderer->DrawTriangles(&vertices[size_t(batch.firstVertex)], batch.vertexCount,
                                &indices[size_t(batch.firstIndex)], batch.indexCount);
    }
}

// Just after a step the clock is near a whole period and the older
// generation shows; it slides to the newest as the clock runs down.
void WaterSurface::Interpolate()
{
    // At a clock of 0.0625 f is 0.25, so a cell going from 200 to 100 shows 125.
    const float f = stepClock / stepPeriod;
    // The border cells are not written and keep their initial zero, so the slope dies out before
    // the pinned edge.
    for (int32_t r = kBorderWidth; r < kGridRows - kBorderWidth; ++r) {
        for (int32_t c = kBorderWidth; c < kGridColumns - kBorderWidth; ++c) {
            const auto cell = size_t(r * kGridColumns + c);
            const float now = heights[cell];
            displayHeights[cell] =
                static_cast<int16_t>(now + (float(previousHeights[cell]) - now) * f);
        }
    }
}

// The edges pin the picture to the screen's borders.
void WaterSurface::PlaceEdgeVertices(float scaleU, float scaleV)
{
    const int32_t lastColumn = meshColumns - 1;
    const int32_t lastRow = meshRows - 1;
    for (int32_t c = 0; c < meshColumns; ++c) {
        const float t = float(c) / float(lastColumn);
        vertices[size_t(c)] = {t * kMeshWidth + kMeshLeft, 0.0f, Color::White, t * scaleU, 0.0f};
        vertices[size_t(lastRow * meshColumns + c)] = {t * kMeshWidth + kMeshLeft, kMeshHeight,
                                                       Color::White, t * scaleU, scaleV};
    }
    for (int32_t r = 0; r < meshRows; ++r) {
        const float s = float(r) / float(lastRow);
        vertices[size_t(r * meshColumns)] = {kMeshLeft, s * kMeshHeight, Color::White, 0.0f,
                                             s * scaleV};
        vertices[size_t(r * meshColumns + lastColumn)] = {kMeshLeft + kMeshWidth, s * kMeshHeight,
                                                          Color::White, scaleU, s * scaleV};
    }
}

// Positions never move: only the texture coordinates follow the slope.
void WaterSurface::PlaceInnerVertices(float scaleU, float scaleV)
{
    const auto display = [this](int32_t c, int32_t r) {
        // Mesh vertex (c, r) reads the grid cell meshStep times as far along, so mesh size and
        // step together must stay inside the grid.
        return float(displayHeights[size_t(r * meshStep * kGridColumns + c * meshStep)]);
    };
    const float bend = kSlopeToTexture * refraction;
    for (int32_t r = 1; r + 1 < meshRows; ++r) {
        const float s = float(r) / float(meshRows - 1);
        for (int32_t c = 1; c + 1 < meshColumns; ++c) {
            const float t = float(c) / float(meshColumns - 1);
            RenderVertex& vertex = vertices[size_t(r * meshColumns + c)];
            vertex.x = t * kMeshWidth + kMeshLeft;
            vertex.y = s * kMeshHeight;
            // The slope is the difference of the two opposite neighbours: 10000 higher on the left
            // moves u by 0.055 at refraction 1. Flat water leaves the plain picture.
            vertex.u = (display(c - 1, r) - display(c + 1, r)) * bend + t * scaleU;
            vertex.v = (display(c, r - 1) - display(c, r + 1)) * bend + s * scaleV;
        }
    }
}

} // namespace Game
