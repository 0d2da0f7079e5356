/*
 * Builds the table of winning lines at compile time and hands out a reference to it. The order of
 * the lines is part of the result, because the bot takes the first winning line it meets but the
 * last one to block.
 */
#include "scenarios/TicTacToeBoard.h"

namespace Game {

namespace {

using BoardLines = std::array<TicTacToeBoard::Line, TicTacToeBoard::kLineCount>;

// Serves rows and columns too, with a step of 0 in one direction. Start (4, 0) with step (-1, 1)
// gives cells 4, 8, 12, 16. Nothing checks the edge: a line running past column 4 would continue
// in the next row's cells.
constexpr TicTacToeBoard::Line DiagonalFrom(int32_t column, int32_t row, int32_t stepColumn,
                                            int32_t stepRow)
{
    TicTacToeBoard::Line line{};
    for (int32_t k = 0; k < TicTacToeBoard::kLineLength; ++k) {
        line[static_cast<size_t>(k)] =
            TicTacToeBoard::CellIndex(column + k * stepColumn, row + k * stepRow);
    }
    return line;
}

constexpr BoardLines BuildBoardLines()
{
    BoardLines lines{};
    size_t n = 0;
    // Four of five cells fit in two ways: row 1 gives 5 to 8 and 6 to 9.
    for (int32_t r = 0; r < TicTacToeBoard::kRows; ++r) {
        lines[n++] = DiagonalFrom(0, r, 1, 0);
        lines[n++] = DiagonalFrom(1, r, 1, 0);
    }
    for (int32_t c = 0; c < TicTacToeBoard::kColumns; ++c) {
        lines[n++] = DiagonalFrom(c, 0, 0, 1);
        lines[n++] = DiagonalFrom(c, 1, 0, 1);
    }
    // Start cell and direction of each diagonal, (column, row, dc, dr).
    constexpr std::array<std::array<int32_t, 4>, 12> kDiagonals = {{{0, 0, 1, 1},
                                                                    {1, 0, 1, 1},
                                                                    {0, 1, 1, 1},
                                                                    {4, 0, -1, 1},
                                                                    {3, 0, -1, 1},
                                                                    {4, 1, -1, 1},
                                                                    {4, 4, -1, -1},
                                                                    {4, 3, -1, -1},
                                                                    {3, 4, -1, -1},
                                                                    {0, 4, 1, -1},
                                                                    {0, 3, 1, -1},
                                                                    {1, 4, 1, -1}}};
    // Ten row lines, ten column lines and these twelve must add up to kLineCount. Fewer would
    // leave lines made of cell 0 only.
    for (const auto& d : kDiagonals) {
        lines[n++] = DiagonalFrom(d[0], d[1], d[2], d[3]);
    }
    return lines;
}

constexpr BoardLines kBoardLines = BuildBoardLines();

} // namespace

const std::array<TicTacToeBoard::Line, TicTacToeBoard::kLineCount>& TicTacToeBoard::Lines()
{
    return kBoardLines;
}

} // namespace Game
