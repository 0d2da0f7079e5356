// STAND-IN until work tasks are built.
#include "units/Task.h"

#include "objects/GameObject.h"

namespace Game {

Task::Task(Handle unit) : unit(std::move(unit)) {}

// Both targets start out the same, and walking is set because there is somewhere to go.
Task::Task(Handle unit, Handle target)
    : unit(std::move(unit)), currentTarget(target), finalTarget(target), walking(true)
{
}

Task::Task(Handle unit, Handle target, const String& action) : Task(std::move(unit), target)
{
    this->action = action;
}

Task::Task(Handle unit, Handle target, int32_t workPoint) : Task(std::move(unit), target)
{
    this->workPoint = workPoint;
}

// With no target, walking stays false and PlanRoute adds nothing.
Task::Task(Handle unit, const String& action, bool bonus, float duration)
    : unit(std::move(unit)), action(action), duration(duration), workSpeedBonus(bonus)
{
}

void Task::PlanRoute()
{
    const GameObject* target = ObjectOf(finalTarget);
    if (route.Count() > 0 || target == nullptr) {
        return;
    }
    // The route is a single point on no spline. The casts drop the fraction, so a target at 120.7,
    // 80.2 gives 120, 80.
    route.Add(RoutePoint{static_cast<int32_t>(target->x), static_cast<int32_t>(target->y), 1, -1});
}

} // namespace Game
