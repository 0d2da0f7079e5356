// STAND-IN until the tutorial items are built.
#include "hud/TutorialItemDemolition.h"

#include "flow/Level.h"
#include "gui/GUI.h"

namespace Game {

TutorialItemDemolition::TutorialItemDemolition(const MetadataNative::TutorialTipFields& record)
{
    InitHudStep(record, ObjectAs<GUI>(Level::Current()->hud)->demolitionButton);
}

} // namespace Game
