// STAND-IN until work tasks are built: the step record units run, its five
// constructors and a straight route to the target.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Delegate.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"
#include "units/RoutePoint.h"

#include <cstdint>

namespace Game {

// One step of a unit's work: an optional walk to a target, then an action for
// a time, with callbacks that receive the step's handle.
class Task : public __BaseClass__ {
public:
    explicit Task(Handle unit);
    Task(Handle unit, Handle target);
    Task(Handle unit, Handle target, const String& action);
    Task(Handle unit, Handle target, int32_t workPoint);
    Task(Handle unit, const String& action, bool bonus, float duration);

    // Keeps a route already given; otherwise a straight one to the target.
    void PlanRoute();

    Handle unit;
    Handle currentTarget;
    Handle finalTarget;
    int32_t workPoint = -1;
    // -1 keeps the unit's facing.
    int32_t facing = -1;
    String action;
    float elapsed = 0.0f;
    // -1: none, the action ends at once.
    float duration = -1.0f;
    bool started = false;
    bool actionBegun = false;
    bool walking = false;
    bool workSpeedBonus = false;
    Array<Handle> subSteps;
    Array<RoutePoint> route;
    Handle savedAnimation;
    Delegate onStart;
    Delegate onProgress;
    Delegate onEnd;
    Delegate unitStartHook;
    Delegate unitEndHook;
};

} // namespace Game
