/*
 * Forwards construction to Init; a click runs the shared Treasure touch handling first and then
 * Credit with 2.
 */
#include "npcs/TreasureStone.h"

namespace Game {

TreasureStone::TreasureStone(const Handle& owner, float startDelay)
{
    Init(owner, startDelay);
}

void TreasureStone::Init(const Handle& owner, float startDelay)
{
    SetUp(owner, kImage, startDelay);
}

void TreasureStone::OnTouchDown(const FloatPoint& point, int32_t id)
{
    Treasure::OnTouchDown(point, id);
    Credit(2);
}

} // namespace Game
