// The choices of the player's own made later in the play: each waits for the
// replay's job it comes after, then for the level to let it be made, and is
// made once.

#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "flow/Level.h"
#include "hud/ShopDialog.h"
#include "objects/MapObject.h"
#include "tools/levelplay/ExploreObjects.h"
#include "tools/levelplay/ExploreOrderPlayer.h"
#include "tools/levelplay/TraceObserver.h"

#include <algorithm>

namespace levelplay {

bool OrderPlayer::NextLaterChoice(Game::Level& level, uint32_t timeMs)
{
    const auto next = std::ranges::find_if(m_later, [&](const PrefixEntry& entry) {
        return std::ranges::none_of(m_pending,
                                    [&](const Pending& p) { return p.job == entry.afterJob; }) &&
               CanMake(level, entry.job);
    });
    if (next == m_later.end()) {
        return false;
    }
    const PrefixEntry entry = *next;
    m_later.erase(next);
    StartJob(entry.job, Source::Prefix, StandsFor(entry), level, timeMs);
    return true;
}

// A purchase once its plot is free and its price and settlers are there; a
// pull-down once its building stands idle; a click once the object takes it
// and the player can pay for it.
bool OrderPlayer::CanMake(Game::Level& level, const Job& job) const
{
    auto* object = MapObjectOf(m_observer.Find(job.target));
    if (object == nullptr || object->workProgress >= 0.0f) {
        return false;
    }
    if (const std::string item = ShopItemOf(job); !item.empty()) {
        const auto* place = dynamic_cast<const Game::BuildPlace*>(object);
        Game::ShopDialog* shop = LevelShop(level);
        return place != nullptr && place->empty && place->selectable && place->reachable &&
               shop != nullptr && CanBuyRow(level, ShopItemRow(*shop, item));
    }
    if (job.steps.front().kind == JobStepKind::PressControl) {
        const auto* building = dynamic_cast<const Game::BuildingObject*>(object);
        return building != nullptr && building->demolishable && !building->demolishing;
    }
    return object->selectable && object->reachable && object->affordable && object->hasFreeUnits;
}

} // namespace levelplay
