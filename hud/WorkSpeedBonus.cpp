#include "hud/WorkSpeedBonus.h"

#include "flow/GameplayFactors.h"

namespace Game {

WorkSpeedBonus::WorkSpeedBonus()
{
    Init();
}

void WorkSpeedBonus::Init()
{
    SetUpKind(GlobalBonusSettings().WorkSpeed, "work", "work speed bonus info");
}

void WorkSpeedBonus::Start(Handle at)
{
    Bonus::Start(at);
    WorkSpeedFactor = value;
    PlayUnlessCompleted("bonus_build_up");
}

void WorkSpeedBonus::Stop()
{
    Bonus::Stop();
    // The default, not the value before the start: a second bonus of the
    // kind still running loses its effect too.
    WorkSpeedFactor = 1.0f;
}

} // namespace Game
