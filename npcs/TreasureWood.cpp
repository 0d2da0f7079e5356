#include "npcs/TreasureWood.h"

namespace Game {

TreasureWood::TreasureWood(const Handle& from, int32_t value)
{
    Init(from, value);
}

void TreasureWood::Init(const Handle&, int32_t) {}

} // namespace Game
