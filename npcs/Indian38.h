#pragma once

#include "npcs/NPC.h"

namespace Game {

// The level's narrator, an invisible southern Indian whose dialog others open.
class Indian38 : public NPC {};

} // namespace Game
