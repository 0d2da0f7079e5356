#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

namespace Game {

class Animation;

// The bush that hides the boat of the seventeenth level. STAND-IN: only built and released here;
// its set-up comes with the quest that specifies it, and till then it shows and does nothing.
class SecretBush17 : public MapObject {
public:
    SecretBush17();
    ~SecretBush17() override;

    void Init();

    HandleOf<Animation> image;
    Handle effect;
};

} // namespace Game
