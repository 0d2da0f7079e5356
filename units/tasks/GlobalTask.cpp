/*
 * Ends the hold on a job's units at their last approach step, and makes new jobs for the queue.
 */
#include "units/tasks/GlobalTask.h"

#include "framework/core/New.h"
#include "objects/ActiveObject.h"

namespace Game {

void GlobalTask::ReleaseUnits()
{
    for (const Handle& unit : units) {
        if (auto* active = ObjectAs<ActiveObject>(unit)) {
            active->holdAtLastStep = false;
        }
    }
}

Handle NewGlobalTask()
{
    return New<GlobalTask>();
}

} // namespace Game
