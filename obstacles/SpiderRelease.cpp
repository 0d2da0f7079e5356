/*
 * Brings super spiders that were driven away back to their road, provided that this cuts no
 * settler off. A releaser gathers its spiders with CollectSuperSpiders and hands the list to
 * ReleaseSuperSpiders, which tries those whose wait has run out. Unless the level holds it back, a
 * try closes the spider's cells and tests the routes; the verdict then makes the spider appear or
 * sends it into another short wait.
 */
#include "obstacles/SpiderRelease.h"

#include "descriptors/GameObjectEditor.h"
#include "flow/Level.h"
#include "framework/media/Resources.h"
#include "hud/ShopStepParts.h"
#include "obstacles/SuperSpider.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/RouteCheck.h"
#include "units/people/Druid.h"
#include "units/people/Worker.h"

namespace Game {

namespace {

// The blocking area that no descriptor has: nothing blocked.
constexpr int32_t kSpiderAwayArea = 1;
// A return that would cut a way off waits this long.
constexpr float kSpiderReturnRetry = 3.0f;

// Out on the map or owing work.
bool IsOutOrBusy(const Human& unit)
{
    return unit.busy || unit.outside;
}

RouteSelection SpiderLandingSelection(const Level& level)
{
    RouteSelection who;
    for (const Handle& object : level.objects) {
        if (const auto* worker = ObjectAs<Worker>(object); worker && IsOutOrBusy(*worker)) {
            who.workers.push_back(object);
        }
        if (const auto* druid = ObjectAs<Druid>(object); druid && IsOutOrBusy(*druid)) {
            who.druids.push_back(object);
        }
        // Exactly 0 picks jobs that are ordered but have made no progress yet; an object without a
        // job holds -1.
        if (const auto* queued = ObjectAs<MapObject>(object);
            queued && queued->workProgress == 0.0f) {
            who.busy.push_back(object);
        }
    }
    return who;
}

int32_t PlacedOrderOf(const GameObject& object)
{
    // Since -1 equals -1, a releaser without a placement matches spiders without one.
    return object.instanceDescriptor != nullptr ? object.instanceDescriptor->Order : -1;
}

} // namespace

RouteVerdict CheckSpiderLanding(MapObject& candidate)
{
    Level* level = Level::Current();
    if (level == nullptr || level->completed || LevelShopShown()) {
        return RouteVerdict::Held;
    }
    const RouteSelection who = SpiderLandingSelection(*level);
    candidate.outlineIndex = 0;
    static bool homeLogged = false;
    return RoutesStayOpen(*level, who, homeLogged) ? RouteVerdict::Passed : RouteVerdict::Failed;
}

void TryRespawnSuperSpider(const Handle& spider)
{
    auto& away = *ObjectAs<SuperSpider>(spider);
    switch (CheckSpiderLanding(away)) {
    case RouteVerdict::Held:
        // Nothing was changed, so a timer below 0 stays there and the next release tries this
        // spider again.
        return;
    case RouteVerdict::Passed:
        away.Appear();
        return;
    case RouteVerdict::Failed:
        away.returnTimer = kSpiderReturnRetry;
        // The test left the cells closed, so the area is reset before the refresh that opens them
        // again. The level exists here, because Failed is returned only after that check.
        away.outlineIndex = kSpiderAwayArea;
        ObjectAs<LevelMap>(Level::Current()->levelMap)->Refresh(true, true);
        return;
    }
}

void CollectSuperSpiders(const GameObject& releaser, Array<Handle>& spiders)
{
    const Level* level = Level::Current();
    // A filled list is kept as it is; an empty one is searched for again at the next call.
    if (spiders.Count() > 0 || level == nullptr) {
        return;
    }
    for (const Handle& object : level->objects) {
        if (ObjectAs<SuperSpider>(object) != nullptr &&
            PlacedOrderOf(*ObjectOf(object)) == PlacedOrderOf(releaser)) {
            spiders.Add(object);
        }
    }
}

void ReleaseSuperSpiders(const Array<Handle>& spiders)
{
    for (const Handle& spider : spiders) {
        if (ObjectAs<SuperSpider>(spider)->returnTimer < 0.0f) {
            TryRespawnSuperSpider(spider);
        }
    }
}

void PlaySpiderSound(const char* name, const FloatPoint& at)
{
    if (const EngineRef<SoundSample> sound = Resources::GetSound(String(name))) {
        sound->PlayAt(at, false);
    }
}

} // namespace Game
