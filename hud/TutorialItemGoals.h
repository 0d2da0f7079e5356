// STAND-IN until the tutorial items are built: the construction; the step
// loads no picture and never shows.
#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

namespace Game {

// The tutorial step that points at the goals panel.
class TutorialItemGoals : public TutorialItem {
public:
    explicit TutorialItemGoals(const MetadataNative::TutorialTipFields& record);

    HandleOf<Animation> arrow;
};

} // namespace Game
