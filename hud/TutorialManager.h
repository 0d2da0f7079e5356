// STAND-IN until the tutorial is built: the start the level's update calls.
#pragma once

#include "objects/GameObject.h"

namespace Game {

// The queue of a level's tips.
class TutorialManager : public GameObject {
public:
    // Queues the level's tips and shows the first.
    void Start() { started = true; }
    // A tip's window is shown.
    bool IsActive() const { return false; }

    bool started = false;
    // The current tip's object.
    Handle target;
};

} // namespace Game
