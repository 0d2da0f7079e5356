// STAND-IN until jobs and task managers are built.
#include "units/GlobalTaskManager.h"

#include "flow/Level.h"
#include "framework/core/New.h"
#include "gui/FloatText.h"
#include "units/GlobalTask.h"

namespace Game {

namespace {

// Cancels only the first job in list order that targets the object; later jobs for the same object
// stay. Entries that are not a GlobalTask are passed over.
bool CancelFirstOf(Array<Handle>& jobs, const Handle& object)
{
    for (int32_t i = 0; i < jobs.Count(); ++i) {
        const Handle job = jobs.At(i);
        auto* task = ObjectAs<GlobalTask>(job);
        if (task != nullptr && task->target == object) {
            // The refund needs a current level, but the job is removed with or without one.
            if (Level* level = Level::Current()) {
                level->AddResources(&task->cost);
            }
            jobs.RemoveAt(i);
            return true;
        }
    }
    return false;
}

} // namespace

void GlobalTaskManager::Enqueue(const Handle& job)
{
    // Adding a job that already waits changes nothing. Only the waiting list is checked, not the
    // active one.
    if (queue.IndexOf(job) < 0) {
        queue.Add(job);
    }
}

bool GlobalTaskManager::CancelTasksOf(const Handle& object)
{
    // The active jobs are searched only when no waiting job matched, so one call cancels and
    // refunds at most one job.
    return CancelFirstOf(queue, object) || CancelFirstOf(active, object);
}

Handle NewResourceFloatText(const WString& text, const String& iconPath, Color colour)
{
    return New<FloatText>(text, iconPath, colour);
}

Handle NewStoneFloatText(const WString& text, Color colour)
{
    return NewResourceFloatText(text, String("data\\images\\gui\\resource_icons\\stone_big"),
                                colour);
}

Handle NewSilverFloatText(const WString& text, Color colour)
{
    return NewResourceFloatText(text, String("data\\images\\gui\\resource_icons\\silver_big"),
                                colour);
}

} // namespace Game
