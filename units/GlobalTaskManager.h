// STAND-IN until jobs and task managers are built: the queue a level makes,
// the flag its free-people test reads, the job lists and the cancel with its
// refund; and the floating texts of resources.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"
#include "framework/core/WString.h"
#include "framework/render/Color.h"
#include "objects/GameObject.h"

namespace Game {

// The queue of one kind of job.
class GlobalTaskManager : public GameObject {
public:
    // True lets a job wait for busy units (every mode but hardcore).
    explicit GlobalTaskManager(bool waitForBusy) : flag(waitForBusy) {}

    // Appends the job unless it waits already.
    void Enqueue(const Handle& job);
    // The first job for the object, waiting or active, is removed and its
    // paid amounts go back to the level; false when there is none.
    bool CancelTasksOf(const Handle& object);

    bool flag;
    // GlobalTask handles, oldest first.
    Array<Handle> queue;
    Array<Handle> active;
};

// A floating text with the icon of that path.
Handle NewResourceFloatText(const WString& text, const String& iconPath, Color colour);
Handle NewStoneFloatText(const WString& text, Color colour);
Handle NewSilverFloatText(const WString& text, Color colour);

} // namespace Game
