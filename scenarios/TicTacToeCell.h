// STAND-IN until the tic-tac-toe game is built: the class of its cells.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// One cell of the tic-tac-toe board.
class TicTacToeCell : public GameObject {};

} // namespace Game
