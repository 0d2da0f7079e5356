// STAND-IN until the spline effects are built.
#include "hud/StarLostEffect.h"

namespace Game {

StarLostEffect::StarLostEffect(Handle marker)
{
    StartByValue(marker, Handle(), Handle(), Handle(), ResourceRef<SoundSample>());
}

} // namespace Game
