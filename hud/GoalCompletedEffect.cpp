// STAND-IN until the spline effects are built.
#include "hud/GoalCompletedEffect.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"

#include <utility>

namespace Game {

GoalCompletedEffect::GoalCompletedEffect(Handle from, Handle item)
    : source(std::move(from)), goalItem(std::move(item))
{
    GameScreen::Add(gGame->currentScreen, Handle(ownIndex, true));
}

void GoalCompletedEffect::Update(float)
{
    if (arrived) {
        return;
    }
    arrived = true;
    flaggedForRemoval = true;
    onArrival.Invoke(goalItem);
}

} // namespace Game
