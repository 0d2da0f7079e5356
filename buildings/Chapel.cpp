/*
 * Restores a chapel stage by stage, with the stage counter as the index into the cost rows,
 * tooltip keys and looks that Init loads. DoAction orders work at the current row's cost, and the
 * callbacks turn its progress into the fade Draw shows. OnStageDone then moves the counter on and
 * points actionInfo and textKey at the next stage, or advances the goal after the last one. Update
 * decides anew on each call whether the chapel can be clicked.
 */
#include "buildings/Chapel.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "objects/ObjectSelection.h"
#include "objects/ObjectsInfo.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

// Member pointers name the rows without needing the game object; Init applies them to
// gGame->objectsInfo.
constexpr ObjectInfo ObjectsInfo::*kChapelStageRows[] = {
    &ObjectsInfo::Chapel0, &ObjectsInfo::Chapel1, &ObjectsInfo::Chapel2};
constexpr const char* kChapelStageTextKeys[] = {"chapel 0 info", "chapel 1 info", "chapel 2 info"};
// One look more than there are stages, since stage n fades from look n to look n + 1.
constexpr const char* kChapelLooks[] = {
    "data\\images\\chapel\\chapel_0", "data\\images\\chapel\\chapel_1",
    "data\\images\\chapel\\chapel_2", "data\\images\\chapel\\chapel_3"};

} // namespace

Chapel::Chapel(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    Init();
}

void Chapel::Init()
{
    stage = 0;
    stageProgress = 0.0f;
    for (ObjectInfo ObjectsInfo::*row : kChapelStageRows) {
        stageRows.InsertAt(stageRows.Count(), gGame->objectsInfo.*row);
    }
    for (const char* key : kChapelStageTextKeys) {
        stageTextKeys.Add(String(key));
    }
    for (const char* path : kChapelLooks) {
        looks.Add(NewAnimation(path));
    }
    buildDust = HandleOf<ParticlesObject>(
        NewParticlesObject(String("data\\particles\\build_dust.pyro"),
                           GameObjectEditor::GetOrCreate(String("Objects\\chapel\\dust")), true));
    // Taken once all the rows are in, so that no later insert can move the row it points to.
    actionInfo = &stageRows.At(0);
    textKey = stageTextKeys.At(0);
    goalLink = LevelGoal(kGoal);
    goalBound = true;
    demolishable = false;
    selectionRing->big = true;
}

void Chapel::Update(float dt)
{
    // Worked out before the base passes it on to the touch flags, so that
    // no frame lets a click through the gate.
    auto* goal = ObjectAs<GoalItem>(goalLink);
    // An idle workProgress of -1 passes the last test, 0.2 does not. If goalLink leads to no
    // GoalItem, the chapel cannot be clicked at all.
    selectable = stage < stageRows.Count() && goal != nullptr && goal->IsGroupCompleted() &&
                 workProgress <= 0.0f;
    MapObject::Update(dt);
    buildDust->anchor = {x + w / 2.0f, y + h / 2.0f};
}

void Chapel::UpdateBounds()
{
    // Measured by the first look at every stage, so finishing a stage does not change the frame
    // used.
    FitToSprite(PlacedPosition(), looks.At(0).Get());
}

void Chapel::Draw(Renderer* renderer)
{
    const FloatPoint at = PlacedPosition();
    looks.At(stage)->Draw(renderer, at, Color::White);
    // At stage 1 and progress 0.4, chapel_1 is drawn opaque with chapel_2 over it at 40 percent.
    // At stage 3 there is no next look, and the check keeps At(4) from being read.
    if (stage + 1 < looks.Count()) {
        looks.At(stage + 1)->Draw(renderer, at, Color::White.WithAlpha(stageProgress));
    }
}

void Chapel::DoAction()
{
    WorkStep build;
    build.action = String("build");
    build.duration = actionInfo->TimeCost;
    build.onStart = Delegate(ownIndex, &Chapel::OnStageStart);
    build.onProgress = Delegate(ownIndex, &Chapel::OnStageProgress);
    build.onFinish = Delegate(ownIndex, &Chapel::OnStageDone);
    OrderStandardJob(*this, *actionInfo, build);
}

void Chapel::OnStageStart(Handle)
{
    hoverHighlight = selectable = false;
    buildDust->Start(0.0f);
}

void Chapel::OnStageProgress(Handle step)
{
    workProgress = stageProgress = StepFraction(step);
}

void Chapel::OnStageDone(Handle)
{
    // The counter and the fade change together: the look that had just faded in becomes the opaque
    // one, and the look after it starts from 0, so the picture does not jump.
    ++stage;
    workProgress = -1.0f;
    stageProgress = 0.0f;
    buildDust->Stop();
    if (stage < stageRows.Count()) {
        hoverHighlight = selectable = true;
        actionInfo = &stageRows.At(stage);
        textKey = stageTextKeys.At(stage);
        return;
    }
    // Reached when stage becomes 3; actionInfo and textKey keep the last stage's values.
    AdvanceGoal(goalLink, Handle(ownIndex));
}

} // namespace Game
