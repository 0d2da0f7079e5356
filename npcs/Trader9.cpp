/*
 * Sets up a talking character and binds it to a level goal; the end of the talk goes to the
 * routine shared through Druid1.
 */
#include "npcs/Trader9.h"

#include "buildings/BuildingEvents.h"
#include "npcs/Druid1.h"
#include "objects/Animation.h"

namespace Game {

Trader9::Trader9()
{
    Init();
}

void Trader9::Init()
{
    SetUpTalker("npc_trader9");
    figure = NewAnimation("data\\images\\NPCs\\trader");
    goalLink = LevelGoal(kGoal);
    questWanted = goalBound = true;
    selectable = acceptsTouch = true;
}

void Trader9::FinishTalk()
{
    Druid1::FinishSharedTalk(*this);
}

} // namespace Game
