#pragma once

#include "framework/core/Handle.h"
#include "framework/core/HandleOf.h"
#include "objects/MapObject.h"

namespace Game {

class Animation;

// A piece of a broken totem that settlers bring back. STAND-IN: only built and released here; its
// set-up comes with the quest that specifies it, and till then it shows and does nothing.
class TotemPiece : public MapObject {
public:
    TotemPiece();
    ~TotemPiece() override;

    void Init();

    HandleOf<Animation> image;
    Handle effect;
};

} // namespace Game
