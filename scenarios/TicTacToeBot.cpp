// STAND-IN until the computer players are built.
#include "scenarios/TicTacToeBot.h"

#include "framework/core/New.h"
#include "scenarios/TicTacToeCell.h"
#include "scenarios/TicTacToeGame.h"

namespace Game {

Handle TicTacToeBot::Move(Handle game)
{
    for (const Handle& cell : ObjectAs<TicTacToeGame>(game)->cells) {
        if (ObjectAs<TicTacToeCell>(cell)->piece == 0) {
            return cell;
        }
    }
    return {};
}

Handle EasyTicTacToeBot()
{
    return New<TicTacToeBot>();
}

Handle NormalTicTacToeBot()
{
    return New<TicTacToeBot>();
}

Handle HardTicTacToeBot()
{
    return New<TicTacToeBot>();
}

} // namespace Game
