#pragma once

#include "framework/core/Array.h"
#include "framework/core/Handle.h"
#include "objects/MapObject.h"

namespace Game {

// A snowman that settlers build in stages. STAND-IN: only built and released
// here; its set-up comes with the quest that specifies it, and till then it
// shows and does nothing.
class SnowMan : public MapObject {
public:
    SnowMan();
    ~SnowMan() override;

    void Init();

    Array<Handle> stageImages;
    Handle effect;
};

} // namespace Game
