/*
 * Adds the ice's picture, cost row and text to the set-up the base constructor has already run,
 * and orders clearing with nothing carried home.
 */
#include "obstacles/RoadIce.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

namespace Game {

RoadIce::RoadIce()
{
    Init();
}

void RoadIce::Init()
{
    mainImage = NewAnimation("data\\images\\objects\\RoadObstacles\\Road_ice");
    actionInfo = &gGame->objectsInfo.RoadIce;
    textKey = String("road ice info");
}

void RoadIce::DoAction()
{
    OrderClearing("pick", false);
}

} // namespace Game
