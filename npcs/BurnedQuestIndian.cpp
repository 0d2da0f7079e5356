/*
 * Prepares a burned Indian who can be spoken to at once, with a mirrored figure that plays back
 * and forth and a goal of his own. The end of his talk is handled by the routine in Druid1.
 */
#include "npcs/BurnedQuestIndian.h"

#include "buildings/BuildingEvents.h"
#include "npcs/Druid1.h"
#include "objects/Animation.h"

namespace Game {

BurnedQuestIndian::BurnedQuestIndian()
{
    Init();
}

void BurnedQuestIndian::Init()
{
    SetUpTalker("npc_burned_indian");
    figure = NewAnimation("data\\images\\northen_indians\\stand\\sw");
    figure->mirrorX = true;
    figure->playMode = Animation::PingPong;
    goalLink = LevelGoal(kSpeakGoal);
    goalBound = selectable = acceptsTouch = questWanted = true;
}

void BurnedQuestIndian::FinishTalk()
{
    Druid1::FinishSharedTalk(*this);
}

} // namespace Game
