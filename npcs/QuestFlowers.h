// STAND-IN until quest items are built: the availability and fade that the
// flowers pass sets.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// Flowers that a quest asks to pick.
class QuestFlowers : public MapObject {
public:
    bool available = true;
    float fade = 1.0f;
};

} // namespace Game
