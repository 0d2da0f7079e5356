// STAND-IN until the spline effects are built.
#include "hud/SplineEffect.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"

#include <utility>

namespace Game {

SplineEffect::SplineEffect()
{
    x = y = w = h = 0.0f;
}

void SplineEffect::StartByValue(Handle source, Handle target, Handle effect, Handle curve,
                                ResourceRef<SoundSample> flightSound)
{
    Start(source, target, effect, curve, flightSound);
}

void SplineEffect::Start(const Handle&, const Handle&, const Handle& effect, const Handle&,
                         const ResourceRef<SoundSample>& flightSound)
{
    particles = effect;
    sound = flightSound;
    GameScreen::Add(gGame->currentScreen, Handle(ownIndex, true));
}

void SplineEffect::OnArrived()
{
    arrivalCallback.Invoke(Handle());
}

void SplineEffect::Update(float)
{
    if (flaggedForRemoval) {
        return;
    }
    flaggedForRemoval = true;
    OnArrived();
}

} // namespace Game
