// STAND-IN until the shop tutorial steps are built.
#include "hud/ShopTabTutorial.h"

namespace Game {

ShopTabTutorial::ShopTabTutorial(const MetadataNative::TutorialTipFields& record, int32_t)
{
    InitHudStep(record, Handle());
}

} // namespace Game
