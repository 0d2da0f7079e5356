/*
 * Forwards construction to Init, and on a click runs the shared Treasure touch handling before
 * calling Credit with 3.
 */
#include "npcs/TreasureSilver.h"

namespace Game {

TreasureSilver::TreasureSilver(const Handle& owner, float startDelay)
{
    Init(owner, startDelay);
}

void TreasureSilver::Init(const Handle& owner, float startDelay)
{
    SetUp(owner, kImage, startDelay);
}

void TreasureSilver::OnTouchDown(const FloatPoint& point, int32_t id)
{
    Treasure::OnTouchDown(point, id);
    Credit(3);
}

} // namespace Game
