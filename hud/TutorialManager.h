// STAND-IN until the tutorial is built: the start the level's update calls
// and the shown tip's target that map objects compare, and the closing of
// the tip at the level's end; the queue is never filled and no item is made.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/GameObject.h"

namespace Game {

// The queue of a level's tips.
class TutorialManager : public GameObject {
public:
    TutorialManager() { layer = 4; }

    // Queues the level's tips and shows the first.
    void Start() { started = true; }
    // A tip's window is shown.
    bool IsActive() const { return active; }
    // The shown tip closes; the manager forgets it and the tips queued.
    void CloseCurrent();

    // Waits for the current item's target to become ready.
    bool waiting = true;
    bool shown = false;
    // Drop the head tip at the next update.
    bool advance = false;
    // While clear, a waiting item is not asked again.
    bool enabled = true;
    // Seconds before the current item may show.
    float delay = 0.0f;
    HandleOf<TutorialItem> current;
    // The tips not yet finished, head first.
    Array<Handle> queue;
    // The zones registered on the level, in registration order.
    Array<Handle> zones;

    bool started = false;
    bool active = false;
    // The current tip's object.
    Handle target;
};

} // namespace Game
