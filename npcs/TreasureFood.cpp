/*
 * Makes a token that, when clicked, first runs the shared fade-out and burst, then credits
 * resource 0, food.
 */
#include "npcs/TreasureFood.h"

namespace Game {

TreasureFood::TreasureFood(const Handle& owner, float startDelay)
{
    Init(owner, startDelay);
}

void TreasureFood::Init(const Handle& owner, float startDelay)
{
    SetUp(owner, kImage, startDelay);
}

void TreasureFood::OnTouchDown(const FloatPoint& point, int32_t id)
{
    Treasure::OnTouchDown(point, id);
    Credit(0);
}

} // namespace Game
