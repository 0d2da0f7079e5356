#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/HandleOf.h"
#include "scenarios/TicTacToeBoard.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Game {

// The computer side of tic-tac-toe. Every move first throws a die: below the
// class's chance it plays any free cell; otherwise it completes its own line
// of three, blocks the player's, or takes the best-scored cell.
class TicTacToeBot : public __BaseClass__ {
public:
    using Scores = std::array<int32_t, TicTacToeBoard::kCells>;

    ~TicTacToeBot() override = default;

    // The cell number of the move on the board; -1 only on a full board.
    int32_t Move(const TicTacToeBoard& board) const;
    // The same on the game's cells: the cell handle to place a zero on.
    Handle Move(const Handle& game) const;
    // Percent chance of a random free cell.
    virtual int32_t RandomCellChance() const = 0;

    // Win on the first line, else block the last, else the best score.
    static int32_t ChooseMove(const TicTacToeBoard& board);
    // The empty cell that wins the computer's first line of three, else the
    // one that blocks the player's last; -1 for neither.
    static int32_t WinOrBlock(const TicTacToeBoard& board);
    // Each line's weight added to its empty cells; cells with a piece -99.
    static Scores ScoreCells(const TicTacToeBoard& board);
    // The empty cells of the best non-negative score, column by column.
    static std::vector<int32_t> BestCells(const TicTacToeBoard& board, const Scores& scores);
    // The board of the game's cells, by each cell's column and row.
    static TicTacToeBoard BoardOf(const Handle& game);
};

class EasyTicTacToeBot : public TicTacToeBot {
public:
    int32_t RandomCellChance() const override { return 25; }
};

class NormalTicTacToeBot : public TicTacToeBot {
public:
    int32_t RandomCellChance() const override { return 10; }
};

class HardTicTacToeBot : public TicTacToeBot {
public:
    int32_t RandomCellChance() const override { return 4; }
};

// The player of the game mode: 0 relax, 1 normal, 2 hardcore; others play
// as normal.
HandleOf<TicTacToeBot> NewTicTacToeBot(int32_t mode);

} // namespace Game
