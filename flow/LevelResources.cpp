// The level's resources and costs: the four counters of the interface bar as
// the stock, what a cost row costs and whether enough people are free, the
// missing-resource voice lines and the highlights that point to sources.
#include "buildings/DruidHut.h"
#include "buildings/FoodSource.h"
#include "buildings/MainBuilding.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/Math.h"
#include "gui/FloatText.h"
#include "gui/GUI.h"
#include "npcs/DoorLever.h"
#include "objects/CostGroups.h"
#include "objects/MapObject.h"
#include "units/navigation/LevelMap.h"
#include "units/people/Worker.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/GlobalTaskManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Game {

namespace {

constexpr Color kSpendColour{255, 0, 0, 255};
constexpr float kSourceScreenRight = 1024.0f;
constexpr float kSourceScreenBottom = 768.0f;
constexpr const char* kMainBuildingKey = "main building";
// Indexed by resource number, so the order has to match ResourceCounters and ResourceVoiceSlot.
constexpr const char* kNoResourceLines[] = {"no_food", "no_wood", "no_stone", "no_silver"};

// The counters in resource order: food, wood, stone, silver.
std::array<ValueObject*, 4> ResourceCounters(const GUI& hud)
{
    return {hud.food.Get(), hud.wood.Get(), hud.stone.Get(), hud.silver.Get()};
}

// The counter's amount, held in range whatever the stock and the gains.
int32_t CounterAmount(const ValueObject& counter)
{
    // Uses the end of the running change, not the eased value, so a gain or a spend counts at once
    // while the shown number still moves. The fraction is cut toward zero: base 12 with an end of
    // 7.9 gives 19. The sum is held in double and clamped because casting a value outside int32_t
    // would be undefined.
    const double amount = double(counter.base) + std::trunc(double(counter.delta.end));
    return static_cast<int32_t>(std::clamp(amount, double(INT32_MIN), double(INT32_MAX)));
}

// A new target restarts the ease from the number shown now.
void ChangeResourceCounter(ValueObject& counter, float amount)
{
    Tween& change = counter.delta;
    // Changes add up on the target, so a second one during an ease loses nothing: an end of 10
    // changed by -4 becomes 6, even if only 3 has been reached so far.
    const float target = change.end + amount;
    // A change of 0 leaves a running ease alone. Otherwise start has to take the current value
    // before end and t are overwritten.
    if (target != change.end) {
        change.start = change.GetValue();
        change.end = target;
        change.t = 0.0f;
    }
}

// The touch rectangle offset by the position when it has both sizes, else
// the object's own.
FloatRect ResourceSourceRect(const GameObject& object)
{
    const ObjectEditor* type = object.typeDescriptor;
    if (type != nullptr && type->TouchWidth != 0.0f && type->TouchHeight != 0.0f) {
        return {object.x + type->TouchX, object.y + type->TouchY, type->TouchWidth,
                type->TouchHeight};
    }
    return {object.x, object.y, object.w, object.h};
}

// The whole rectangle has to lie strictly inside the bounds: one that starts at x 0 or ends at
// 1024 already fails.
bool SourceOnScreen(const FloatRect& rect)
{
    return rect.x > 0.0f && rect.x + rect.width < kSourceScreenRight && rect.y > 0.0f &&
           rect.y + rect.height < kSourceScreenBottom;
}

// One resource that is both short and yielded is enough; a profit of 0 or less does not count as a
// yield.
bool YieldsShortResource(const ObjectInfo& row, const std::array<bool, 4>& shortOf)
{
    const std::array<int32_t, 4> profit = ProfitOf(row);
    for (size_t r = 0; r < profit.size(); ++r) {
        if (shortOf[r] && profit[r] > 0) {
            return true;
        }
    }
    return false;
}

// The index must be 0 to 3. The result points at a member of the object, so it must not outlive
// that object.
ResourceRef<SoundInstance>* ResourceVoiceSlot(MapObject& object, size_t resource)
{
    ResourceRef<SoundInstance>* slots[] = {&object.noFoodVoice, &object.noWoodVoice,
                                           &object.noStoneVoice, &object.noSilverVoice};
    return slots[resource];
}

// The map objects among the walk map's blocking objects, in order.
template <class Visit> void ForEachBlockingMapObject(const Handle& levelMap, Visit visit)
{
    const auto* map = ObjectAs<LevelMap>(levelMap);
    if (map == nullptr) {
        return;
    }
    // The loop walks the live blockers array and passes its entries by reference, so visit should
    // not add or remove blockers.
    for (const Handle& entry : map->blockers) {
        if (auto* object = ObjectAs<MapObject>(entry)) {
            visit(*object, entry);
        }
    }
}

} // namespace

// Counts lever jobs that still wait as well as those under way. HasFreePeople takes this number
// off the workers it finds, so that people claimed by levers are not promised twice.
int32_t Level::CountLeverJobs() const
{
    const auto* manager = ObjectAs<GlobalTaskManager>(workerTasks);
    if (manager == nullptr) {
        return 0;
    }
    int32_t count = 0;
    for (const Array<Handle>* jobs : {&manager->queue, &manager->active}) {
        for (const Handle& job : *jobs) {
            const auto* task = ObjectAs<GlobalTask>(job);
            count += task != nullptr && ObjectAs<DoorLever>(task->target) != nullptr ? 1 : 0;
        }
    }
    return count;
}

bool Level::IsHutFrozen(const BuildingObject& hut)
{
    return hut.IsFrozen();
}

bool Level::AnyHutIdle() const
{
    for (const Handle& entry : druidHuts) {
        const auto* hut = ObjectAs<DruidHut>(entry);
        // Exactly -1 is the idle mark; a progress of 0 already counts as work.
        if (hut != nullptr && hut->workProgress == -1.0f) {
            return true;
        }
    }
    return false;
}

// Gives false when there are no huts at all, just as AnyHutIdle does.
bool Level::AnyHutThawed() const
{
    for (const Handle& entry : druidHuts) {
        const auto* hut = ObjectAs<DruidHut>(entry);
        if (hut != nullptr && !IsHutFrozen(*hut)) {
            return true;
        }
    }
    return false;
}

// Busy and held workers are included; being at a lever is the one thing that leaves a worker out.
// Without a main building the count is 0.
int32_t Level::CountWorkersOffLevers() const
{
    int32_t count = 0;
    if (const auto* building = ObjectAs<MainBuilding>(mainBuilding)) {
        for (const Handle& unit : building->workers) {
            const auto* worker = ObjectAs<Worker>(unit);
            count += worker != nullptr && !worker->atLever ? 1 : 0;
        }
    }
    return count;
}

// Can be null: Game::SetScreen releases currentLevel on each switch and sets it again only when
// the new screen is a level.
Level* Level::Current()
{
    return ObjectAs<Level>(gGame->currentLevel);
}

bool Level::DemolitionMode() const
{
    const auto* gui = ObjectAs<GUI>(hud);
    return gui != nullptr && gui->demolitionMode;
}

// The stock has no copy outside the interface counters, so this method and those that change the
// stock need hud to resolve to a GUI.
std::array<int32_t, 4> Level::ResourceAmounts() const
{
    std::array<int32_t, 4> amounts{};
    const std::array<ValueObject*, 4> counters = ResourceCounters(*ObjectAs<GUI>(hud));
    for (size_t r = 0; r < amounts.size(); ++r) {
        amounts[r] = CounterAmount(*counters[r]);
    }
    return amounts;
}

void Level::SetAllResources(int32_t amount)
{
    const std::array<int32_t, 4> amounts = ResourceAmounts();
    const std::array<ValueObject*, 4> counters = ResourceCounters(*ObjectAs<GUI>(hud));
    for (size_t r = 0; r < counters.size(); ++r) {
        // Works by difference, so a stock of 30 set to 100 gets a change of 70 and eases there
        // like a normal gain. The subtraction runs in 64 bits because two far-apart int32_t values
        // could overflow.
        ChangeResourceCounter(*counters[r], static_cast<float>(int64_t{amount} - amounts[r]));
    }
}

bool Level::CanAfford(const ObjectInfo* row, int32_t kind) const
{
    // A missing row or a kind outside the range from kBuildCost to kCollectCost is refused rather
    // than treated as free.
    if (row == nullptr || kind < kBuildCost || kind > kCollectCost) {
        return false;
    }
    const CostGroup cost = CostOf(*row, kind);
    const std::array<int32_t, 4> amounts = ResourceAmounts();
    for (size_t r = 0; r < amounts.size(); ++r) {
        // An amount equal to the cost is enough, and the first resource that falls short settles
        // the answer.
        if (amounts[r] < cost.resources[r]) {
            return false;
        }
    }
    return true;
}

// Does not look at the stock itself: a cost above it takes the counter's target below zero, so
// CanAfford has to be asked beforehand. Both row and object must be valid.
void Level::SpendResources(const ObjectInfo* row, int32_t kind, const Handle& object)
{
    const CostGroup cost = CostOf(*row, kind);
    const std::array<ValueObject*, 4> counters = ResourceCounters(*ObjectAs<GUI>(hud));
    for (size_t r = 0; r < counters.size(); ++r) {
        ChangeResourceCounter(*counters[r], -static_cast<float>(cost.resources[r]));
    }
    const GameObject& at = *ObjectOf(object);
    std::array<int32_t, 4> amounts{};
    for (size_t r = 0; r < amounts.size(); ++r) {
        amounts[r] = -cost.resources[r];
    }
    // The texts get the costs negated and start at the middle of the object's top edge: x 100 with
    // a width of 60 gives 130.
    ShowResourceTexts(amounts, {at.x + at.w / 2, at.y}, kSpendColour);
}

void Level::AddResources(const ObjectInfo* row)
{
    const std::array<int32_t, 4> profit = ProfitOf(*row);
    const std::array<ValueObject*, 4> counters = ResourceCounters(*ObjectAs<GUI>(hud));
    for (size_t r = 0; r < counters.size(); ++r) {
        // A negative profit becomes a change of 0, which leaves the counter as it is, so this call
        // can never reduce the stock.
        ChangeResourceCounter(*counters[r], static_cast<float>(std::max(profit[r], 0)));
    }
}

bool Level::HasFreePeople(const ObjectInfo* row, int32_t kind) const
{
    // Kinds other than demolition and collecting, the druid job among them, take their number from
    // PeopelsCost.
    const int32_t needed = kind == kDemolitionCost ? row->DemolitionPeopelsCost
                           : kind == kCollectCost  ? row->PeoplesCollectCost
                                                   : row->PeopelsCost;
    const auto* workers = ObjectAs<GlobalTaskManager>(workerTasks);
    // While the task manager is enabled, busy units count as available too. With it disabled or
    // missing, only units that are not busy do.
    const bool waiting = workers != nullptr && workers->enabled;
    int32_t count = 0;
    // Druids are counted through their huts, one for each hut, and a frozen hut's druid is left
    // out. Lever jobs play no part here.
    if (kind == kDruidJob) {
        for (const Handle& entry : druidHuts) {
            const auto* hut = ObjectAs<DruidHut>(entry);
            const auto* druid = hut != nullptr ? ObjectAs<Human>(hut->druid) : nullptr;
            count += druid != nullptr && !IsHutFrozen(*hut) && (waiting || !druid->busy) ? 1 : 0;
        }
        return count >= needed;
    }
    // The count starts below zero by the number of lever jobs. With two such jobs and five
    // countable workers it ends at 3, so a need of 3 passes and a need of 4 fails.
    count -= CountLeverJobs();
    if (const auto* building = ObjectAs<MainBuilding>(mainBuilding)) {
        for (const Handle& unit : building->workers) {
            const auto* worker = ObjectAs<Worker>(unit);
            count +=
                worker != nullptr && !worker->held && !worker->atLever && (waiting || !worker->busy)
                    ? 1
                    : 0;
        }
    }
    return count >= needed;
}

void Level::ShowNoResources(int32_t food, int32_t wood, int32_t stone, int32_t silver,
                            const Handle& object)
{
    const std::array<int32_t, 4> shortfalls{food, wood, stone, silver};
    size_t largest = 0;
    for (size_t r = 1; r < shortfalls.size(); ++r) {
        // Only the largest shortfall is voiced. The strict comparison lets the earlier resource
        // win a tie: 5, 20, 20, 0 picks wood, and four equal values pick food.
        largest = shortfalls[r] > shortfalls[largest] ? r : largest;
    }
    if (auto* target = ObjectAs<MapObject>(object)) {
        StartVoiceLine(*ResourceVoiceSlot(*target, largest), kNoResourceLines[largest]);
    }
}

void Level::HighlightResourceSources(bool food, bool wood, bool stone, bool silver)
{
    const std::array<bool, 4> shortOf{food, wood, stone, silver};
    ForEachBlockingMapObject(levelMap, [&](MapObject& object, const Handle& entry) {
        // The null test of actionInfo has to stay ahead of YieldsShortResource, which takes the
        // row by reference.
        if (!object.reachable || !SourceOnScreen(ResourceSourceRect(object)) ||
            object.textKey == String(kMainBuildingKey) || object.actionInfo == nullptr ||
            !YieldsShortResource(*object.actionInfo, shortOf)) {
            return;
        }
        const auto* source = ObjectAs<FoodSource>(entry);
        // Objects that are no FoodSource pass directly; a FoodSource is lit only while its
        // foodShare is exactly 1.
        if (source == nullptr || source->foodShare == 1.0f) {
            object.SetHighlighted(0);
        }
    });
}

void Level::HighlightDemolishable()
{
    // There is no screen test here, unlike in HighlightResourceSources, so matching objects
    // outside the view are highlighted as well.
    ForEachBlockingMapObject(levelMap, [](MapObject& object, const Handle&) {
        if (object.reachable && object.demolishable && object.textKey != String(kMainBuildingKey)) {
            object.SetHighlighted(0);
        }
    });
}

void Level::ClearDemolishHighlight()
{
    ForEachBlockingMapObject(levelMap, [](MapObject& object, const Handle&) {
        // Goes by the pulse alone and not by demolishable, so a resource source that is pulsing is
        // changed in the same way.
        if (object.highlightPulse > 0.0f) {
            object.highlightBlinks = 99;
            object.highlightRising = false;
        }
    });
}

} // namespace Game
