// STAND-IN until the shop tutorial steps are built.
#include "hud/ShopItemTutorial.h"

#include "framework/core/New.h"

namespace Game {

ShopItemTutorial::ShopItemTutorial(const MetadataNative::TutorialTipFields& record, int32_t)
{
    InitHudStep(record, Handle());
}

Handle ShopItemTutorial::Make(const MetadataNative::TutorialTipFields& record, int32_t item)
{
    return New<ShopItemTutorial>(record, item);
}

} // namespace Game
