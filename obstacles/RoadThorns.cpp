/*
 * Sets up a thorn bush, which has a single look and so needs no variant, and orders its clearing.
 */
#include "obstacles/RoadThorns.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

namespace Game {

RoadThorns::RoadThorns(const Handle& screen)
{
    Init(screen);
}

void RoadThorns::Init(const Handle& screen)
{
    mainImage = NewAnimation("data\\images\\objects\\RoadObstacles\\RoadThorns\\road_thorns");
    actionInfo = &gGame->objectsInfo.RoadThorns;
    textKey = String("road thorns info");
    // The shadow joins the screen during construction, so the screen handle must already be usable
    // then.
    AddShadow(screen, "data\\images\\objects\\RoadObstacles\\RoadThorns\\road_thorns_shadow");
}

void RoadThorns::DoAction()
{
    OrderClearing("axe", false);
}

} // namespace Game
