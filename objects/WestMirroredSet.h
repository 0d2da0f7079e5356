#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/OrientedAnimation.h"

namespace Game {

// The eight directions from the five pictures "n", "nw", "w", "sw" and "s"
// under the folder: the east side is the west side mirrored.
HandleOf<OrientedAnimation> NewWestMirroredSet(const String& folder);

} // namespace Game
