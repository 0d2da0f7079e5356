/*
 * Picks the computer's cell from a snapshot of the board and builds the bot for a game mode. The
 * handle version of Move copies the game's cells into a plain board, asks the board version for a
 * cell number and turns that back into a cell handle. The choosing itself reads only the board, so
 * it can run without a game; the only shared state is the random generator.
 */
#include "scenarios/TicTacToeBot.h"

#include "framework/core/New.h"
#include "framework/render/Random.h"
#include "scenarios/TicTacToeCell.h"
#include "scenarios/TicTacToeGame.h"

namespace Game {

namespace {

constexpr int32_t kTakenScore = -99;
constexpr int32_t kEmptyLineWeight = 1;
constexpr int32_t kComputerLineWeight = 25;
constexpr int32_t kPlayerLineWeight = 20;

// Returns -1 for an empty list, which callers pass on as "no cell".
int32_t PickOne(const std::vector<int32_t>& cells)
{
    if (cells.empty()) {
        return -1;
    }
    return cells[static_cast<size_t>(Random::Int(0, static_cast<int32_t>(cells.size()) - 1))];
}

std::vector<int32_t> FreeCells(const TicTacToeBoard& board)
{
    std::vector<int32_t> free;
    for (int32_t n = 0; n < TicTacToeBoard::kCells; ++n) {
        if (board.pieces[static_cast<size_t>(n)] == 0 && !board.occupied[static_cast<size_t>(n)]) {
            free.push_back(n);
        }
    }
    return free;
}

} // namespace

// The roll is 0 to 99, so a chance of 25 means rolls 0 to 24 play at random. If no cell is free
// for that, the move falls through to the reasoned choice.
int32_t TicTacToeBot::Move(const TicTacToeBoard& board) const
{
    const uint32_t state = Random::Step();
    if (static_cast<int32_t>((state ^ (state >> 15)) % 100u) < RandomCellChance()) {
        const int32_t cell = PickOne(FreeCells(board));
        if (cell >= 0) {
            return cell;
        }
    }
    return ChooseMove(board);
}

// Cell 7 becomes column 2, row 1. The game handle must be valid, as it is used unchecked.
Handle TicTacToeBot::Move(const Handle& game) const
{
    const int32_t cell = Move(BoardOf(game));
    if (cell < 0) {
        return Handle();
    }
    return ObjectAs<TicTacToeGame>(game)->GetCell(cell % TicTacToeBoard::kColumns,
                                                  cell / TicTacToeBoard::kColumns);
}

// The computer's pieces are -1, so subtracting them counts its zeros upwards: three zeros and a
// gap give 3, three crosses and a gap give -3. A mixed line cannot reach either with a gap left. A
// win returns at once, while a block is only remembered, since a later line may still win.
int32_t TicTacToeBot::WinOrBlock(const TicTacToeBoard& board)
{
    int32_t block = -1;
    for (const TicTacToeBoard::Line& line : TicTacToeBoard::Lines()) {
        int32_t count = 0;
        int32_t empty = -1;
        for (const int32_t cell : line) {
            const int32_t piece = board.pieces[static_cast<size_t>(cell)];
            count -= piece;
            if (piece == 0) {
                empty = cell;
            }
        }
        if (empty >= 0 && count >= 3) {
            return empty;
        }
        if (empty >= 0 && count <= -3) {
            block = empty;
        }
    }
    return block;
}

int32_t TicTacToeBot::ChooseMove(const TicTacToeBoard& board)
{
    const int32_t decided = WinOrBlock(board);
    if (decided >= 0) {
        return decided;
    }
    return PickOne(BestCells(board, ScoreCells(board)));
}

TicTacToeBot::Scores TicTacToeBot::ScoreCells(const TicTacToeBoard& board)
{
    Scores scores{};
    for (const TicTacToeBoard::Line& line : TicTacToeBoard::Lines()) {
        int32_t computer = 0;
        int32_t player = 0;
        for (const int32_t cell : line) {
            const int32_t piece = board.pieces[static_cast<size_t>(cell)];
            computer += piece < 0 ? 1 : 0;
            player += piece > 0 ? 1 : 0;
        }
        // Two crosses against one zero weigh 20, two zeros alone weigh 50, and an even mix weighs
        // 0. No weight is negative, so an empty cell never scores below 0.
        int32_t weight = (player - computer) * kPlayerLineWeight;
        if (computer == 0 && player == 0) {
            weight = kEmptyLineWeight;
        } else if (computer > player) {
            weight = (computer - player) * kComputerLineWeight;
        }
        for (const int32_t cell : line) {
            int32_t& score = scores[static_cast<size_t>(cell)];
            // A taken cell is reset on every line through it, so weights never build up there.
            score = board.pieces[static_cast<size_t>(cell)] != 0 ? kTakenScore : score + weight;
        }
    }
    return scores;
}

std::vector<int32_t> TicTacToeBot::BestCells(const TicTacToeBoard& board, const Scores& scores)
{
    int32_t best = -9999;
    std::vector<int32_t> candidates;
    for (int32_t column = 0; column < TicTacToeBoard::kColumns; ++column) {
        for (int32_t row = 0; row < TicTacToeBoard::kRows; ++row) {
            const auto n = static_cast<size_t>(TicTacToeBoard::CellIndex(column, row));
            if (board.pieces[n] != 0 || scores[n] < 0) {
                continue;
            }
            // A better score empties the list before the cell is added, so the list holds only
            // ties for the best, and PickOne chooses among them.
            if (scores[n] > best) {
                best = scores[n];
                candidates.clear();
            }
            if (scores[n] == best) {
                candidates.push_back(static_cast<int32_t>(n));
            }
        }
    }
    return candidates;
}

// Each cell is placed by its own column and row, so the order of the game's list does not matter.
TicTacToeBoard TicTacToeBot::BoardOf(const Handle& game)
{
    TicTacToeBoard board;
    for (const Handle& handle : ObjectAs<TicTacToeGame>(game)->cells) {
        const auto* cell = ObjectAs<TicTacToeCell>(handle);
        const auto n = static_cast<size_t>(TicTacToeBoard::CellIndex(cell->column, cell->row));
        board.pieces[n] = cell->piece;
        board.occupied[n] = static_cast<bool>(cell->person);
    }
    return board;
}

HandleOf<TicTacToeBot> NewTicTacToeBot(int32_t mode)
{
    if (mode == 0) {
        return New<EasyTicTacToeBot>();
    }
    if (mode == 2) {
        return New<HardTicTacToeBot>();
    }
    return New<NormalTicTacToeBot>();
}

} // namespace Game
