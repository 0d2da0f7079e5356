/*
 * Runs a quest object that is built up through three separate jobs. DoAction orders one job, and
 * its callbacks do the rest: the start raises the dust and closes selection, each progress report
 * feeds the fade that Draw shows, and the finish moves on to the next stage with its own cost row
 * and text. The callbacks and Draw share stage and progress, so the two must change together.
 * Reaching kBuilt advances the goal and leaves the object unselectable.
 */
#include "npcs/SnowMan.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/AlphaFactor.h"
#include "framework/render/Random.h"
#include "objects/Animation.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

HandleOf<Animation> SnowManImage(const String& name)
{
    return NewAnimation(String("data\\images\\objects\\questitems\\snowman\\snowman_") + name);
}

} // namespace

SnowMan::SnowMan()
{
    Init();
}

SnowMan::~SnowMan()
{
    dust.Release();
    stageImages.Clear();
}

void SnowMan::Init()
{
    actionInfo = &gGame->objectsInfo.Snowman0;
    textKey = String("snowman0 info");
    // The order of adding matters, because stage is used directly as the index into these four
    // pictures.
    stageImages.Add(SnowManImage(String("0_") + String::FromInt(Random::Int(0, 2))));
    stageImages.Add(SnowManImage(String("1")));
    stageImages.Add(SnowManImage(String("2")));
    stageImages.Add(SnowManImage(String("3_") + String::FromInt(Random::Int(0, 2))));
    dust = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\snow_dust.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\SnowMan\\Build_dust_0")), true));
    stage = 0;
    progress = 0.0f;
    goalLink = LevelGoal(kGoal);
    goalBound = true;
}

void SnowMan::Update(float dt)
{
    MapObject::Update(dt);
    dust->anchor = {x + w / 2.0f, y + h / 2.0f};
}

void SnowMan::UpdateBounds()
{
    // Fitted to the first picture at every stage, so the bounds do not change as the snowman
    // grows.
    FitToSprite(PlacedPosition(), stageImages.At(0).Get());
}

void SnowMan::Draw(Renderer* renderer)
{
    // The hover glow alone does not light the snowman up.
    if (!DrawsInHighlightPass(*renderer)) {
        return;
    }
    const FloatPoint at = PlacedPosition();
    stageImages.At(stage)->Draw(renderer, at, Color::White);
    // At stage 1 with progress 0.4, picture 1 is drawn solid and picture 2 over it with the alpha
    // for 0.4. At stage 3 there is no entry 4, and this test keeps the index inside the array.
    if (stage < kBuilt) {
        stageImages.At(stage + 1)->Draw(renderer, at,
                                        Color::White.WithAlpha(AlphaFactor(progress)));
    }
}

void SnowMan::DoAction()
{
    if (stage >= kBuilt) {
        return;
    }
    WorkStep build;
    build.action = String("action");
    build.duration = actionInfo->TimeCost;
    build.onStart = Delegate(ownIndex, &SnowMan::OnWorkStarted);
    build.onProgress = Delegate(ownIndex, &SnowMan::OnWorkProgress);
    build.onFinish = Delegate(ownIndex, &SnowMan::OnWorkFinished);
    OrderStandardJob(*this, *actionInfo, build);
}

void SnowMan::OnWorkStarted(Handle)
{
    dust->Start(0.0f);
    selectable = false;
}

void SnowMan::OnWorkProgress(Handle task)
{
    workProgress = progress = StepFraction(task);
}

void SnowMan::OnWorkFinished(Handle)
{
    // Counted up before the switch, so the cases name the stage just reached. Progress goes back
    // to 0 in the same call, or the following picture would show at the old share.
    ++stage;
    workProgress = -1.0f;
    progress = 0.0f;
    dust->Stop();
    selectable = true;
    switch (stage) {
    case 1:
        actionInfo = &gGame->objectsInfo.Snowman1;
        textKey = String("snowman1 info");
        break;
    case 2:
        actionInfo = &gGame->objectsInfo.Snowman2;
        textKey = String("snowman2 info");
        break;
    case kBuilt:
        selectable = false;
        AdvanceGoal(goalLink, Handle(ownIndex));
        goalLink = Handle();
        goalBound = false;
        break;
    default:
        break;
    }
    PlayWorkFinishSound({x, y});
}

} // namespace Game
