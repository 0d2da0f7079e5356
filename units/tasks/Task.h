#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"
#include "framework/data/IntPoint.h"
#include "units/navigation/RoutePoint.h"

#include <cstdint>

namespace Game {

// One unit's work step: walk to a work point of a target along a planned
// route, then play an action for a time, with start, per-frame and finish
// callbacks that receive the step's handle. Its steps run before it, so one
// task is also a whole plan. The unit runs it (ActiveObject::Update).
class Task : public __BaseClass__ {
public:
    // The unit alone: no target, no walk.
    explicit Task(Handle unit);
    // A walk to the target's best work point.
    Task(Handle unit, Handle target);
    Task(Handle unit, Handle target, const String& action);
    // A walk to the given work point of the target.
    Task(Handle unit, Handle target, int32_t workPoint);
    // The action for the duration, in place.
    Task(Handle unit, const String& action, bool workBonus, float duration);

    // Chooses the work point (reserving it), the route there and the facing
    // to take; an empty route afterwards means none was found.
    void PlanRoute();

    Handle savedAnimation;
    uint8_t started = 0;
    uint8_t actionStarted = 0;
    uint8_t usesWorkBonus = 0;
    Array<Handle> steps;
    Array<RoutePoint> route;
    Handle unit;
    Handle currentTarget;
    Handle finalTarget;
    int32_t workPoint = -1;
    // -1 keeps the unit's facing.
    int32_t facing = -1;
    String action;
    float elapsed = 0.0f;
    // Below 0 ends the action on its first frame.
    float duration = -1.0f;
    uint8_t planRoute = 0;
    Delegate onStart;
    Delegate onProgress;
    Delegate onFinish;
    Delegate onUnitStart;
    Delegate onUnitFinish;

private:
    void Init(Handle forUnit, Handle target, uint8_t plans);
    // Work point i of the final target in level points.
    IntPoint WorkPointAt(int32_t i) const;
    // A route to work point i, taken when it is the first found or shorter.
    bool TryWorkPoint(int32_t i, bool toMainBuilding, float& best);
    bool Qualifies(int32_t i) const;
    void ReserveWorkPoint(bool toMainBuilding);
    void BoardShuttles(IntPoint hotSpot);
    void KeepPlaceOnSpline();
};

// Steps for job work lists, each a new task in the object table.
// A walk to the target with goods ("carry").
Handle NewCarryTask(const Handle& unit, const Handle& target);
// A walk to the target ("move").
Handle NewMoveTask(const Handle& unit, const Handle& target);
// The plain walk to the target, with no action of its own.
Handle NewTaskToTarget(const Handle& unit, const Handle& target);
Handle NewActionTask(const Handle& unit, float duration, bool workBonus);
Handle NewNamedTask(const String& action, const Handle& unit, float duration);

// The share of its time a step has run: elapsed over duration, -1 for a step
// without a positive duration.
float StepFraction(const Handle& step);

} // namespace Game
