// STAND-IN until the turn announcer is built: the banner's kind and flags.
#pragma once

#include "framework/core/Delegate.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// A banner of the tic-tac-toe game.
class TicTacToeAnounce : public GameObject {
public:
    explicit TicTacToeAnounce(int32_t kind) : kind(kind) {}

    int32_t kind;
    bool fast = false;
    Delegate onFinished;
};

} // namespace Game
