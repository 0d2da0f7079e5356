/*
 * Runs a quest in two talks, told apart by speechNumber. At 0 a choice dialog opens, and
 * FinishTalk then unlocks the veins, links the return goal and moves the number to 1. Update
 * watches the gold goal and makes him clickable again once it is completed. At 1 Talk itself frees
 * the prisoners, settles the goals and moves the number to 2.
 */
#include "npcs/HeadHunter.h"

#include "buildings/BuildingEvents.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "npcs/GoldenVein.h"
#include "npcs/HeadHunterDialog.h"
#include "npcs/HeadHuntersVictim.h"
#include "objects/Animation.h"

namespace Game {

HeadHunter::HeadHunter()
{
    Init();
}

void HeadHunter::Init()
{
    SetUpTalker("npc_head_hunter");
    figure = NewAnimation("data\\images\\NPCs\\indians\\South\\2\\se");
    figure->playMode = Animation::PingPong;
    goalLink = LevelGoal(kTalkGoal);
    questWanted = goalBound = selectable = acceptsTouch = true;
}

void HeadHunter::Update(float dt)
{
    NPC::Update(dt);
    // Both tests together make this fire once: FinishTalk leaves him unselectable at 1, and
    // setting selectable here ends the lookups until Talk moves the number on. A missing goal
    // keeps him waiting.
    if (!selectable && speechNumber == 1) {
        auto* gold = ObjectAs<GoalItem>(LevelGoal(kGoldGoal));
        if (gold != nullptr && gold->IsCompleted()) {
            questWanted = selectable = true;
        }
    }
}

void HeadHunter::Talk()
{
    workProgress = -1.0f;
    OpenDialog();
    if (speechNumber != 1) {
        return;
    }
    FreeVictims();
    AdvanceGoal(LevelGoal(kFreeGoal), Level::Current()->mainBuilding);
    questWanted = selectable = false;
    // The link still holds the return goal that FinishTalk set, so it must be advanced before it
    // is released.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    speechNumber += 1;
}

void HeadHunter::FreeVictims()
{
    for (const Handle& object : Level::Current()->objects) {
        if (auto* victim = ObjectAs<HeadHuntersVictim>(object)) {
            victim->current = victim->happy;
        }
    }
}

void HeadHunter::OpenDialog()
{
    if (speechNumber != 0) {
        NPC::OpenDialog();
        return;
    }
    const HandleOf<HeadHunterDialog> dialog = New<HeadHunterDialog>();
    dialog->character = Handle(ownIndex);
    GameScreen::Add(gGame->currentScreen, dialog);
    dialog->Show();
}

void HeadHunter::FinishTalk()
{
    questWanted = selectable = false;
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
    if (speechNumber == 0) {
        goalLink = LevelGoal(kReturnGoal);
        for (const Handle& object : Level::Current()->objects) {
            if (auto* vein = ObjectAs<GoldenVein>(object)) {
                vein->unlocked = true;
            }
        }
    }
    speechNumber += 1;
    LoadSpeechClip();
}

} // namespace Game
