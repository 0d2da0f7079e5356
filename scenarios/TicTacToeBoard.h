#pragma once

#include <array>
#include <cstdint>

namespace Game {

// The tic-tac-toe board as the computer players see it: a piece per cell
// (0 empty, 1 the player's cross, -1 the computer's zero) and whether a
// person stands on or walks to it. Cell n is column n mod 5, row n div 5.
struct TicTacToeBoard {
    static constexpr int32_t kColumns = 5;
    static constexpr int32_t kRows = 5;
    static constexpr int32_t kCells = kColumns * kRows;
    static constexpr int32_t kLineLength = 4;
    static constexpr int32_t kLineCount = 32;

    using Line = std::array<int32_t, kLineLength>;

    static constexpr int32_t CellIndex(int32_t column, int32_t row)
    {
        return column + row * kColumns;
    }
    // The winning lines as cell numbers, in the order the game checks them:
    // two per row, two per column, then the diagonals, four of them twice
    // (reversed), so that those count double in the scores.
    static const std::array<Line, kLineCount>& Lines();

    std::array<int32_t, kCells> pieces{};
    std::array<bool, kCells> occupied{};
};

} // namespace Game
