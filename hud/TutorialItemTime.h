// STAND-IN until the tutorial items are built: the construction; the step
// loads no pictures and never shows.
#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

namespace Game {

// The tutorial step that points at the time panel.
class TutorialItemTime : public TutorialItem {
public:
    explicit TutorialItemTime(const MetadataNative::TutorialTipFields& record);

    HandleOf<Animation> barHighlight;
    HandleOf<Animation> arrow;
    float arrowAlpha = 1.0f;
};

} // namespace Game
