#include "hud/ResourcesX2Bonus.h"

#include "flow/GameplayFactors.h"

namespace Game {

ResourcesX2Bonus::ResourcesX2Bonus()
{
    Init();
}

void ResourcesX2Bonus::Init()
{
    SetUpKind(GlobalBonusSettings().ResourcesX2, "x2", "resources x2 bonus info");
}

void ResourcesX2Bonus::Start(Handle at)
{
    Bonus::Start(at);
    ResourceAmountFactor = value;
    PlayUnlessCompleted("bonus_res2x");
}

void ResourcesX2Bonus::Stop()
{
    Bonus::Stop();
    // The default, not the value before the start: a second bonus of the
    // kind still running loses its effect too.
    ResourceAmountFactor = 1.0f;
}

} // namespace Game
