#pragma once

#include "npcs/Treasure.h"

#include <cstdint>

namespace Game {

// A wood token. STAND-IN: only built and released here until the quest
// that specifies it.
class TreasureWood : public Treasure {
public:
    TreasureWood(const Handle& from, int32_t value);

    void Init(const Handle& from, int32_t value);
};

} // namespace Game
