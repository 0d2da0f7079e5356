// STAND-IN until the result stars are built.
#include "hud/LevelCompletedStar.h"

namespace Game {

LevelCompletedStar::LevelCompletedStar(Handle marker, Handle slot)
{
    StartByValue(marker, slot, Handle(), Handle(), ResourceRef<SoundSample>());
}

LevelCompletedStar::LevelCompletedStar(Handle slot)
{
    StartByValue(Handle(), slot, Handle(), Handle(), ResourceRef<SoundSample>());
}

void LevelCompletedStar::OnArrived()
{
    SplineEffect::OnArrived();
    slotCallback.Invoke(Handle(ownIndex));
}

} // namespace Game
