#pragma once

#include "platform/system/Rect.h"

#include <cstdint>
#include <vector>

// Which 8 × 8-pixel cells of an atlas are taken: one bit per cell, bit c of
// byte c / 8 within a row. Rectangles are in atlas pixels; cells beyond the
// map are ignored, so a bad rectangle never reaches outside the bits.
class gTextureSlotMap {
public:
    static constexpr int kCell = 8;

    // A map of width × height cells, all free.
    gTextureSlotMap(int width, int height);

    // The first free block (rows from the top, columns from the left) that
    // holds the rectangle's size; the rectangle is moved onto it.
    bool FindFree(platform::Rect& rect) const;
    // Whether any cell of the block of cols × rows cells at (col, row) is taken.
    bool IsBlockUsed(int col, int row, int cols, int rows) const;
    void Occupy(int x0, int y0, int x1, int y1);
    void Vacate(int x0, int y0, int x1, int y1);

    int FreeCells() const { return free_; }
    uint16_t width;
    uint16_t height;

private:
    bool IsUsed(int col, int row) const;
    void Mark(int x0, int y0, int x1, int y1, bool used);

    int stride_;
    int free_;
    std::vector<uint8_t> bits_;
};
