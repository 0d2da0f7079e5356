#pragma once

#include "npcs/Treasure.h"

#include <cstdint>

namespace Game {

// A key token. STAND-IN: only built and released here until the quest that
// specifies it.
class TreasureKey : public Treasure {
public:
    TreasureKey(const Handle& from, int32_t value);
    ~TreasureKey() override;

    void Init(const Handle& from, int32_t value);

    Handle lock;
};

} // namespace Game
