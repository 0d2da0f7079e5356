/*
 * Forwards construction to Init; a click runs the shared Treasure touch handling first and then
 * Credit with 1.
 */
#include "npcs/TreasureWood.h"

namespace Game {

TreasureWood::TreasureWood(const Handle& owner, float startDelay)
{
    Init(owner, startDelay);
}

void TreasureWood::Init(const Handle& owner, float startDelay)
{
    SetUp(owner, kImage, startDelay);
}

void TreasureWood::OnTouchDown(const FloatPoint& point, int32_t id)
{
    Treasure::OnTouchDown(point, id);
    Credit(1);
}

} // namespace Game
