// STAND-IN until the tutorial items are built: the construction; the step
// loads no pictures and never shows.
#pragma once

#include "framework/core/HandleOf.h"
#include "hud/TutorialItem.h"
#include "objects/Animation.h"

namespace Game {

// The tutorial step that points at the demolition button.
class TutorialItemDemolition : public TutorialItem {
public:
    explicit TutorialItemDemolition(const MetadataNative::TutorialTipFields& record);

    HandleOf<Animation> buttonHighlight;
    HandleOf<Animation> arrow;
};

} // namespace Game
