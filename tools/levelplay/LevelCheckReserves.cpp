// Stone and silver run out; wood and food always come back, as the hall yields
// them. A level whose goals need stone or silver must stay winnable after one
// wrong purchase: either a source of it stays open whatever the player buys or
// pulls down, or the map holds what the goals need plus the most that one
// wrong purchase can lose.

#include "buildings/BuildPlace.h"
#include "buildings/BuildingObject.h"
#include "buildings/House.h"
#include "buildings/MainBuilding.h"
#include "buildings/Ruins.h"
#include "flow/Level.h"
#include "gamedata/LevelInfo.h"
#include "hud/GoalAdvancers.h"
#include "hud/ShopDialog.h"
#include "npcs/Trader.h"
#include "npcs/Treasure.h"
#include "npcs/TreasureChest.h"
#include "objects/CostGroups.h"
#include "objects/MapObject.h"
#include "tools/levelplay/LevelBalance.h"
#include "tools/levelplay/LevelChecks.h"
#include "tools/levelplay/LevelReach.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace levelplay {

namespace {

using Game::ObjectAs;
using Game::ObjectInfo;
using Rows = std::vector<const ObjectInfo*>;

// A resource by its place in the game's order (food, wood, stone, silver)
// and in the balance's stock (wood, stone, silver, food).
struct Resource {
    const char* name;
    size_t game;
    size_t stock;
};
constexpr Resource kStone = {"stone", 2, 1};
constexpr Resource kSilver = {"silver", 3, 2};
constexpr std::array<Resource, 2> kExhaustible = {kStone, kSilver};

// What a purchase costs, and what pulling the building down again gives back.
int32_t Cost(const ObjectInfo& row, const Resource& resource)
{
    return Game::CostOf(row, Game::kBuildCost).resources[resource.game];
}

int32_t NetLoss(const ObjectInfo& row, const Resource& resource)
{
    return Cost(row, resource) + Game::CostOf(row, Game::kDemolitionCost).resources[resource.game] -
           Game::DemolitionProfitOf(row)[resource.game];
}

bool CostsOnlyWoodAndFood(const ObjectInfo& row)
{
    return Cost(row, kStone) <= 0 && Cost(row, kSilver) <= 0;
}

bool Yields(const ObjectInfo& row, const Resource& resource)
{
    return Game::ProfitOf(row)[resource.game] > 0;
}

bool IsBuildingOtherThanRuins(const Handle& handle)
{
    return ObjectAs<Game::BuildingObject>(handle) != nullptr &&
           ObjectAs<Game::Ruins>(handle) == nullptr;
}

// A chest's list entries 0 to 3 throw a token of food, wood, stone or silver.
int32_t ChestTokens(const Game::TreasureChest& chest, const Resource& resource)
{
    if (chest.instanceDescriptor == nullptr) {
        return 0;
    }
    const auto& treasures = chest.instanceDescriptor->Treasures;
    return int32_t(std::count(treasures.begin(), treasures.end(), int32_t(resource.game))) *
           Game::Treasure::kAmount;
}

// The settlers the player can have without spending the resource: each of
// the hall's steps houses one, and a raise that costs the resource cannot be
// paid with what only more settlers than that gather.
int32_t SettlersWithout(const Game::Level& level, const Game::LevelInfo& row,
                        const Resource& resource)
{
    const auto* hall = ObjectAs<Game::MainBuilding>(level.mainBuilding);
    int32_t step = hall != nullptr ? hall->step : 1;
    for (; step < row.MaxMainBuildingLevel; ++step) {
        const ObjectInfo* raise = CostRowNamed("main building up" + std::to_string(step + 1));
        if (raise == nullptr || Cost(*raise, resource) > 0) {
            break;
        }
    }
    return step;
}

bool TakesMoreSettlers(const Game::MapObject& object, int32_t settlers)
{
    const ObjectInfo* row = object.actionInfo;
    return row != nullptr && std::max(row->PeopelsCost, row->DemolitionPeopelsCost) > settlers;
}

constexpr int32_t kAnySettlers = INT32_MAX;

// What the map gives once: the start stock, obstacles cleared, ruins pulled
// down and chests' tokens, bar what takes more settlers than given. The
// buildings the level hands the player count for nothing, as a goal may need
// them standing; a trader's goods cost what they bring.
int32_t HeldOnce(const Game::Level& level, const Game::LevelInfo& row, const Resource& resource,
                 int32_t settlers = kAnySettlers)
{
    int32_t held = StartStock(row)[resource.stock];
    for (const Handle& handle : level.objects) {
        const auto* object = ObjectAs<Game::MapObject>(handle);
        if (const auto* chest = ObjectAs<Game::TreasureChest>(handle)) {
            held += ChestTokens(*chest, resource);
        } else if (object != nullptr && object->actionInfo != nullptr &&
                   !TakesMoreSettlers(*object, settlers) &&
                   ObjectAs<Game::Trader>(handle) == nullptr && !IsBuildingOtherThanRuins(handle)) {
            held += Game::ProfitOf(*object->actionInfo)[resource.game] +
                    Game::DemolitionProfitOf(*object->actionInfo)[resource.game];
        }
    }
    return held;
}

bool Offers(const Rows& offered, const ObjectInfo* row)
{
    return row != nullptr && std::find(offered.begin(), offered.end(), row) != offered.end();
}

// The level's plots as it starts: free ones (empty, or under ruins there to be
// pulled down) and the buildings it hands the player on the others.
struct Plots {
    int32_t free = 0;
    std::vector<const Game::BuildingObject*> handed;
};

Plots PlotsOf(const Game::Level& level)
{
    Plots plots;
    for (const Handle& handle : level.objects) {
        const auto* place = ObjectAs<Game::BuildPlace>(handle);
        const auto* building = ObjectAs<Game::BuildingObject>(handle);
        const bool onPlot = building != nullptr && !building->buildPlace.IsNull();
        if ((place != nullptr && place->empty) || (onPlot && ObjectAs<Game::Ruins>(handle))) {
            ++plots.free;
        } else if (onPlot) {
            plots.handed.push_back(building);
        }
    }
    return plots;
}

struct WrongPurchase {
    std::string what;
    int32_t loss = 0;
};

const ObjectInfo* RaiseOf(const ObjectInfo* built)
{
    return built != nullptr ? CostRowNamed(CostRowName(built) + "up2") : nullptr;
}

// A raise of a house to its next step: a house the level hands the player,
// one a goal asks to be built, or one the shop sells on a free plot for wood
// or food alone, whose raise is then the one purchase that spends stone.
Rows Raises(const Game::Level& level, const Game::LevelInfo& row, const Rows& offered,
            const Plots& plots)
{
    Rows raises;
    for (const Handle& handle : level.objects) {
        const auto* house = ObjectAs<Game::House>(handle);
        if (house != nullptr && house->upgradeInfo != nullptr) {
            raises.push_back(house->upgradeInfo);
        }
    }
    if (row.MaxHouseLevel < 2) {
        return raises;
    }
    for (int32_t kind = Game::House::kBuildGoal;
         kind < Game::House::kBuildGoal + Game::House::kKinds; ++kind) {
        const ObjectInfo* built = BuiltRow(kind);
        const ObjectInfo* raised = RaiseOf(built);
        if (row.Goals.At(kind).Amount > 0 && Offers(offered, built) && raised != nullptr) {
            raises.push_back(raised);
        }
    }
    if (plots.free <= 0) {
        return raises;
    }
    for (const ObjectInfo* sold : offered) {
        const ObjectInfo* raised = RaiseOf(sold);
        if (CostsOnlyWoodAndFood(*sold) && raised != nullptr) {
            raises.push_back(raised);
        }
    }
    return raises;
}

// A broken building that a goal asks to be mended: its price is among the
// goals' needs.
bool MendedForAGoal(const Game::BuildingObject& building, const Game::LevelInfo& row)
{
    if (!building.broken) {
        return false;
    }
    for (int32_t kind = 0; kind < row.Goals.Count(); ++kind) {
        if (row.Goals.At(kind).Amount > 0 && Game::CanAdvanceGoal(kind, building)) {
            return true;
        }
    }
    return false;
}

// A work that no goal needs and that spends the resource: a repair, a
// crossing or a well beyond those the goals ask for. The buildings count as
// purchases, and a trader's goods as what they bring.
template <class Weigh>
void WeighWorks(const Game::Level& level, const Game::LevelInfo& row, const Resource& resource,
                const Weigh& weigh)
{
    for (const auto& [object, paid] : WorksNoGoalNeeds(level, row)) {
        // A crossing that stands takes no work.
        if (object->selectable && dynamic_cast<const Game::BuildingObject*>(object) == nullptr &&
            dynamic_cast<const Game::Trader*>(object) == nullptr) {
            weigh(paid, paid[resource.stock], KindName(*object) + " worked for no goal");
        }
    }
}

// The most one wrong purchase or work that the map can pay for loses of the
// resource for good: a building the shop offers on a free plot bought and
// pulled down again, one the level hands the player pulled down and bought
// back (a broken one too, once mended), a house raised, as a raised house
// gives back little when pulled down, or a work that no goal needs.
WrongPurchase LargestLoss(const Game::Level& level, const Game::LevelInfo& row, const Rows& offered,
                          const Plots& plots, const Resource& resource)
{
    const int32_t stone = HeldOnce(level, row, kStone);
    const int32_t silver = HeldOnce(level, row, kSilver);
    WrongPurchase largest;
    const auto weigh = [&](const Stock& cost, int32_t loss, std::string what) {
        if (cost[kStone.stock] <= stone && cost[kSilver.stock] <= silver && loss > largest.loss) {
            largest = {std::move(what), loss};
        }
    };
    // A building mended for a goal is bought back with what is left of its
    // mending and its pull-down.
    const auto weighRow = [&](const ObjectInfo* move, const char* how, bool mendedFirst = false) {
        const auto price = [&](const Resource& paid) {
            return Cost(*move, paid) + (mendedFirst ? NetLoss(*move, paid) : 0);
        };
        const Stock cost = {0, price(kStone), price(kSilver), 0};
        weigh(cost, NetLoss(*move, resource), "\"" + CostRowName(move) + "\" " + how);
    };
    for (const ObjectInfo* shopRow : plots.free > 0 ? offered : Rows()) {
        weighRow(shopRow, "bought and pulled down again");
    }
    for (const Game::BuildingObject* building : plots.handed) {
        if (Offers(offered, building->actionInfo)) {
            weighRow(building->actionInfo, "pulled down and bought back",
                     MendedForAGoal(*building, row));
        }
    }
    for (const ObjectInfo* raise : Raises(level, row, offered, plots)) {
        weighRow(raise, "raised and pulled down");
    }
    WeighWorks(level, row, resource, weigh);
    return largest;
}

// A trader who sells the resource for wood or food.
bool Sold(const Game::Level& level, const Resource& resource)
{
    return std::any_of(level.objects.begin(), level.objects.end(), [&](const Handle& handle) {
        const auto* trader = ObjectAs<Game::Trader>(handle);
        return trader != nullptr && Yields(trader->row, resource) &&
               CostsOnlyWoodAndFood(trader->row);
    });
}

// The free plots a goal's buildings take: those the goal asks for beyond the
// broken ones of its kind that the level hands the player to mend.
int32_t PlotsTaken(int32_t kind, int32_t amount, const Plots& plots)
{
    const auto mended =
        std::count_if(plots.handed.begin(), plots.handed.end(),
                      [&](auto* building) { return Game::CanAdvanceGoal(kind, *building); });
    return std::max(amount - int32_t(mended), 0);
}

// What mending every broken building that a goal asks for costs of the
// resource: the player may mend the others before the one that yields it.
int32_t MendingPrices(const Game::LevelInfo& row, const Plots& plots, const Resource& resource)
{
    int32_t prices = 0;
    for (const Game::BuildingObject* building : plots.handed) {
        if (building->actionInfo != nullptr && MendedForAGoal(*building, row)) {
            prices += Cost(*building->actionInfo, resource);
        }
    }
    return prices;
}

// A source that no purchase or pull-down closes: a trader, or a plot that no
// goal's other building takes, free or under a building that yields the
// resource, where the shop offers a building that yields it for wood or food.
// A broken one yields only once mended, so it counts while what the map
// holds beyond the wrong purchase pays for all the mending.
bool StaysOpen(const Game::Level& level, const Game::LevelInfo& row, const Rows& offered,
               const Plots& plots, const Resource& resource, int32_t spare)
{
    if (Sold(level, resource)) {
        return true;
    }
    const bool mendable = spare >= MendingPrices(row, plots, resource);
    int32_t open = plots.free;
    for (const Game::BuildingObject* building : plots.handed) {
        const bool yields =
            building->actionInfo != nullptr && Yields(*building->actionInfo, resource);
        open += yields && (!building->broken || mendable) ? 1 : 0;
    }
    for (int32_t kind = 0; kind < row.Goals.Count(); ++kind) {
        const ObjectInfo* built = BuiltRow(kind);
        if (Offers(offered, built) && !Yields(*built, resource)) {
            open -= PlotsTaken(kind, row.Goals.At(kind).Amount, plots);
        }
    }
    return open > 0 && std::any_of(offered.begin(), offered.end(), [&](const ObjectInfo* sold) {
               return Yields(*sold, resource) && CostsOnlyWoodAndFood(*sold);
           });
}

// What the goals' works that the settlers reach before there are more of
// them cost of the resource: the way obstacles that take more settlers stand,
// the others are cleared.
int32_t NeedBeforeMoreSettlers(Game::Level& level, const Game::LevelInfo& row,
                               const Resource& resource, int32_t settlers)
{
    std::vector<Handle> cleared;
    for (const Handle& obstacle : WayObstacles(level)) {
        const auto* object = ObjectAs<Game::MapObject>(obstacle);
        if (object == nullptr || !TakesMoreSettlers(*object, settlers)) {
            cleared.push_back(obstacle);
        }
    }
    LevelReach reach(level);
    reach.Work(cleared);
    int32_t need = 0;
    for (const auto& [object, paid] : GoalWorks(level, row)) {
        if (!TakesMoreSettlers(*object, settlers) &&
            (dynamic_cast<const Game::MainBuilding*>(object) != nullptr ||
             reach.Reaches(*object))) {
            need += paid[resource.stock];
        }
    }
    return need;
}

// The resource's shortfall: of the whole map against the goals' needs, else
// of what the settlers the player has without spending it gather (a boulder
// for two does not pay for the hall's raise that brings the second) against
// what the goals they reach need; empty when neither falls short.
std::string Shortfall(Game::Level& level, const Game::LevelInfo& row, const Resource& resource,
                      int32_t need, int32_t loss)
{
    const int32_t held = HeldOnce(level, row, resource);
    if (held < need + loss) {
        return "the map holds " + std::to_string(held) + " and the goals need " +
               std::to_string(need);
    }
    const int32_t settlers = SettlersWithout(level, row, resource);
    const int32_t gathered = HeldOnce(level, row, resource, settlers);
    const int32_t before = NeedBeforeMoreSettlers(level, row, resource, settlers);
    if (gathered < before + loss) {
        return std::to_string(settlers) +
               (settlers == 1 ? " settler gathers " : " settlers gather ") +
               std::to_string(gathered) + " of it and the goals in reach need " +
               std::to_string(before);
    }
    return {};
}

} // namespace

void CheckReserves(Game::Level& level, const Game::LevelInfo& row, LevelProblems& problems)
{
    const Stock needs = GoalNeeds(level, row);
    const Rows offered = Game::ShopDialog::OfferedRows();
    const Plots plots = PlotsOf(level);
    for (const Resource& resource : kExhaustible) {
        const int32_t need = needs[resource.stock];
        const WrongPurchase wrong = LargestLoss(level, row, offered, plots, resource);
        const int32_t spare = HeldOnce(level, row, resource) - wrong.loss;
        if (need <= 0 || StaysOpen(level, row, offered, plots, resource, spare)) {
            continue;
        }
        std::string problem = Shortfall(level, row, resource, need, wrong.loss);
        if (problem.empty()) {
            continue;
        }
        if (wrong.loss > 0) {
            problem += ", and " + wrong.what + " loses " + std::to_string(wrong.loss);
        }
        problems.Report(std::string(resource.name) + " runs short: " + problem +
                        "; no source of it stays open");
    }
}

} // namespace levelplay
