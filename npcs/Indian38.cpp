/*
 * Drives an unseen narrator by speech number. Update polls the nest goal each frame and acts only
 * at speech 0 or 1, while FinishTalk closes the goal and adds one. Both orders of events end at 3:
 * talk then nest goes 0, 1, 3, and nest then talk goes 0, 2, 3.
 */
#include "npcs/Indian38.h"

#include "buildings/BuildingEvents.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "npcs/Indian.h"
#include "npcs/NPCDialogDunmeli.h"
#include "objects/Animation.h"

namespace Game {

Indian38::Indian38()
{
    Init();
}

void Indian38::Init()
{
    SetUpTalker("npc_indian_38");
    figure = NewIndianFigure("data\\images\\NPCs\\indians\\South\\1\\sw", false);
    selectable = questWanted = figureShown = false;
    figureAlpha = 0.0f;
}

bool Indian38::NestGoalDone() const
{
    const HandleOf<GoalItem> goal = LevelGoal(kNestGoal);
    return goal && goal->IsCompleted();
}

void Indian38::Update(float dt)
{
    NPC::Update(dt);
    if ((speechNumber != 0 && speechNumber != 1) || !NestGoalDone()) {
        return;
    }
    // The nest went first, so no dialog opens now; the later talk gets the clip for speech 2.
    if (speechNumber == 0) {
        speechNumber = 2;
        LoadSpeechClip();
        return;
    }
    const HandleOf<NPCDialogDunmeli> dialog(NewNPCDialogDunmeli(String(kNestClip)));
    GameScreen::Add(gGame->currentScreen, dialog);
    dialog->Show();
    // Leaving 1 keeps the dialog from being opened again on the next frame.
    speechNumber = kLastSpeech;
}

void Indian38::FinishTalk()
{
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    ++speechNumber;
    hoverHighlight = selectable = questWanted = false;
}

} // namespace Game
