// STAND-IN until the tic-tac-toe game is built: its start and flags.
#pragma once

#include "framework/core/FixedArray.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// The tic-tac-toe mini-game of a level.
class TicTacToeGame : public GameObject {
public:
    // Collects the level's cells.
    void Start() { active = true; }

    bool IsValid() const { return columns * rows == cells.Count(); }
    // The cell at (column, row); the empty handle off the board.
    Handle GetCell(int32_t column, int32_t row) const
    {
        if (column < 0 || column >= columns || row < 0 || row >= rows) {
            return Handle();
        }
        return cells.At(column + row * columns);
    }
    void EvaluateBoard() {}
    void NextRound() {}
    void DisableCells() {}

    bool active = false;
    bool finished = false;
    int32_t columns = 5;
    int32_t rows = 5;
    HandleArray cells;
    int32_t leavingCount = 0;
    Handle banner;
};

} // namespace Game
