/*
 * Sets up a standing talker that wants its quest from the beginning, on the goal of Druid1 and
 * with the same finish.
 */
#include "npcs/Druid16.h"

#include "buildings/BuildingEvents.h"
#include "npcs/Druid1.h"
#include "objects/Animation.h"

namespace Game {

Druid16::Druid16()
{
    Init();
}

void Druid16::Init()
{
    SetUpTalker("npc_druid_16");
    figure = NewAnimation("data\\images\\druid\\stand\\sw");
    goalLink = LevelGoal(Druid1::kGoal);
    questWanted = goalBound = true;
}

void Druid16::FinishTalk()
{
    Druid1::FinishSharedTalk(*this);
}

} // namespace Game
