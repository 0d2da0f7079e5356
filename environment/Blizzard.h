// STAND-IN until weather effects are built: the snow-cloud layer, a shade kind.
#pragma once

#include "flow/ShadowMap.h"

namespace Game {

// The blizzard's clouds over the level.
class Blizzard : public ShadowMap {
public:
    Blizzard() = default;
};

} // namespace Game
