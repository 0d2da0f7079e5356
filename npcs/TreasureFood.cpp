#include "npcs/TreasureFood.h"

namespace Game {

TreasureFood::TreasureFood(const Handle& from, int32_t value)
{
    Init(from, value);
}

void TreasureFood::Init(const Handle&, int32_t) {}

} // namespace Game
