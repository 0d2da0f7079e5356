#pragma once

#include "objects/MapObject.h"

namespace Game {

// Where the spectators of the tic-tac-toe game appear: a 50 by 50 box at its
// placement, neither touched nor worked on. Its placement's "order" says
// whose: 0 the Indians', any other the kelvors'.
class TicTacToeSpawnZone : public MapObject {
public:
    static constexpr float kSize = 50.0f;

    TicTacToeSpawnZone();

    void UpdateBounds() override;
};

// The object as a square of the size at its placement.
void PlaceSquare(GameObject& object, float size);

} // namespace Game
