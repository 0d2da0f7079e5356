/*
 * Ties the food fields to a quest of two talks. LockObjects shuts the fields, the first finished
 * talk opens them and moves him to the pay goal, and the second completes that goal and switches
 * him off. speechNumber selects the step.
 */
#include "npcs/Indian28.h"

#include "buildings/BuildingEvents.h"
#include "buildings/FoodField.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "npcs/Indian.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"

namespace Game {

namespace {

void SetFoodFieldsOpen(bool open)
{
    for (const Handle& object : Level::Current()->objects) {
        if (auto* field = ObjectAs<FoodField>(object)) {
            field->selectable = field->acceptsTouch = open;
        }
    }
}

} // namespace

Indian28::Indian28()
{
    Init();
}

void Indian28::Init()
{
    SetUpTalker("npc_indian_25");
    figure = NewIndianFigure("data\\images\\northen_indians\\stand\\sw", false);
    goalLink = LevelGoal(kGoal);
    goalBound = questWanted = true;
}

void Indian28::LockObjects()
{
    SetFoodFieldsOpen(false);
}

void Indian28::FinishTalk()
{
    if (speechNumber == 0) {
        SetFoodFieldsOpen(true);
        // From here on he uses his own row of the game's object table, which he points to and does
        // not own.
        actionInfo = &gGame->objectsInfo.Indian28;
        // The first goal must be advanced before the link is replaced, or the pay goal would
        // advance instead.
        AdvanceGoal(goalLink, Handle(ownIndex));
        goalLink = LevelGoal(kPayGoal);
        goalBound = true;
    } else if (speechNumber == 1) {
        selectable = acceptsTouch = questWanted = false;
        AdvanceGoal(goalLink, Handle(ownIndex));
    }
    ++speechNumber;
    LoadSpeechClip();
}

} // namespace Game
