// STAND-IN until the spawn zones are built: the class the game collects.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// Where the people of one side of the tic-tac-toe game come from.
class TicTacToeSpawnZone : public MapObject {};

} // namespace Game
