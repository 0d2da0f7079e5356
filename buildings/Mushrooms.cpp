/*
 * Gives a food source its two pictures, its cost row and its info text; all other behaviour comes
 * from FoodSource.
 */
#include "buildings/Mushrooms.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"

namespace Game {

Mushrooms::Mushrooms()
{
    Init();
}

void Mushrooms::Init()
{
    emptyImage = NewAnimation("data\\images\\objects\\trees\\mushrooms\\field");
    fullImage = NewAnimation("data\\images\\objects\\trees\\mushrooms\\mushrooms");
    actionInfo = &gGame->objectsInfo.Bush;
    textKey = String("mushrooms info");
}

} // namespace Game
