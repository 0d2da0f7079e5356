// STAND-IN until the level walk grid is built: the object and task lists the
// level and the units fill, and the level's splines.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "metadata/native/LevelSettings.h"
#include "units/Spline.h"

namespace Game {

// The walk map of a level.
class LevelMap : public __BaseClass__ {
public:
    // The splines of the record, in its order; the map file is not read yet.
    LevelMap(const String& mapPath, MetadataNative::LevelMap* record);

    // The objects' reachability is not tracked yet: every tracked object is
    // reachable.
    void Refresh(bool recompute, bool skipTasks);
    // The per-frame check for a changed grid: nothing to do yet.
    void Resize();
    void RegisterTask(const Handle& task);
    // Takes the task and its sub-steps out of the registered tasks.
    void UnregisterTask(const Handle& task);
    // Spline number i; null when the level has none of that number.
    HandleOf<Spline> GetSpline(int32_t i) const;

    String path;
    // In registration order.
    Array<Handle> blockingObjects;
    Array<Handle> trackedObjects;
    Array<Handle> tasks;
    Array<Handle> splines;
};

} // namespace Game
