// STAND-IN until the tutorial items are built.
#include "hud/TutorialItemTime.h"

#include "hud/GoalsPanel.h"

namespace Game {

TutorialItemTime::TutorialItemTime(const MetadataNative::TutorialTipFields& record)
{
    InitHudStep(record, GoalsPanel::OfCurrentLevel().timePanel);
    arrowAlpha = 1.0f;
}

} // namespace Game
