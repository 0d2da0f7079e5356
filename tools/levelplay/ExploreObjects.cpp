/*
 * Tells the level's objects apart by their runtime type and state, and boils resource amounts down
 * to bit masks. Costs, yields and lacks pass through BitsOf, so masks from different functions
 * share one bit order and can be compared with each other. No function here keeps state: an answer
 * holds for the moment of the call, and what the level lacks has to be asked again once its stock
 * changes.
 */
#include "tools/levelplay/ExploreObjects.h"

#include "buildings/Bridge.h"
#include "buildings/BuildingEvents.h"
#include "buildings/BuildingObject.h"
#include "buildings/FoodField.h"
#include "buildings/MainBuilding.h"
#include "buildings/StagedCrossing.h"
#include "flow/Level.h"
#include "hud/GoalItem.h"
#include "npcs/Cole.h"
#include "npcs/Totem.h"
#include "npcs/Trader.h"
#include "objects/CostGroups.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"
#include "obstacles/DynamicObstacle.h"
#include "obstacles/RoadObstacle.h"
#include "tools/levelplay/ScriptInput.h"

#include <algorithm>
#include <array>

namespace levelplay {

bool YieldsResources(const Game::MapObject& object)
{
    const Game::ObjectInfo* row = object.actionInfo;
    return row != nullptr && dynamic_cast<const Game::Trader*>(&object) == nullptr &&
           (row->WoodProfit > 0 || row->StoneProfit > 0 || row->SilverProfit > 0 ||
            row->FoodProfit > 0);
}

bool IsGathering(const Game::MapObject& object)
{
    return YieldsResources(object) && dynamic_cast<const Game::BuildingObject*>(&object) == nullptr;
}

bool IsField(const Game::MapObject& object)
{
    return dynamic_cast<const Game::Cole*>(&object) != nullptr ||
           dynamic_cast<const Game::FoodField*>(&object) != nullptr;
}

bool FieldToTend(const Game::MapObject& object)
{
    return IsField(object) && Game::GoalOpenForWork(object.goalLink);
}

bool IsObstacle(const Game::GameObject& object)
{
    return dynamic_cast<const Game::RoadObstacle*>(&object) != nullptr ||
           dynamic_cast<const Game::DynamicObstacle*>(&object) != nullptr;
}

bool IsMainBuilding(const Game::GameObject& object)
{
    return dynamic_cast<const Game::MainBuilding*>(&object) != nullptr;
}

bool Finished(const Game::GameObject* object)
{
    // A cast of a null pointer gives null, so a null object falls through all three tests and
    // counts as not finished.
    const auto* crossing = dynamic_cast<const Game::StagedCrossing*>(object);
    const auto* bridge = dynamic_cast<const Game::Bridge*>(object);
    const auto* totem = dynamic_cast<const Game::Totem*>(object);
    return (crossing != nullptr && crossing->stage >= Game::StagedCrossing::kStages) ||
           (bridge != nullptr && bridge->repairLevel >= 1.0f && !bridge->burning) ||
           (totem != nullptr && totem->activation >= 1.0f);
}

Game::MapObject* MapObjectOf(Game::GameObject* object)
{
    return dynamic_cast<Game::MapObject*>(object);
}

namespace {

// Entry r sets bit r when its amount is above zero: {0, 5, 0, 2} gives 2 + 8 = 10. Negative
// amounts leave their bit clear, which LackedStock relies on for stock held in surplus.
StockBits BitsOf(const std::array<int32_t, 4>& amounts)
{
    StockBits bits = 0;
    for (size_t r = 0; r < amounts.size(); ++r) {
        bits |= amounts[r] > 0 ? static_cast<StockBits>(1U << r) : 0;
    }
    return bits;
}

} // namespace

StockBits CostsOf(const Game::ObjectInfo* row, int32_t kind)
{
    return row != nullptr ? BitsOf(Game::CostOf(*row, kind).resources) : 0;
}

StockBits YieldsOf(const Game::ObjectInfo* row)
{
    return row != nullptr ? BitsOf(Game::ProfitOf(*row)) : 0;
}

StockBits GoalStock(const std::vector<OpenGoal>& open)
{
    // The goals count wood, stone, silver and food; the counters start with food.
    StockBits bits = 0;
    for (const OpenGoal& goal : open) {
        // The range check has to come before the shift: a kind of -1 would otherwise turn into bit
        // 0 and pass for food.
        if (goal.kind >= 0 && goal.kind < Game::GoalItem::kResourceGoalCount) {
            // The step by one, wrapping at four, maps wood 0 to bit 1, stone 1 to bit 2, silver 2
            // to bit 3 and food 3 to bit 0.
            bits |= static_cast<StockBits>(1U << ((goal.kind + 1) % 4));
        }
    }
    return bits;
}

StockBits ClickCosts(Game::MapObject& object)
{
    int32_t kind = Game::kBuildCost;
    const Game::ObjectInfo* row = object.ClickCostGroup(kind);
    return CostsOf(row, kind);
}

StockBits LackedStock(const Game::Level& level, Game::MapObject& object)
{
    int32_t kind = Game::kBuildCost;
    const Game::ObjectInfo* row = object.ClickCostGroup(kind);
    return LackedStock(level, row, kind);
}

StockBits LackedStock(const Game::Level& level, const Game::ObjectInfo* row, int32_t kind)
{
    // Without a cost row there is nothing to pay, so nothing is lacking.
    if (row == nullptr) {
        return 0;
    }
    const std::array<int32_t, 4> cost = Game::CostOf(*row, kind).resources;
    const std::array<int32_t, 4> amounts = level.ResourceAmounts();
    std::array<int32_t, 4> lacked{};
    for (size_t r = 0; r < lacked.size(); ++r) {
        // A cost of 50 with 30 held leaves 20 and sets the bit; with 50 or more held the rest is
        // zero or negative and the bit stays clear.
        lacked[r] = cost[r] - amounts[r];
    }
    return BitsOf(lacked);
}

bool PicksItself(Game::Level& level, Game::GameObject& object)
{
    // The hit test is made at the object's own touch centre, and the two are matched by index.
    const ScreenPoint centre = TouchCentre(&object, level);
    return level.FindPointerTarget({static_cast<float>(centre.x), static_cast<float>(centre.y)})
               .Index() == object.ownIndex;
}

} // namespace levelplay
