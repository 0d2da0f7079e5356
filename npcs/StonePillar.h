#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

namespace Game {

class Animation;
class ObjectEditor;
// A broken stone pillar that settlers repair. STAND-IN: only built and released here; its set-up
// comes with the quest that specifies it, and till then it shows and does nothing.
class StonePillar : public MapObject {
public:
    explicit StonePillar(ObjectEditor* type);
    ~StonePillar() override;

    void Init(ObjectEditor* type);

    HandleOf<Animation> image;
    HandleOf<Animation> brokenImage;
    HandleOf<Animation> snowImage;
    Handle dust;
    Handle sparks;
};

} // namespace Game
