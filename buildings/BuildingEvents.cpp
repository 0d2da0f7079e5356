/*
 * Lets buildings and bridges tell the level what happened: goal progress, experience, a worker's
 * gains and a changed walk grid. The helpers look up the object they need first, and do nothing or
 * give an empty or false answer when it is absent, so callers can pass an unlinked goal without
 * testing it.
 */
#include "buildings/BuildingEvents.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "hud/ExpirienceManager.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "units/navigation/LevelMap.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"

namespace Game {

HandleOf<GoalItem> LevelGoal(int32_t number)
{
    if (Level::Current() == nullptr) {
        return HandleOf<GoalItem>();
    }
    return GoalsPanel::OfCurrentLevel().GetGoal(number);
}

void AdvanceGoal(const Handle& goal, const Handle& source)
{
    if (auto* item = ObjectAs<GoalItem>(goal)) {
        item->AddProgress(1, source);
    }
}

bool GoalGroupComplete(const Handle& goal)
{
    auto* item = ObjectAs<GoalItem>(goal);
    return item != nullptr && item->IsGroupCompleted();
}

bool GoalOpenForWork(const Handle& goal)
{
    // The second lookup needs no null test, because GoalGroupComplete is false for a handle
    // without a goal and the right side is then skipped.
    return GoalGroupComplete(goal) && !ObjectAs<GoalItem>(goal)->IsCompleted();
}

void ReportExperience(const String& key)
{
    if (auto* experience = ObjectAs<ExpirienceManager>(gGame->experience)) {
        experience->AddExperience(key);
    }
}

void BookGainAtSource(const Handle& step, const ObjectInfo& row, const Handle& source)
{
    const auto* task = ObjectAs<Task>(step);
    if (auto* worker = task != nullptr ? ObjectAs<Worker>(task->unit) : nullptr) {
        worker->ShowResourceGain(row, source, true);
    }
}

void RefreshLevelWalkGrid()
{
    const Level* level = Level::Current();
    if (auto* map = level != nullptr ? ObjectAs<LevelMap>(level->levelMap) : nullptr) {
        map->Refresh(true, false);
    }
}

} // namespace Game
