#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

namespace Game {

class Animation;

// The boat hidden on the seventeenth level. STAND-IN: only built and released here; its set-up
// comes with the quest that specifies it, and till then it shows and does nothing.
class SecretBoat17 : public MapObject {
public:
    SecretBoat17();
    ~SecretBoat17() override;

    void Init();

    HandleOf<Animation> image;
    Handle effect;
};

} // namespace Game
