// STAND-IN until the tutorial is built: the start the level's update calls
// and the shown tip's target that map objects compare.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// The queue of a level's tips.
class TutorialManager : public GameObject {
public:
    // Queues the level's tips and shows the first.
    void Start() { started = true; }
    // A tip's window is shown.
    bool IsActive() const { return active; }

    bool started = false;
    bool active = false;
    // The current tip's object.
    Handle target;
};

} // namespace Game
