// STAND-IN until the shop tutorial steps are built.
#include "hud/ShopItemTutorial.h"

namespace Game {

ShopItemTutorial::ShopItemTutorial(const MetadataNative::TutorialTipFields& record, int32_t)
{
    InitRaisedStep(record);
}

} // namespace Game
