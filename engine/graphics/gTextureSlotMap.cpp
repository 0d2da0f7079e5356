/*
 * Tracks the free cells of an atlas as bits plus a running count. FindFree only moves the
 * rectangle onto a free block and marks nothing, so the caller must follow it with Occupy or the
 * next search can return the same place. Occupy and Vacate both go through Mark, which keeps bits_
 * and free_ in step.
 */
#include "engine/graphics/gTextureSlotMap.h"

#include <algorithm>

gTextureSlotMap::gTextureSlotMap(int width, int height)
    : width(uint16_t(width)), height(uint16_t(height)), stride_((width + 7) / 8),
      free_(width * height), bits_(size_t(stride_) * size_t(height), 0)
{
}

bool gTextureSlotMap::IsUsed(int col, int row) const
{
    return (bits_[size_t(row * stride_ + col / 8)] >> (col % 8) & 1) != 0;
}

bool gTextureSlotMap::IsBlockUsed(int col, int row, int cols, int rows) const
{
    for (int r = row; r < row + rows; ++r) {
        for (int c = col; c < col + cols; ++c) {
            if (IsUsed(c, r)) {
                return true;
            }
        }
    }
    return false;
}

bool gTextureSlotMap::FindFree(platform::Rect& rect) const
{
    // Rounded up to whole cells: 17 pixels need (17 + 7) / 8 = 3.
    const int cols = (rect.right - rect.left + kCell - 1) / kCell;
    const int rows = (rect.bottom - rect.top + kCell - 1) / kCell;
    // Too few free cells in total rules the block out without a search.
    if (free_ < cols * rows || cols > width || rows > height) {
        return false;
    }
    for (int row = 0; row <= height - rows; ++row) {
        for (int col = 0; col <= width - cols; ++col) {
            if (!IsBlockUsed(col, row, cols, rows)) {
                // The far edges use the old left and top, so they move first: left 4, right 20 and
                // col 2 give right 32, then left 16, still 16 wide.
                rect.right += col * kCell - rect.left;
                rect.bottom += row * kCell - rect.top;
                rect.left = col * kCell;
                rect.top = row * kCell;
                return true;
            }
        }
    }
    return false;
}

void gTextureSlotMap::Mark(int x0, int y0, int x1, int y1, bool used)
{
    // Partly covered cells count whole: x from 5 to 17 marks columns 0 to 2.
    const int col0 = std::max(x0 / kCell, 0);
    const int row0 = std::max(y0 / kCell, 0);
    const int col1 = std::min((x1 + kCell - 1) / kCell, int(width));
    const int row1 = std::min((y1 + kCell - 1) / kCell, int(height));
    for (int row = row0; row < row1; ++row) {
        for (int col = col0; col < col1; ++col) {
            // Cells already in the wanted state are skipped, so overlapping rectangles do not
            // count twice in free_.
            if (IsUsed(col, row) == used) {
                continue;
            }
            bits_[size_t(row * stride_ + col / 8)] ^= uint8_t(1u << (col % 8));
            free_ += used ? -1 : 1;
        }
    }
}

void gTextureSlotMap::Occupy(int x0, int y0, int x1, int y1)
{
    Mark(x0, y0, x1, y1, true);
}

void gTextureSlotMap::Vacate(int x0, int y0, int x1, int y1)
{
    Mark(x0, y0, x1, y1, false);
}
