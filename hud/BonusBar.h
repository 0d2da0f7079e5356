// STAND-IN until the bonus bar is built: its fill to the mode's full value.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// The bar that fills towards the next bonus.
class BonusBar : public GameObject {
public:
    void Fill() { target = fullValue; }

    float target = 0.0f;
    float fullValue = 1.0f;
};

} // namespace Game
