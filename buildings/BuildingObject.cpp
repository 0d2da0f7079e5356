#include "buildings/BuildingObject.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "objects/CostGroups.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

constexpr float kBuildingFrostLimit = 0.25f;

} // namespace

IntPoint BuildingObject::PlacementPoint() const
{
    IntPoint point;
    if (instanceDescriptor != nullptr) {
        point = {instanceDescriptor->X, instanceDescriptor->Y};
    }
    if (const auto* place = ObjectOf(buildPlace); place != nullptr && place->instanceDescriptor) {
        point.x += place->instanceDescriptor->X;
        point.y += place->instanceDescriptor->Y;
    }
    return point;
}

IntPoint BuildingObject::GetEnterPoint() const
{
    IntPoint point = PlacementPoint();
    if (typeDescriptor != nullptr && typeDescriptor->EnterPoints.Count() > 0) {
        point.x += typeDescriptor->EnterPoints.At(0).X;
        point.y += typeDescriptor->EnterPoints.At(0).Y;
    }
    return point;
}

bool BuildingObject::IsFrozen() const
{
    return frozen || frostLevel > kBuildingFrostLimit;
}

bool BuildingObject::HasUpgradeRow() const
{
    const ObjectInfo* next = upgradeInfo;
    return next != nullptr && (next->WoodCost != 0 || next->StoneCost != 0 ||
                               next->SilverCost != 0 || next->FoodCost != 0);
}

bool BuildingObject::CanAffordNextRow() const
{
    const Level* level = Level::Current();
    return HasUpgradeRow() && level != nullptr && level->CanAfford(upgradeInfo, kBuildCost);
}

void BuildingObject::StartBuildJob()
{
    WorkStep building;
    building.action = String("build");
    building.duration = actionInfo->TimeCost;
    building.onFinish = Delegate(ownIndex, &BuildingObject::OnBuildJobDone);
    OrderStandardJob(*this, *actionInfo, building);
}

void BuildingObject::OnWorkProgress(Handle step)
{
    const auto* task = ObjectAs<Task>(step);
    workProgress =
        task != nullptr && task->duration > 0.0f ? task->elapsed / task->duration : -1.0f;
}

void BuildingObject::OnBuildJobDone(Handle)
{
    workProgress = -1.0f;
    buildProgress = 1.0f;
    OnBuildFinished();
}

} // namespace Game
