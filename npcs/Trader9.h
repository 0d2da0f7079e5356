#pragma once

#include "npcs/NPC.h"

namespace Game {

// The trader of the ninth level's quest. STAND-IN: a character without a talk
// of its own until the quest that specifies it.
class Trader9 : public NPC {
public:
    Trader9();
};

} // namespace Game
