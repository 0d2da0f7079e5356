// STAND-IN until the spline effects are built.
#include "hud/GoalCompletedEffect.h"

namespace Game {

GoalCompletedEffect::GoalCompletedEffect(Handle from, Handle goalItem) : source(from)
{
    StartByValue(from, goalItem, Handle(), Handle(), ResourceRef<SoundSample>());
}

} // namespace Game
