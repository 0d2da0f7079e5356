#include "npcs/TreasureKey.h"

namespace Game {

TreasureKey::TreasureKey(const Handle& from, int32_t value)
{
    Init(from, value);
}

TreasureKey::~TreasureKey()
{
    lock.Release();
}

void TreasureKey::Init(const Handle&, int32_t) {}

} // namespace Game
