// STAND-IN until the settlers are built: the state flags that the level's
// free-people test and the refusal pop-ups read.
#pragma once

#include "objects/ActiveObject.h"

namespace Game {

// A settler: a worker or a druid.
class Human : public ActiveObject {
public:
    void AssignTask(Handle task, float delay) override
    {
        ActiveObject::AssignTask(task, delay);
        busy = true;
    }

    // Drops the queued work; the unit is free again.
    virtual void StopWork()
    {
        ClearRunQueue();
        busy = false;
    }

    // Has work or waits for it.
    bool busy = false;
    // Inside its building.
    bool inside = false;
    // Holds a door lever open.
    bool atLever = false;
};

} // namespace Game
