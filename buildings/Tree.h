// STAND-IN until trees are built: the standing flag that the link passes read.
#pragma once

#include "objects/MapObject.h"

namespace Game {

// A tree of the level.
class Tree : public MapObject {
public:
    // Cleared once the tree has vanished.
    bool standing = true;
};

} // namespace Game
