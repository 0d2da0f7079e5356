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

bool YieldsWanted(const Game::MapObject& object, const std::vector<OpenGoal>& open)
{
    const Game::ObjectInfo* row = object.actionInfo;
    const std::array<int32_t, Game::GoalItem::kResourceGoalCount> profits = {
        row->WoodProfit, row->StoneProfit, row->SilverProfit, row->FoodProfit};
    return std::ranges::any_of(open, [&](const OpenGoal& goal) {
        return goal.kind < Game::GoalItem::kResourceGoalCount && profits[goal.kind] > 0;
    });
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

bool PicksItself(Game::Level& level, Game::GameObject& object)
{
    const ScreenPoint centre = TouchCentre(&object, level);
    return level.FindPointerTarget({static_cast<float>(centre.x), static_cast<float>(centre.y)})
               .Index() == object.ownIndex;
}

} // namespace levelplay
