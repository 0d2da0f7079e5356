// STAND-IN until the tic-tac-toe cells are built: the fields and calls the game uses.
#pragma once

#include "framework/core/Array.h"
#include "objects/MapObject.h"

#include <cstdint>

namespace Game {

// One cell of the tic-tac-toe board.
class TicTacToeCell : public MapObject {
public:
    void PlaceZero() { piece = -1; }
    void LeaveWinningLine() { Leave(); }
    void LeaveAsWinner() { Leave(); }
    void LeaveAsLoser() { Leave(); }
    void LeaveAfterDraw() { Leave(); }

    int32_t piece = 0;
    bool clickable = false;
    int32_t column = 0;
    int32_t row = 0;
    Array<Handle> kelvorZones;
    Array<Handle> indianZones;
    bool pressed = false;
    bool pieceShown = false;

private:
    void Leave();
};

} // namespace Game
