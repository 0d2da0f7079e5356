#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"

#include <cstdint>

namespace Game {

class GoalItem;
class ObjectInfo;

// The level's goal of that number; the empty handle outside a level.
HandleOf<GoalItem> LevelGoal(int32_t number);
// One step of the goal, from the source.
void AdvanceGoal(const Handle& goal, const Handle& source);
// A goal is linked, every goal of its group is complete and it is still open:
// what it asks for may be worked on.
bool GoalOpenForWork(const Handle& goal);
// A goal is linked and every goal of its group is complete.
bool GoalGroupComplete(const Handle& goal);
// The experience the key is worth, for the current player.
void ReportExperience(const String& key);
// The row's profits booked at once through the step's unit, shown over him,
// when he is a worker; other units book nothing.
void BookGainAtSource(const Handle& step, const ObjectInfo& row, const Handle& source);
// Works the current level's walk grid out again after a change of what blocks
// it, with the units' routes; nothing outside a level.
void RefreshLevelWalkGrid();

} // namespace Game
