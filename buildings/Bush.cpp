/*
 * Gives the shadowed food source what makes it a bush: a shadow, snow, full and empty pictures, a
 * cost row and a tooltip key; its behaviour stays in the base class.
 */
#include "buildings/Bush.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"

namespace Game {

Bush::Bush(Handle screen)
{
    AttachShadow(screen, "data\\images\\objects\\trees\\bush\\shadow");
    snowImage = NewAnimation("data\\images\\objects\\trees\\bush\\snow");
    fullImage = NewAnimation("data\\images\\objects\\trees\\bush\\bush_berry");
    emptyImage = NewAnimation("data\\images\\objects\\trees\\bush\\bush_empty");
    actionInfo = &gGame->objectsInfo.Bush;
    textKey = String("bush info");
}

} // namespace Game
