#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

namespace Game {

class Animation;

// The vendor's sledge. STAND-IN: only built and released here; its set-up comes with
// the quest that specifies it, and till then it shows and does nothing.
class VendorSledge : public MapObject {
public:
    VendorSledge();
    ~VendorSledge() override;

    void Init();

    HandleOf<Animation> image;
    Handle dialog;
};

} // namespace Game
