// STAND-IN until the tic-tac-toe game is built: its start and flags.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// The tic-tac-toe mini-game of a level.
class TicTacToeGame : public GameObject {
public:
    // Collects the level's cells.
    void Start() { active = true; }

    // The newest banner; the banner clears it when it ends.
    Handle banner;
    bool active = false;
    bool finished = false;
};

} // namespace Game
