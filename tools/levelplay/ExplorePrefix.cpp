#include "tools/levelplay/ExplorePrefix.h"

#include "buildings/BuildPlace.h"
#include "flow/Level.h"
#include "gui/GUI.h"
#include "hud/BonusBar.h"
#include "objects/MapObject.h"
#include "tools/levelplay/ExploreObjects.h"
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
        if (name.empty() || !object->selectable) {
            continue;
        }
        offers.push_back(ClickJob(name));
        if (Game::ObjectAs<Game::BuildPlace>(entry) != nullptr) {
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

} // namespace

std::vector<PrefixEntry> DrawPrefix(Game::Level& level, const ReplayPlan& plan,
                                    const TraceObserver& observer, uint32_t seed)
{
    const std::vector<Job> offers = OffersOf(level, observer);
    Random random(seed);
    const uint32_t jobs = static_cast<uint32_t>(plan.jobs.size());
    const uint32_t length = 1 + Below(random, std::max<uint32_t>(jobs, 2));
    std::vector<bool> taken(plan.jobs.size(), false);
    std::vector<PrefixEntry> prefix;
    for (uint32_t i = 0; i < length; ++i) {
        PrefixEntry entry;
        const uint32_t pick = Below(random, jobs + static_cast<uint32_t>(offers.size()));
        if (pick < jobs && !taken[pick]) {
            taken[pick] = true;
            entry.job = plan.jobs[pick];
            entry.replayJob = static_cast<int32_t>(pick);
        } else if (pick >= jobs) {
            entry.job = offers[pick - jobs];
        } else {
            continue;
        }
        const bool longWait = Below(random, 8) == 0;
        entry.waitMs = Below(random, longWait ? kLongWaitMostMs : kShortWaitMostMs);
        prefix.push_back(std::move(entry));
    }
    return prefix;
}

} // namespace levelplay
