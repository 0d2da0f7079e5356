#pragma once

#include "framework/core/Delegate.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "objects/CostGroups.h"
#include "units/tasks/Task.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Game {

class ActiveObject;
class GlobalTask;
class Level;
class MapObject;
class ObjectInfo;

// What each unit of a standard job does once at the target: a timed step
// on the spot. Only the first unit's step reports back through the callbacks,
// unless every unit's does.
struct WorkStep {
    String action;
    float duration = 0.0f;
    bool workBonus = true;
    Delegate onStart;
    Delegate onProgress;
    Delegate onFinish;
    // Set: each unit's step carries the callbacks (a collection, where each
    // unit books what he brings out).
    bool everyUnitReports = false;
    // The row's group that is paid and refunded and says how many units come.
    int32_t costKind = kBuildCost;
    // Set: the step is a druid's "cast" and lasts one cycle of it
    // (DruidCastLength); duration and action are taken from there.
    bool druidCast = false;
    // With druidCast: how many cycles of the cast the step lasts.
    int32_t castPlays = 1;
    // Set: each plan ends with a carry to it in place of the idle step.
    Handle carryTo;
    // The walk to carryTo: NewCarryTask brings goods, NewMoveTask only walks back.
    Handle (*carryTask)(const Handle& unit, const Handle& target) = NewCarryTask;
    // With carryTo: the idle step stays, and the carry comes after it.
    bool idleBeforeCarry = false;
    // With carryTo: the idle step stays, and comes after the carry.
    bool idleAfterCarry = false;
    // Set: each unit walks to the object carrying goods.
    bool carryApproach = false;
    // Cleared: no idle step, every unit leaves as soon as its work step ends.
    bool idleAfter = true;
    // Set: every unit idles this long, in place of the staggered departures.
    std::optional<float> idleSeconds;
};

// The step of a road obstacle's clearing: the action for the row's time,
// then the idle stagger and, with carryHome, a walk with what was broken off
// to the level's main building. The caller adds the callbacks.
WorkStep ClearingStep(const ObjectInfo& row, const char* action, bool carryHome);

// One cycle of the unit's set of that action (frame count x frame time of its
// first direction); nothing when it has none to play.
std::optional<float> ActionCycle(const ActiveObject& unit, const char* action);

// One cycle of the "cast" animation (frame count x frame time of its first
// direction) of the first druid of the level's huts that has one; nothing
// when no hut houses such a druid.
std::optional<float> DruidCastLength(const Level& level);
// The same for any action of the druids' set.
std::optional<float> DruidActionCycle(const Level& level, const char* action);

// The job a map object's action orders: its action display cleared and its
// work timer at 0 (queued); the row's group of the step's cost kind paid and
// kept for a refund; for each unit that group asks for, a walk to the object
// and a work plan of the step followed by an idle step that staggers the
// units' departures (or a carry, or nothing); queued with the level's druid jobs
// for an object of the druids, else with its worker jobs, unless it waits there
// already. A druid cast that no druid can time is refused: a wrong click, a log
// line, nothing spent, and the empty handle.
HandleOf<GlobalTask> OrderStandardJob(MapObject& object, const ObjectInfo& row,
                                      const WorkStep& step);
// The same with several timed steps that each unit works one after another;
// the first step's cost kind and approach, the last step's carry count.
HandleOf<GlobalTask> OrderStandardJob(MapObject& object, const ObjectInfo& row,
                                      std::span<const WorkStep> steps);

// A job without plans yet: the object's action display cleared, its work
// timer at 0, the row's group of the cost kind paid and kept for a refund,
// as many units needed as that group asks for.
HandleOf<GlobalTask> NewPaidJob(MapObject& object, const ObjectInfo& row, int32_t costKind);
// With the level's druid jobs for an object of the druids, else with its
// worker jobs, unless it waits there already.
void QueueJob(const MapObject& object, const HandleOf<GlobalTask>& job);

} // namespace Game
