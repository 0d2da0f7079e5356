// STAND-IN until the tutorial items are built.
#include "hud/TutorialItemGoals.h"

#include "hud/GoalsPanel.h"

namespace Game {

TutorialItemGoals::TutorialItemGoals(const MetadataNative::TutorialTipFields& record)
{
    InitHudStep(record, Handle(GoalsPanel::OfCurrentLevel().ownIndex, true));
}

} // namespace Game
