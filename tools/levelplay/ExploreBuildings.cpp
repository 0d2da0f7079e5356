// Buildings as a player handles them: the plot a purchase goes to cleared
// first, and a building the replay works on put up again once it was pulled
// down.

#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "buildings/DruidHut.h"
#include "flow/Level.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"
#include "tools/levelplay/ExploreObjects.h"
#include "tools/levelplay/ExploreOrderPlayer.h"
#include "tools/levelplay/LevelBalance.h"
#include "tools/levelplay/TraceObserver.h"

#include <algorithm>

namespace levelplay {

std::map<std::string, PutUp> PutUpsOf(Game::Level& level, const ReplayPlan& plan,
                                      const TraceObserver& observer)
{
    std::map<std::string, PutUp> putUps;
    for (const Handle& entry : level.objects) {
        const auto* building = Game::ObjectAs<Game::BuildingObject>(entry);
        const auto* place =
            building != nullptr ? Game::ObjectAs<Game::BuildPlace>(building->buildPlace) : nullptr;
        const std::string name = place != nullptr ? observer.NameOf(*building) : std::string();
        const std::string placeName = place != nullptr ? observer.NameOf(*place) : std::string();
        const std::string kind = place != nullptr ? KindOf(building->actionInfo) : std::string();
        const auto clicks = [&](const Job& job) {
            return job.target == name && job.steps.size() == 1;
        };
        const auto changes = [&](const Job& job) {
            return (job.target == name && job.steps.size() > 1) || job.target == placeName;
        };
        // A druid hut's druids do the replay's druid jobs without its click.
        const bool druids = dynamic_cast<const Game::DruidHut*>(building) != nullptr;
        const bool used = std::ranges::any_of(plan.jobs, clicks) || druids;
        if (!name.empty() && !placeName.empty() && !kind.empty() && used &&
            std::ranges::none_of(plan.jobs, changes)) {
            putUps[name] = {placeName, kind, druids};
        }
    }
    return putUps;
}

// The building that stands where the purchase goes and must come down first
// (one bought out of turn, or one the replay never bought there); null for
// none.
Game::BuildingObject* OrderPlayer::BuildingInTheWay(const Pending& pending,
                                                    Game::Level& level) const
{
    const Job& job = m_plan.jobs[static_cast<size_t>(pending.job)];
    const Game::GameObject* found = m_observer.Find(job.target);
    const auto* place =
        Game::ObjectAs<Game::BuildPlace>(Handle(found != nullptr ? found->ownIndex : 0, true));
    const std::string item = ShopItemOf(job);
    const auto bought = m_boughtOn.find(job.target);
    if (item.empty() || place == nullptr || place->empty ||
        (pending.refusals == 0 && bought != m_boughtOn.end() && bought->second == item)) {
        return nullptr;
    }
    return BuildingStandingOn(level, place->ownIndex);
}

// A purchase on a build place that holds another building first pulls that
// down.
bool OrderPlayer::ClearPlaceFor(const Pending& pending, Game::Level& level, uint32_t timeMs)
{
    Game::BuildingObject* building = BuildingInTheWay(pending, level);
    const std::string name = building != nullptr ? m_observer.NameOf(*building) : std::string();
    // One already coming down is waited for, and one refused (out of reach)
    // is tried again only once its retry is due, so that the job waiting for
    // stock still gets its turn.
    if (name.empty() || !building->demolishable || building->demolishing || Waits(name, timeMs)) {
        return false;
    }
    m_boughtOn.erase(m_plan.jobs[static_cast<size_t>(pending.job)].target);
    StartJob(PullDownJob(name), Source::Gather, -1, level, timeMs);
    return true;
}

// The replay's job, its plot cleared first: a click on a plot that a building
// still holds works that building (its goods collected), which keeps it from
// coming down. False while that building waits to come down.
bool OrderPlayer::GiveOnItsPlot(const Pending& pending, Game::Level& level, uint32_t timeMs)
{
    if (ClearPlaceFor(pending, level, timeMs)) {
        return true;
    }
    if (BuildingInTheWay(pending, level) != nullptr) {
        return false;
    }
    StartJob(m_plan.jobs[static_cast<size_t>(pending.job)], Source::Replay, pending.job, level,
             timeMs);
    return true;
}

// A player who pulled down a building the replay works on buys it again on
// its place (one of its line that he can pay for: a stone pit for a mine): at
// once when a goal asks for its kind (a broken mill to be mended) or when the
// replay's next job still lacks the stock it yields (the wood of a saw yard
// for a ship), so that what he holds buys the source back before the jobs
// spend it; else once the next job has waited long. For one a goal asks
// for, or one that gives what the next job has long waited for (the druids
// of a hut, the wood of a saw yard), he first pulls down what else he put on
// its place meanwhile.
bool OrderPlayer::PutUpAgain(Game::Level& level, uint32_t timeMs)
{
    if (!QueuedJobs(level).empty()) {
        return false;
    }
    const std::vector<OpenGoal> open = OpenGoals(level);
    const bool stuck = m_pending.empty() || timeMs - m_headSinceMs >= kStuckMs;
    const bool waits = stuck && !m_pending.empty() && m_pending.front().refusals > 0;
    const StockBits lacks = HeadLacks(level);
    for (const auto& [building, putUp] : m_putUps) {
        const bool asked = GoalBuilds(open, putUp.kind);
        const StockBits yields = YieldsOf(CostRowNamed(putUp.kind));
        const bool gives = waits && ((putUp.druids && m_pending.front().lackedSettlers) ||
                                     (yields & m_pending.front().lacks) != 0);
        if ((asked || (gives && !LineStandsOn(putUp, level))) &&
            ClearPlaceOf(building, putUp, level, timeMs)) {
            return true;
        }
        const std::string kind = asked ? putUp.kind : KindToBuy(level, putUp.kind);
        // A purchase refused is tried again once it can be paid, or later.
        if (!PlaceFreed(building, putUp, level) || !(stuck || asked || (yields & lacks) != 0) ||
            (Waits(putUp.place, timeMs) && !CanBuyKind(level, kind))) {
            continue;
        }
        StartJob(BuyJob(putUp.place, kind), Source::Gather, -1, level, timeMs);
        return true;
    }
    return false;
}

// Whether one of the building's line stands on its place (a lumber mill
// bought for the saw yard he could not pay for).
bool OrderPlayer::LineStandsOn(const PutUp& putUp, const Game::Level& level) const
{
    const Game::GameObject* place = m_observer.Find(putUp.place);
    const auto* other = place != nullptr ? BuildingStandingOn(level, place->ownIndex) : nullptr;
    return other != nullptr && LineOf(KindOf(other->actionInfo)) == LineOf(putUp.kind);
}

// Pulls down what stands on the place of a building pulled down; false when
// the building stands, its place is free or holds one of its kind, or what
// is there cannot come down.
bool OrderPlayer::ClearPlaceOf(const std::string& building, const PutUp& putUp, Game::Level& level,
                               uint32_t timeMs)
{
    const Game::GameObject* place = m_observer.Find(putUp.place);
    if (m_observer.Find(building) != nullptr || place == nullptr) {
        return false;
    }
    const auto* other = BuildingStandingOn(level, place->ownIndex);
    if (other == nullptr || !other->demolishable || other->demolishing ||
        KindOf(other->actionInfo) == putUp.kind) {
        return false;
    }
    StartJob(PullDownJob(m_observer.NameOf(*other)), Source::Gather, -1, level, timeMs);
    return true;
}

// A player stuck for stock that no job of the replay yields and no building
// of his makes (the hall's stone after a house bought on the only plot)
// opens the source the shop sells for what he has, a stone pit for wood: on
// a free plot, or on one whose building the replay does not need, pulled
// down first.
bool OrderPlayer::OpenSourceOfLack(Game::Level& level, uint32_t timeMs)
{
    Game::ShopDialog* shop = LevelShop(level);
    if (shop == nullptr || m_pending.empty() || m_pending.front().refusals == 0 ||
        timeMs - m_headSinceMs < kStuckMs || !QueuedJobs(level).empty()) {
        return false;
    }
    const Job& head = m_plan.jobs[static_cast<size_t>(m_pending.front().job)];
    const StockBits lacks =
        m_pending.front().lacks & JobLacks(level, head) & static_cast<StockBits>(~Made(level));
    if (lacks == 0) {
        return false;
    }
    for (const std::string& item : UnlockedShopItems(*shop)) {
        const Game::ObjectInfo* row = ShopItemRow(*shop, item);
        if (row != nullptr && (YieldsOf(row) & lacks) != 0 &&
            (CostsOf(row, Game::kBuildCost) & lacks) == 0 &&
            level.CanAfford(row, Game::kBuildCost)) {
            // Its work wants a settler: one holding a lever lets go.
            return LetGoOfLever(level, timeMs) || OpenSourceOn(item, level, timeMs);
        }
    }
    return false;
}

// The stock that a pending job of the replay or a building on the map yields.
StockBits OrderPlayer::Made(Game::Level& level) const
{
    StockBits made = 0;
    for (const Pending& pending : m_pending) {
        made |= JobYields(level, m_plan.jobs[static_cast<size_t>(pending.job)]);
    }
    for (const Handle& entry : level.objects) {
        if (const auto* building = Game::ObjectAs<Game::BuildingObject>(entry)) {
            made |= YieldsOf(building->actionInfo);
        }
    }
    return made;
}

// Buys the item on the first plot the replay leaves alone: a free one, else
// one whose building comes down first.
bool OrderPlayer::OpenSourceOn(const std::string& item, Game::Level& level, uint32_t timeMs)
{
    const auto used = [&](const std::string& name) {
        return std::ranges::any_of(m_plan.jobs,
                                   [&](const Job& job) { return job.target == name; }) ||
               std::ranges::any_of(m_putUps, [&](const auto& putUp) {
                   return putUp.first == name || putUp.second.place == name;
               });
    };
    std::optional<std::string> pullDown;
    for (const Handle& entry : level.objects) {
        const auto* place = Game::ObjectAs<Game::BuildPlace>(entry);
        const std::string name = place != nullptr ? m_observer.NameOf(*place) : std::string();
        if (name.empty() || used(name)) {
            continue;
        }
        const auto* building = BuildingStandingOn(level, place->ownIndex);
        if (building == nullptr && place->empty && !Waits(name, timeMs)) {
            StartJob(BuyJob(name, item), Source::Gather, -1, level, timeMs);
            return true;
        }
        const std::string standing =
            building != nullptr ? m_observer.NameOf(*building) : std::string();
        if (!pullDown && !standing.empty() && building->demolishable && !building->demolishing &&
            !IsMainBuilding(*building) && !used(standing) &&
            !GoalBuilds(OpenGoals(level), KindOf(building->actionInfo))) {
            pullDown = standing;
        }
    }
    if (pullDown) {
        StartJob(PullDownJob(*pullDown), Source::Gather, -1, level, timeMs);
    }
    return pullDown.has_value();
}

// Whether the building was pulled down and nothing stands on its place.
bool OrderPlayer::PlaceFreed(const std::string& building, const PutUp& putUp,
                             const Game::Level& level) const
{
    const Game::GameObject* place = m_observer.Find(putUp.place);
    return m_observer.Find(building) == nullptr && place != nullptr &&
           BuildingOn(level, place->ownIndex) == 0;
}

// Whether a building to be put up again waits for its price: gone, its place
// free, its purchase refused.
bool OrderPlayer::SavingForPutUp(const Game::Level& level) const
{
    return std::ranges::any_of(m_putUps, [&](const auto& entry) {
        const auto refused = m_gatherRetry.find(entry.second.place);
        return PlaceFreed(entry.first, entry.second, level) && refused != m_gatherRetry.end() &&
               refused->second.refusals > 0;
    });
}

// Whether the job costs wood or stone, as a purchase does.
bool OrderPlayer::Spends(const Job& job) const
{
    const auto* object = MapObjectOf(m_observer.Find(job.target));
    const Game::ObjectInfo* row = object != nullptr ? object->actionInfo : nullptr;
    return !ShopItemOf(job).empty() ||
           (row != nullptr && (row->WoodCost > 0 || row->StoneCost > 0));
}

} // namespace levelplay
