/*
 * Counts time and, when the level's fish settings let the chance come up, makes a fish in a
 * randomly drawn zone. Zones register themselves in the list; this code only reads it until the
 * destructor clears it.
 */
#include "environment/FishManager.h"

#include "environment/Fish.h"
#include "environment/TimedChance.h"
#include "framework/core/New.h"
#include "framework/render/Random.h"
#include "metadata/wrappers/Level.h"

namespace Game {

FishManager::FishManager()
{
    zones.SetGrowBy(16);
}

FishManager::~FishManager()
{
    zones.Clear();
}

void FishManager::Update(float dt)
{
    if (!enabled) {
        return;
    }
    elapsed += dt;
    auto* metadata = CurrentLevelMetadata();
    if (metadata == nullptr) {
        return;
    }
    const MetadataNative::FishSettings& settings = *metadata->GetFishSettings()->record;
    if (!TimedChanceComesUp(elapsed, dt, settings.Time, settings.Chance)) {
        return;
    }
    const int32_t kind = Random::Int(0, 1);
    // Without a zone there is nowhere to jump: no zone draw, no fish.
    if (zones.Count() == 0) {
        return;
    }
    // The result need not be kept, since a fish adds itself to the current level while it is
    // constructed.
    New<Fish>(zones.At(Random::Int(0, zones.Count() - 1)), kind);
}

} // namespace Game
