// STAND-IN until bonuses are built: the button a tutorial tip points at in
// a bonus's place.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// A bonus of the bonus bar.
class Bonus : public GameObject {
public:
    Handle button;
};

} // namespace Game
