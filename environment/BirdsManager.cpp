/*
 * Creates a group of birds whenever the timed chance comes up, drawing the kind of each from those
 * the level's settings allow. The new birds are not kept here, because a Bird puts itself on the
 * current level when constructed.
 */
#include "environment/BirdsManager.h"

#include "environment/Bird.h"
#include "environment/TimedChance.h"
#include "framework/core/New.h"
#include "framework/render/Random.h"
#include "metadata/wrappers/Level.h"

#include <vector>

namespace Game {

namespace {

// The kinds whose flag is set, in the order of the bird kinds.
std::vector<int32_t> AllowedKinds(const MetadataNative::BirdsSettings& settings)
{
    // The position in this array is the kind number passed to Bird, so the order has to match
    // kBirdKinds and the length kKinds.
    const bool flags[] = {settings.Owl,        settings.Eagle, settings.OwlSE,
                          settings.WhiteOwlSE, settings.Bat,   settings.BatSE};
    std::vector<int32_t> kinds;
    for (int32_t kind = 0; kind < Bird::kKinds; ++kind) {
        if (flags[kind]) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

} // namespace

void BirdsManager::Update(float dt)
{
    if (!enabled) {
        return;
    }
    elapsed += dt;
    auto* metadata = CurrentLevelMetadata();
    if (metadata == nullptr) {
        return;
    }
    const MetadataNative::BirdsSettings& settings = *metadata->GetBirdsSettings()->record;
    if (!TimedChanceComesUp(elapsed, dt, settings.Time, settings.Chance)) {
        return;
    }
    const std::vector<int32_t> kinds = AllowedKinds(settings);
    if (kinds.empty()) {
        return;
    }
    const auto last = static_cast<int32_t>(kinds.size()) - 1;
    // Each bird draws its own kind, so one group can be mixed; a Value of 0 creates none.
    for (int32_t i = 0; i < settings.Value; ++i) {
        New<Bird>(kinds[static_cast<size_t>(Random::Int(0, last))]);
    }
}

} // namespace Game
