// STAND-IN until the tic-tac-toe banners are built: the flag a move sets.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// A banner of the tic-tac-toe game.
class TicTacToeAnounce : public GameObject {
public:
    // Set by a move: the banner hurries off.
    bool fast = false;
};

} // namespace Game
