// STAND-IN until the tic-tac-toe cells are built.
#include "scenarios/TicTacToeCell.h"

#include "flow/Level.h"
#include "scenarios/TicTacToeGame.h"

namespace Game {

void TicTacToeCell::Leave()
{
    if (auto* game = ObjectAs<TicTacToeGame>(Level::Current()->miniGame)) {
        ++game->leavingCount;
    }
}

} // namespace Game
