// STAND-IN until the level walk grid is built.
#include "units/LevelMap.h"

#include "framework/core/New.h"
#include "objects/GameObject.h"
#include "units/Task.h"

namespace Game {

LevelMap::LevelMap(const String& mapPath, MetadataNative::LevelMap* record) : path(mapPath)
{
    // Without a record the map keeps its path but has no splines, and GetSpline then returns null
    // for every number.
    if (record == nullptr) {
        return;
    }
    for (MetadataNative::Spline* spline : record->Splines) {
        splines.Add(New<Spline>(spline));
    }
}

void LevelMap::Refresh(bool, bool)
{
    for (const Handle& object : trackedObjects) {
        ObjectOf(object)->reachable = true;
    }
}

void LevelMap::Resize() {}

void LevelMap::RegisterTask(const Handle& task)
{
    tasks.Add(task);
}

void LevelMap::UnregisterTask(const Handle& task)
{
    // A task that is not registered is passed over here, yet its sub-steps are still taken out
    // below.
    if (const int32_t at = tasks.IndexOf(task); at >= 0) {
        tasks.RemoveAt(at);
    }
    // The recursion reaches sub-steps of sub-steps, so a whole tree of work leaves the list with
    // its root.
    for (const Handle& step : HandleOf<Task>(task)->subSteps) {
        UnregisterTask(step);
    }
}

HandleOf<Spline> LevelMap::GetSpline(int32_t i) const
{
    if (i < 0 || i >= splines.Count()) {
        return {};
    }
    return HandleOf<Spline>(splines.At(i));
}

} // namespace Game
