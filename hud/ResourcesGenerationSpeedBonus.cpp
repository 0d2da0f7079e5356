#include "hud/ResourcesGenerationSpeedBonus.h"

#include "flow/GameplayFactors.h"

namespace Game {

ResourcesGenerationSpeedBonus::ResourcesGenerationSpeedBonus()
{
    Init();
}

void ResourcesGenerationSpeedBonus::Init()
{
    SetUpKind(GlobalBonusSettings().ResourcesGenerationSpeed, "house",
              "resources generation speed bonus info");
}

void ResourcesGenerationSpeedBonus::Start(Handle at)
{
    Bonus::Start(at);
    ProductionSpeedFactor = value;
    PlayUnlessCompleted("bonus_making");
}

void ResourcesGenerationSpeedBonus::Stop()
{
    Bonus::Stop();
    // The default, not the value before the start: a second bonus of the
    // kind still running loses its effect too.
    ProductionSpeedFactor = 1.0f;
}

} // namespace Game
