#pragma once

#include "npcs/Treasure.h"

#include <cstdint>

namespace Game {

// A stone token. STAND-IN: only built and released here until the quest
// that specifies it.
class TreasureStone : public Treasure {
public:
    TreasureStone(const Handle& from, int32_t value);

    void Init(const Handle& from, int32_t value);
};

} // namespace Game
