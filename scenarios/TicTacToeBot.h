// STAND-IN until the computer players are built: the first empty cell.
#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"

namespace Game {

// The computer player of the tic-tac-toe game.
class TicTacToeBot : public __BaseClass__ {
public:
    virtual Handle Move(Handle game);
};

Handle EasyTicTacToeBot();
Handle NormalTicTacToeBot();
Handle HardTicTacToeBot();

} // namespace Game
