// ttt-move MODE SEED BOARD: the computer's move on a tic-tac-toe board. MODE
// 0, 1 or 2 is the relax, normal or hardcore player; the game's random state
// starts at SEED; BOARD is 25 of x (the player), o (the computer) or . (free),
// row 0 first. Prints "cell C R", then "state S" after the move.
#include <ostream>
#include <string>

#include "framework/core/ObjectTable.h"
#include "scenarios/TicTacToeBot.h"
#include "tools/datatool/DataTool.h"

namespace datatool {
namespace {

bool ParseTicTacToeBoard(const std::string& text, Game::TicTacToeBoard& board)
{
    if (text.size() != static_cast<size_t>(Game::TicTacToeBoard::kCells)) {
        return false;
    }
    for (size_t n = 0; n < text.size(); ++n) {
        const char mark = text[n];
        if (mark != 'x' && mark != 'o' && mark != '.') {
            return false;
        }
        board.pieces[n] = mark == 'x' ? 1 : mark == 'o' ? -1 : 0;
    }
    return true;
}

} // namespace

int RunTicTacToeMove(const CommandContext& context)
{
    int32_t mode = 0;
    uint32_t seed = 0;
    Game::TicTacToeBoard board;
    if (!ParseNumber(context.args[0], mode) || mode < 0 || mode > 2) {
        context.err << "ttt-move: MODE must be 0, 1 or 2\n";
        return 1;
    }
    if (!ParseNumber(context.args[1], seed)) {
        context.err << "ttt-move: SEED must be a number from 0 to 4294967295\n";
        return 1;
    }
    if (!ParseTicTacToeBoard(context.args[2], board)) {
        context.err << "ttt-move: BOARD must be 25 characters x, o or .\n";
        return 1;
    }
    ObjectTable::Instance->randomState = seed;
    const int32_t cell = Game::NewTicTacToeBot(mode)->Move(board);
    if (cell < 0) {
        context.err << "ttt-move: the board has no free cell\n";
        return 1;
    }
    context.out << "cell " << cell % Game::TicTacToeBoard::kColumns << ' '
                << cell / Game::TicTacToeBoard::kColumns << "\nstate "
                << ObjectTable::Instance->randomState << '\n';
    return 0;
}

} // namespace datatool
