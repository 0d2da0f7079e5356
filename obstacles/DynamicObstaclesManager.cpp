/*
 * Runs the cycle that brings hidden obstacles onto the roads. Update counts down, warns near the
 * end and then rolls; a won roll goes to Spawn, a lost one stops the warnings. Spawn gathers the
 * free obstacles and the people and jobs whose routes matter, tries the obstacles one by one
 * against the route check, and arms the accepted ones at the end. The settings wrapper made in
 * Init has to exist before a time, chance or mode is read.
 */
#include "obstacles/DynamicObstaclesManager.h"

#include "descriptors/GameObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Random.h"
#include "hud/ShopStepParts.h"
#include "metadata/Metadata.h"
#include "obstacles/StoneFall.h"
#include "obstacles/SuperRoadSnow.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/RouteCheck.h"
#include "units/people/Druid.h"
#include "units/people/Worker.h"

#include <cstdlib>
#include <vector>

namespace Game {

namespace {

using MetadataNative::StoneFallSpawnMode;

constexpr int32_t kChanceRange = 100;
constexpr float kMinQuake = 3.0f;
constexpr float kMaxQuake = 5.0f;

// Each candidate moved to a place drawn from what is left.
void ShuffleCandidates(std::vector<Handle>& candidates)
{
    // Draws without putting back: the pool shrinks by one for each place filled, so it still holds
    // an entry at every draw. With three candidates last runs 2, 1, 0, and the final one is taken
    // without a random number.
    std::vector<Handle> pool = candidates;
    for (Handle& place : candidates) {
        const auto last = static_cast<int32_t>(pool.size()) - 1;
        const int32_t i = last == 0 ? 0 : Random::Int(0, last);
        place = pool[static_cast<size_t>(i)];
        pool.erase(pool.begin() + i);
    }
}

bool IsStoneKind(const DynamicObstacle& obstacle)
{
    const auto* growing = PooledCast<const SuperRoadSnow>(&obstacle);
    return PooledCast<const StoneFall>(&obstacle) != nullptr ||
           (growing != nullptr && growing->stoneVariant);
}

} // namespace

std::vector<DynamicObstacle*> DynamicObstaclesManager::ObstaclesOf(const Level& level)
{
    std::vector<DynamicObstacle*> found;
    for (const int32_t at : obstacles.PlacesIn(level.objects)) {
        found.push_back(ObjectAs<DynamicObstacle>(level.objects.At(at)));
    }
    return found;
}

DynamicObstaclesManager::DynamicObstaclesManager()
{
    Init();
}

void DynamicObstaclesManager::Init()
{
    settings = New<Metadata::StoneFallSettings>(
        &MetadataNative::Metadata::Instance()->Level.StoneFallSettings);
    countdown = Settings().Time;
    warned = false;
    remaining = 0;
    enabled = true;
}

void DynamicObstaclesManager::Update(float dt)
{
    Level* level = Level::Current();
    if (!enabled || level == nullptr) {
        return;
    }
    if (countdown > 0.0f) {
        // With a Time of 20 the warning goes out once, about 17 seconds in; a Time between 0 and 3
        // warns on the cycle's first step.
        if (countdown < kWarningTime && !warned) {
            for (DynamicObstacle* obstacle : ObstaclesOf(*level)) {
                if (!obstacle->armed) {
                    obstacle->Warn();
                }
            }
            warned = true;
        }
        countdown -= dt;
        return;
    }
    countdown = Settings().Time;
    warned = false;
    Roll();
}

void DynamicObstaclesManager::Roll()
{
    // A Chance of 0 or less cannot win, since the roll starts at 0.
    if (Random::Int(0, kChanceRange) < Settings().Chance) {
        Spawn(Settings().Value);
        return;
    }
    for (DynamicObstacle* obstacle : ObstaclesOf(*Level::Current())) {
        obstacle->StopWarning();
    }
}

bool DynamicObstaclesManager::Eligible(const DynamicObstacle& obstacle) const
{
    const StoneFallSpawnMode mode = Settings().SpawnMode;
    const bool stones = mode != StoneFallSpawnMode::SnowOnly;
    const bool snow = mode == StoneFallSpawnMode::SnowOnly || mode == StoneFallSpawnMode::All;
    // The modes overlap: a SuperRoadSnow with stoneVariant set passes in every mode, a plain one
    // in SnowOnly and All, and a StoneFall in all modes but SnowOnly.
    return (IsStoneKind(obstacle) && stones) ||
           (PooledCast<const SuperRoadSnow>(&obstacle) != nullptr && snow);
}

void DynamicObstaclesManager::Spawn(int32_t count)
{
    Level* level = Level::Current();
    if (!enabled || level == nullptr) {
        return;
    }
    if (level->completed || LevelShopShown()) {
        countdown = Settings().Time;
        return;
    }
    // The sign of count is dropped, so -2 asks for two. A count of 0 still tries one candidate,
    // because remaining is tested after the attempt.
    remaining = std::abs(count);
    std::vector<Handle> candidates;
    RouteSelection who;
    for (const Handle& object : level->objects) {
        if (auto* obstacle = ObjectAs<DynamicObstacle>(object)) {
            obstacle->StopWarning();
            const bool placedFree =
                obstacle->instanceDescriptor == nullptr || obstacle->instanceDescriptor->Order < 0;
            // One that is not free and busy joins the busy list as a map object below.
            if (Eligible(*obstacle) && !obstacle->active && obstacle->coolDown <= 0.0f &&
                placedFree) {
                candidates.push_back(object);
            }
        }
        if (ObjectAs<Worker>(object) != nullptr) {
            who.workers.push_back(object);
        }
        if (ObjectAs<Druid>(object) != nullptr) {
            who.druids.push_back(object);
        }
        // A workProgress of 0 already counts as busy; finished work is marked with -1.
        if (const auto* busy = ObjectAs<MapObject>(object); busy && busy->workProgress >= 0.0f) {
            who.busy.push_back(object);
        }
    }
    ShuffleCandidates(candidates);
    auto& map = *ObjectAs<LevelMap>(level->levelMap);
    std::vector<DynamicObstacle*> chosen;
    for (const Handle& candidate : candidates) {
        auto* obstacle = ObjectAs<DynamicObstacle>(candidate);
        // The outline is put in place first so the route check sees the road as blocked. An
        // accepted one stays, so later candidates are checked together with it; a rejected one is
        // taken back and the map refreshed before the next.
        obstacle->outlineIndex = obstacle->shownVariant;
        if (RoutesStayOpen(*level, who, homeLogged)) {
            chosen.push_back(obstacle);
            --remaining;
        } else {
            obstacle->outlineIndex = obstacle->hiddenVariant;
            map.Refresh(true, true);
        }
        if (remaining <= 0) {
            countdown = Settings().Time;
            break;
        }
    }
    // Arming waits until the choice is complete, so no obstacle activates here while routes are
    // still being checked. In the earthquake mode a quake is requested for each chosen obstacle.
    for (DynamicObstacle* obstacle : chosen) {
        obstacle->Arm(Random::Float(0.0f, kMaxArmDelay));
        if (Settings().SpawnMode == StoneFallSpawnMode::StoneFallAndEarthquake) {
            level->StartEarthquake(Random::Float(kMinQuake, kMaxQuake));
        }
    }
}

} // namespace Game
