/*
 * Draws the order of jobs that one play tries, from a seed. The level's objects and bonuses are
 * first listed as offers, then each try picks either a job of the replay or one of the offers and
 * gives it a wait. A later choice, when asked for, is appended with the replay position it
 * follows, and OrderPlayer splits it off by that position. The same seed repeats an order only
 * while the lists keep their order and length and the random draws keep their sequence, so adding
 * an offer or a draw changes what old seeds give.
 */
#include "tools/levelplay/ExplorePrefix.h"

#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "flow/Level.h"
#include "gui/GUI.h"
#include "hud/BonusBar.h"
#include "hud/ShopDialog.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"
#include "tools/levelplay/ExploreObjects.h"
#include "tools/levelplay/ExploreView.h"
#include "tools/levelplay/TraceObserver.h"

#include <algorithm>
#include <random>
#include <string>

namespace levelplay {

namespace {

// The prefix's waits: mostly short, now and then long.
constexpr uint32_t kShortWaitMostMs = 6000;
constexpr uint32_t kLongWaitMostMs = 40000;

using Random = std::mt19937;

// Gives a number from 0 to bound - 1. A bound of 0 returns 0 without using up a draw, and keeps
// bound - 1 from wrapping round to the largest value.
uint32_t Below(Random& random, uint32_t bound)
{
    return bound == 0 ? 0 : std::uniform_int_distribution<uint32_t>(0, bound - 1)(random);
}

// The jobs the level offers as it starts, besides the replay's.
std::vector<Job> OffersOf(Game::Level& level, const TraceObserver& observer)
{
    constexpr int32_t kShopPages = 3;
    constexpr int32_t kMostItemsOnAPage = 6;
    std::vector<Job> offers;
    for (const Handle& entry : level.objects) {
        auto* object = Game::ObjectAs<Game::MapObject>(entry);
        const std::string name = object != nullptr ? observer.NameOf(*object) : std::string();
        // A null object has an empty name, so the name test must stay first: it also keeps
        // selectable from being read through null.
        if (name.empty() || !object->selectable) {
            continue;
        }
        offers.push_back(ClickJob(name));
        if (Game::ObjectAs<Game::BuildPlace>(entry) != nullptr) {
            // Each build place gets 3 x 6 = 18 purchases, "0:0" to "2:5", listed without asking
            // the shop whether the item is there.
            for (int32_t page = 0; page < kShopPages; ++page) {
                for (int32_t item = 0; item < kMostItemsOnAPage; ++item) {
                    offers.push_back(
                        BuyJob(name, std::to_string(page) + ":" + std::to_string(item)));
                }
            }
        }
        if (object->demolishable && !IsMainBuilding(*object)) {
            offers.push_back(PullDownJob(name));
        }
    }
    const auto* hud = Game::ObjectAs<Game::GUI>(level.hud);
    const int32_t bonuses = hud != nullptr && hud->bonusBar ? hud->bonusBar->bonuses.Count() : 0;
    for (int32_t bonus = 1; bonus <= bonuses; ++bonus) {
        offers.push_back(Job{
            {JobStep{JobStepKind::PressControl, 0, "bonus" + std::to_string(bonus)}}, {}, false});
    }
    return offers;
}

// The choices a player has later in the play, each one job or a few in a
// row, by kind: a purchase, a pull-down, a pull-down and its building bought
// back, a click that spends.
using Choice = std::vector<Job>;
using ChoiceKind = std::vector<Choice>;

// Compares targets only, so a replay job of another kind on the object, such as a purchase or a
// pull-down, counts as well.
bool ReplayClicks(const ReplayPlan& plan, const std::string& name)
{
    return std::ranges::any_of(plan.jobs, [&](const Job& job) { return job.target == name; });
}

std::vector<ChoiceKind> LaterChoicesOf(Game::Level& level, const ReplayPlan& plan,
                                       const TraceObserver& observer)
{
    ChoiceKind purchases;
    ChoiceKind pullDowns;
    ChoiceKind boughtBack;
    ChoiceKind spending;
    // Without a shop the item list stays empty: no purchases and no buying back, while pull-downs
    // and spending clicks are still collected.
    Game::ShopDialog* shop = LevelShop(level);
    const std::vector<std::string> items =
        shop != nullptr ? UnlockedShopItems(*shop) : std::vector<std::string>();
    for (const Handle& entry : level.objects) {
        auto* object = Game::ObjectAs<Game::MapObject>(entry);
        const std::string name = object != nullptr ? observer.NameOf(*object) : std::string();
        const auto* building = Game::ObjectAs<Game::BuildingObject>(entry);
        const auto* place =
            building != nullptr ? Game::ObjectAs<Game::BuildPlace>(building->buildPlace) : nullptr;
        if (name.empty()) {
            continue;
        }
        if (Game::ObjectAs<Game::BuildPlace>(entry) != nullptr) {
            for (const std::string& item : items) {
                purchases.push_back({BuyJob(name, item)});
            }
        } else if (place != nullptr && !IsMainBuilding(*building)) {
            const std::string item =
                shop != nullptr ? ShopItemOfKind(*shop, KindOf(building->actionInfo)) : "";
            pullDowns.push_back({PullDownJob(name)});
            if (!item.empty()) {
                // The pull-down has to come first, since it frees the plot; the purchase then
                // names the build place, not the building that is gone.
                boughtBack.push_back({PullDownJob(name), BuyJob(observer.NameOf(*place), item)});
            }
        }
        if (ClickCosts(*object) != 0 && !IsGathering(*object) && !ReplayClicks(plan, name) &&
            Game::ObjectAs<Game::BuildPlace>(entry) == nullptr) {
            spending.push_back({ClickJob(name)});
        }
    }
    std::vector<ChoiceKind> kinds;
    for (ChoiceKind* kind : {&purchases, &pullDowns, &boughtBack, &spending}) {
        // Empty kinds are left out because DrawLater indexes into the kind it drew and needs at
        // least one choice there.
        if (!kind->empty()) {
            kinds.push_back(std::move(*kind));
        }
    }
    return kinds;
}

// One later choice an order: a mistake, not a string of them. It comes from
// a stream of its own, so that an order's prefix stays the one its seed drew
// before later choices were played.
void DrawLater(const std::vector<ChoiceKind>& kinds, uint32_t replayJobs, uint32_t seed,
               std::vector<PrefixEntry>& into)
{
    constexpr uint32_t kLaterStream = 0x5bd1e995;
    Random random(seed ^ kLaterStream);
    if (kinds.empty()) {
        return;
    }
    // Never negative: OrderPlayer takes entries with a negative afterJob as the prefix proper and
    // the others as later choices.
    const auto after = static_cast<int32_t>(Below(random, replayJobs));
    // The kind is drawn before the choice, so a long list does not crowd out a short one: with 40
    // purchases and 2 pull-downs as the only kinds, each kind still comes up half the time.
    const ChoiceKind& kind = kinds[Below(random, static_cast<uint32_t>(kinds.size()))];
    for (const Job& job : kind[Below(random, static_cast<uint32_t>(kind.size()))]) {
        // The jobs of one choice share the same position and keep their order, so a pull-down
        // stays ahead of its purchase.
        into.push_back(PrefixEntry{job, -1, 0, after});
    }
}

} // namespace

std::vector<PrefixEntry> DrawPrefix(Game::Level& level, const ReplayPlan& plan,
                                    const TraceObserver& observer, uint32_t seed, bool laterChoice)
{
    const std::vector<Job> offers = OffersOf(level, observer);
    Random random(seed);
    const uint32_t jobs = static_cast<uint32_t>(plan.jobs.size());
    // The number of tries, from 1 to the count of replay jobs, or to 2 when there are fewer than
    // two.
    const uint32_t length = 1 + Below(random, std::max<uint32_t>(jobs, 2));
    std::vector<bool> taken(plan.jobs.size(), false);
    std::vector<PrefixEntry> prefix;
    for (uint32_t i = 0; i < length; ++i) {
        PrefixEntry entry;
        // One range covers both lists: with 10 replay jobs and 30 offers, a pick of 7 is replay
        // job 7 and a pick of 13 is offer 3.
        const uint32_t pick = Below(random, jobs + static_cast<uint32_t>(offers.size()));
        if (pick < jobs && !taken[pick]) {
            taken[pick] = true;
            entry.job = plan.jobs[pick];
            entry.replayJob = static_cast<int32_t>(pick);
        } else if (pick >= jobs) {
            entry.job = offers[pick - jobs];
        } else {
            // A replay job drawn a second time uses up its try, so the prefix can end up shorter
            // than length. Offers are not marked and may repeat.
            continue;
        }
        // One entry in eight, on average, draws its wait from the long range, which starts at 0
        // too and so can still give a short one.
        const bool longWait = Below(random, 8) == 0;
        entry.waitMs = Below(random, longWait ? kLongWaitMostMs : kShortWaitMostMs);
        prefix.push_back(std::move(entry));
    }
    if (laterChoice) {
        // These choices are read from the level as it stands now, although they are played later.
        DrawLater(LaterChoicesOf(level, plan, observer), jobs, seed, prefix);
    }
    return prefix;
}

} // namespace levelplay
