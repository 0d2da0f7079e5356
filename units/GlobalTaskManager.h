// STAND-IN until jobs and task managers are built: the queue a level makes and
// the flag its free-people test reads.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// The queue of one kind of job.
class GlobalTaskManager : public GameObject {
public:
    // True lets a job wait for busy units (every mode but hardcore).
    explicit GlobalTaskManager(bool waitForBusy) : flag(waitForBusy) {}

    bool flag;
};

} // namespace Game
