#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

namespace Game {

class Animation;

// A trader who swaps resources. STAND-IN: only built and released here; its set-up comes with
// the quest that specifies it, and till then it shows and does nothing.
class Trader : public MapObject {
public:
    Trader();
    ~Trader() override;

    void Init();

    Handle dialog;
};

} // namespace Game
