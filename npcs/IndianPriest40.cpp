/*
 * Holds the door levers back until the priest has been heard. LockObjects disables every lever in
 * the level; the first finished talk starts an alchemy stage, advances his goal and enables the
 * levers. After a talk he can no longer be selected.
 */
#include "npcs/IndianPriest40.h"

#include "buildings/BuildingEvents.h"
#include "flow/Level.h"
#include "npcs/DoorLever.h"
#include "npcs/Indian.h"
#include "objects/Animation.h"
#include "scenarios/LevelScenarioAlchemy.h"

namespace Game {

namespace {

void SetLeversPassed(bool passed)
{
    for (const Handle& object : Level::Current()->objects) {
        if (auto* lever = ObjectAs<DoorLever>(object)) {
            lever->enabled = passed;
        }
    }
}

} // namespace

IndianPriest40::IndianPriest40()
{
    Init();
}

void IndianPriest40::Init()
{
    SetUpTalker("npc_indian_priest_40");
    figure = NewIndianFigure("data\\images\\NPCs\\indians\\South\\1\\sw", true);
    goalLink = LevelGoal(kGoal);
    questWanted = goalBound = true;
}

void IndianPriest40::LockObjects()
{
    SetLeversPassed(false);
}

void IndianPriest40::FinishTalk()
{
    if (speechNumber == 0) {
        Level& level = *Level::Current();
        // In a level with another scenario the cast gives null and the stage is skipped, but the
        // goal and the levers still follow.
        if (auto* alchemy = ObjectAs<LevelScenarioAlchemy>(level.scenario)) {
            alchemy->StartStage(kAlchemyStep);
        }
        AdvanceGoal(goalLink, level.mainBuilding);
        SetLeversPassed(true);
    }
    questWanted = selectable = false;
}

} // namespace Game
