// STAND-IN until map objects are built: the job state, the work slots, the
// demolition flag and the highlight that the level and the units use.
#pragma once

#include "framework/core/Array.h"
#include "objects/GameObject.h"

namespace Game {

// A clickable object of the level that units work at.
class MapObject : public GameObject {
public:
    void SetHighlighted(bool on) { highlighted = on; }
    // The blink of a kind; 0 is the goal line's.
    void SetHighlighted(int32_t kind) { highlighted = kind == 0; }

    // -1 no job, 0 queued, above 0 running or done.
    float workProgress = -1.0f;
    bool demolishable = false;
    bool highlighted = false;
    // The goal item the object serves; empty for none.
    Handle goalLink;
    // One flag per work point: a unit holds it.
    Array<bool> workSlots;
};

} // namespace Game
