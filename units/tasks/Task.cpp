/*
 * Builds the steps that units run: each constructor passes its unit, target and planning flag
 * through Init, and the New functions wrap the usual combinations.
 */
#include "units/tasks/Task.h"

#include "framework/core/New.h"

#include <utility>

namespace Game {

Task::Task(Handle unit)
{
    Init(std::move(unit), Handle(), 0);
}

Task::Task(Handle unit, Handle target)
{
    Init(std::move(unit), std::move(target), 1);
}

Task::Task(Handle unit, Handle target, const String& action)
{
    Init(std::move(unit), std::move(target), 1);
    this->action = action;
}

Task::Task(Handle unit, Handle target, int32_t workPoint)
{
    Init(std::move(unit), std::move(target), 1);
    this->workPoint = workPoint;
}

Task::Task(Handle unit, const String& action, bool workBonus, float duration)
{
    Init(std::move(unit), Handle(), 0);
    this->action = action;
    usesWorkBonus = workBonus ? 1 : 0;
    this->duration = duration;
}

void Task::Init(Handle forUnit, Handle target, uint8_t plans)
{
    steps.SetGrowBy(16);
    route.SetGrowBy(16);
    unit = std::move(forUnit);
    finalTarget = std::move(target);
    // Copied from the member, because the parameter has just been moved from.
    currentTarget = finalTarget;
    planRoute = plans;
}

Handle NewCarryTask(const Handle& unit, const Handle& target)
{
    return New<Task>(unit, target, String("carry"));
}

Handle NewMoveTask(const Handle& unit, const Handle& target)
{
    return New<Task>(unit, target, String("move"));
}

Handle NewTaskToTarget(const Handle& unit, const Handle& target)
{
    return New<Task>(unit, target);
}

Handle NewActionTask(const Handle& unit, float duration, bool workBonus)
{
    return New<Task>(unit, String("action"), workBonus, duration);
}

// Named steps take the work bonus without asking; NewActionTask leaves that choice to its caller.
Handle NewNamedTask(const String& action, const Handle& unit, float duration)
{
    return New<Task>(unit, action, true, duration);
}

float StepFraction(const Handle& step)
{
    // The casts do not check the type, so the handle must hold a Task. The result is not clamped:
    // 1.5 elapsed of 6 gives 0.25, and 9 of 6 gives 1.5.
    const auto* task = static_cast<const Task*>(static_cast<__BaseClass__*>(step.Get()));
    return task->duration > 0.0f ? task->elapsed / task->duration : -1.0f;
}

} // namespace Game
