#include "hud/SpeedBonus.h"

#include "flow/GameplayFactors.h"

namespace Game {

SpeedBonus::SpeedBonus()
{
    Init();
}

void SpeedBonus::Init()
{
    SetUpKind(GlobalBonusSettings().MoveSpeed, "speed", "speed bonus info");
}

void SpeedBonus::Start(Handle at)
{
    Bonus::Start(at);
    WorkerWalkSpeed = value * kDefaultWalkSpeed;
    PlayUnlessCompleted("bonus_speed_up");
}

void SpeedBonus::Stop()
{
    Bonus::Stop();
    // The default, not the value before the start: a second bonus of the
    // kind still running loses its effect too.
    WorkerWalkSpeed = kDefaultWalkSpeed;
}

} // namespace Game
