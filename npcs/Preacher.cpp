/*
 * Sets up a talker who wants his quest from construction on, bound to his goal, and leaves the
 * talk's outcome to Druid1's shared routine.
 */
#include "npcs/Preacher.h"

#include "buildings/BuildingEvents.h"
#include "npcs/Druid1.h"
#include "objects/Animation.h"

namespace Game {

Preacher::Preacher()
{
    Init();
}

void Preacher::Init()
{
    SetUpTalker("npc_preacher");
    figure = NewAnimation("data\\images\\NPCs\\preacher");
    goalLink = LevelGoal(kGoal);
    questWanted = goalBound = selectable = acceptsTouch = true;
}

void Preacher::FinishTalk()
{
    Druid1::FinishSharedTalk(*this);
}

} // namespace Game
