// STAND-IN until non-player characters are built: the hook the level load runs.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// A non-player character.
class NPC : public MapObject {
public:
    // Lets the character adjust the objects its quest depends on.
    virtual void UnlockObjects() {}
};

} // namespace Game
