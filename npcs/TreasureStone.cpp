#include "npcs/TreasureStone.h"

namespace Game {

TreasureStone::TreasureStone(const Handle& from, int32_t value)
{
    Init(from, value);
}

void TreasureStone::Init(const Handle&, int32_t) {}

} // namespace Game
