/*
 * Turns the chopping of the boat into its fade. The single value fade serves as transparency, as a
 * record of the work and as the test for whether the boat can still be chosen. Set-up, sparkle and
 * the goal step come from the base class.
 */
#include "npcs/SecretBoat17.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "npcs/Indian17.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

SecretBoat17::SecretBoat17()
{
    Init();
}

void SecretBoat17::Init()
{
    SetUp(gGame->objectsInfo.SecretBoat, "secret boat17 info",
          "data\\images\\objects\\questitems\\secret_boat",
          "Objects\\secret_boat17\\quest_particles", kGoal);
    fade = 1.0f;
}

void SecretBoat17::DoAction()
{
    WorkStep chop;
    chop.action = String("axe");
    chop.duration = actionInfo->TimeCost;
    chop.onStart = Delegate(ownIndex, &SecretBoat17::OnWorkStarted);
    chop.onProgress = Delegate(ownIndex, &SecretBoat17::OnWorkProgress);
    chop.onFinish = Delegate(ownIndex, &SecretBoat17::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, chop);
}

void SecretBoat17::OnWorkStarted(Handle) {}

void SecretBoat17::OnWorkProgress(Handle task)
{
    workProgress = StepFraction(task);
    // A quarter of the work done leaves a fade of 0.75. Any value below 1 also makes Usable false,
    // so a boat once begun is not offered again.
    fade = 1.0f - workProgress;
}

void SecretBoat17::OnWorkFinished(Handle)
{
    workProgress = -1.0f;
    fade = 0.0f;
    // Each matching object in the level is shown, however many there are; with none, the boat
    // still finishes and counts.
    for (const Handle& object : Level::Current()->objects) {
        if (auto* lovers = ObjectAs<Indian17>(object)) {
            lovers->shown = true;
        }
    }
    Explored();
}

} // namespace Game
