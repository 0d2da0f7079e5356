/*
 * Holds what factories share: set-up from names and rows passed in, the choice of job on a click,
 * and the course of a collection. DoAction leads through StartCollect to OrderCollect, which
 * builds a work step whose callbacks let the worker in, follow the progress, and finally let the
 * worker out and book the gain. workProgress and almostDone carry the state of that step, and
 * LetWorkerOut resets both. The remaining helpers deal with the speed boost, work sounds and
 * animation frames.
 */
#include "buildings/Factory.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "engine/config/Log.h"
#include "engine/sound/Sound.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameplayFactors.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "objects/Animation.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

// Time left on a step, in the units of its duration, at which almostDone is set.
constexpr float kAlmostDoneLeft = 0.3f;

// The step's unit when it is a worker: only workers go in and book.
Worker* CollectingWorker(const Task* step)
{
    return step != nullptr ? ObjectAs<Worker>(step->unit) : nullptr;
}

} // namespace

Factory::Factory()
{
    workProgress = -1.0f;
    almostDone = false;
}

void Factory::InitKind(const char* infoKey, ObjectInfo* row, const char* typeName,
                       const char* placementName, HandleOf<Metadata::BuildingFields> fields)
{
    textKey = String(infoKey);
    actionInfo = row;
    typeDescriptor = FoodFactoryEditor::GetOrCreate(String(typeName));
    instanceDescriptor = GameObjectEditor::GetOrCreate(String(placementName));
    instanceDescriptor->TypeDescriptor = typeDescriptor;
    // The caller's handle is moved in, ahead of InitBuilding.
    buildingFields = std::move(fields);
    InitBuilding();
}

void Factory::InitClicks(int32_t demolishGoal, const char* burningKey, const char* burnedKey)
{
    extraFade = 0.0f;
    hoverHighlight = selectable = true;
    // This is the demolition goal, which FinishDemolition advances; the construction goal is
    // looked up separately in FinishConstruction.
    goalLink = LevelGoal(demolishGoal);
    burningInfo = &gGame->objectsInfo.BurningBuilding;
    burningTextKey = String(burningKey);
    burnedTextKey = String(burnedKey);
}

void Factory::LoadSeasonLooks(const char* folder)
{
    // A folder named "mill" gives data\images\objects\buildings\mill, to which the three picture
    // names are added.
    const String path = String("data\\images\\objects\\buildings\\") + String(folder);
    snowLook = NewAnimation(path + String("\\snow"));
    brokenSnowLook = NewAnimation(path + String("\\snow_broken"));
    decorationLook = NewAnimation(path + String("\\decoration"));
}

void Factory::FinishConstruction(const char* infoKey, const char* experience, int32_t goal,
                                 const char* sound)
{
    BuildingObject::OnBuildFinished();
    // Set after the base call, so the factory's own tooltip key is the one that stays.
    textKey = String(infoKey);
    ReportExperience(String(experience));
    AdvanceGoal(LevelGoal(goal), Handle(ownIndex));
    PlayEffectSound(sound, {x, y});
}

void Factory::FinishDemolition(const char* experience)
{
    BuildingObject::OnDemolishFinished();
    ReportExperience(String(experience));
    AdvanceGoal(goalLink, Handle(ownIndex));
}

void Factory::Update(float dt)
{
    BuildingObject::Update(dt);
    UpdateBoost();
}

void Factory::UpdateBoost()
{
    if (!boostEffect) {
        return;
    }
    // A factor of 1 or less stops the effect. Above 1 it starts only on a standing, idle building
    // that does not burn; while the building is busy neither branch runs, so an effect already
    // started is left alone.
    if (ProductionSpeedFactor <= 1.0f) {
        boostEffect->Stop();
    } else if (Standing() && IsIdle() && !Burns()) {
        boostEffect->Start(0.0f);
    }
}

void Factory::DoAction()
{
    // The order of the tests sets the priority. Demolition mode wins over everything, and a
    // burnt-out building is refused before the broken test could offer it a repair. A click on a
    // broken building that cannot be repaired, or on a busy one, does nothing.
    const Level* level = Level::Current();
    if (level != nullptr && level->DemolitionMode()) {
        StartDemolitionJob();
    } else if (IsBurntOut()) {
        RefuseRepair();
    } else if (broken) {
        if (CanRepair()) {
            StartRepairJob();
        }
    } else if (IsIdle()) {
        StartCollect();
    }
}

const ObjectInfo* Factory::ReadinessRow(int32_t& kind)
{
    // Names the same row and cost kind that OrderCollect charges, so readiness is judged by the
    // collection's real cost.
    kind = kCollectCost;
    return actionInfo;
}

void Factory::StartCollect()
{
    OrderCollect("action");
}

void Factory::OrderCollect(const char* action)
{
    busyIcon = NewAnimation("data\\images\\gui\\icons\\grab_load");
    WorkStep step;
    step.action = String(action);
    // A TimeCollectCost of 12 at a speed factor of 1.5 gives a step of 8. The factor is read when
    // the job is ordered.
    step.duration = actionInfo->TimeCollectCost / ProductionSpeedFactor;
    step.workBonus = true;
    step.onStart = Delegate(ownIndex, &Factory::PlayWorkerSound);
    // Also for a step without duration, so that it ends idle and lets the
    // worker out, though it counts nothing.
    step.onProgress = Delegate(ownIndex, &Factory::OnCollectProgress);
    step.onFinish = Delegate(ownIndex, &Factory::OnCollectDone);
    // LetWorkerIn and LetWorkerOut act on the unit of the step they receive, so each worker's step
    // has to report for that worker to go in and come out.
    step.everyUnitReports = true;
    step.costKind = kCollectCost;
    step.carryTo = Level::Current()->mainBuilding;
    OrderStandardJob(*this, *actionInfo, step);
}

bool Factory::RefusesTimelessCollect()
{
    // Returns true when the collection is refused, which covers a time of zero or less, and gives
    // a sound and a log line as the only signs.
    if (actionInfo->TimeCollectCost > 0.0f) {
        return false;
    }
    if (wrongClickSound) {
        wrongClickSound->PlayAt({x, y}, false);
    }
    LogPrintf("%s: the cost row has no \"time collect cost\"; the collection is refused",
              KindName().Chars());
    return true;
}

void Factory::PlayWorkerSound(Handle step)
{
    // Does more than play the sound: the true also marks the worker as no longer outside.
    LetWorkerIn(std::move(step), true);
}

void Factory::LetWorkerIn(Handle step, bool hidden)
{
    // A step that is gone, or whose unit is not a worker, changes nothing.
    if (Worker* worker = CollectingWorker(ObjectAs<Task>(step))) {
        if (worker->enterSound) {
            worker->enterSound->PlayAt({x, y}, false);
        }
        if (hidden) {
            worker->outside = false;
        }
    }
}

void Factory::OnCollectProgress(Handle step)
{
    workProgress = StepFraction(step);
    const auto* task = ObjectAs<Task>(step);
    // With a duration of 8 the flag is set at an elapsed 7.75, as 0.25 is left; a step of 0.2 sets
    // it on its first report. It then stays set until LetWorkerOut.
    if (!almostDone && task != nullptr && task->duration - task->elapsed <= kAlmostDoneLeft) {
        almostDone = true;
    }
}

void Factory::OnCollectDone(Handle step)
{
    LetWorkerOut(std::move(step), true);
}

void Factory::LetWorkerOut(Handle step, bool wasHidden)
{
    // Reset before any return, so the building is idle again even when the step has no worker.
    workProgress = -1.0f;
    almostDone = false;
    const auto* task = ObjectAs<Task>(step);
    Worker* worker = CollectingWorker(task);
    if (worker == nullptr) {
        return;
    }
    if (worker->leaveSound) {
        worker->leaveSound->PlayAt({x, y}, false);
    }
    // wasHidden has to match the hidden given to LetWorkerIn, or the worker stays marked as
    // inside.
    if (wasHidden) {
        worker->outside = true;
    }
    // A step without duration ends here, after the worker is out but before any gain or experience
    // is booked.
    if (task->duration <= 0.0f) {
        return;
    }
    worker->ShowResourceGain(*actionInfo, Handle(ownIndex), true);
    ReportExperience(String("action_collect_resources"));
}

void Factory::PlayWorkSound(const Handle& step)
{
    const auto* task = ObjectAs<Task>(step);
    if (task == nullptr) {
        return;
    }
    // Tells a sped-up step by its length: a row time of 12 against a duration of 8 picks the
    // second sound, while 12 against 12 picks the first.
    const bool shortened = actionInfo->TimeCollectCost > task->duration;
    ResourceRef<SoundSample>& sound = shortened ? secondSound : firstSound;
    ResourceRef<SoundInstance>& playing = shortened ? secondSoundInstance : firstSoundInstance;
    // Without a sample the slot is emptied, so no earlier instance stays in it.
    playing = sound ? sound->PlayAt({x, y}, false) : ResourceRef<SoundInstance>();
}

ResourceRef<SoundSample> Factory::SlotSound(const char* name)
{
    return ResourceRef<SoundSample>(Resources::GetSound(String(name)));
}

void Factory::StopSound(ResourceRef<SoundInstance>& playing)
{
    if (playing) {
        sndStop(playing->sound);
        // Releasing the instance makes a second call do nothing.
        playing.Release();
    }
}

void Factory::DrawFire(Renderer* renderer)
{
    BuildingObject::DrawFire(renderer);
    // Drawn after the base's fire, so the animation lies over it.
    DrawAnimation(renderer);
}

void Factory::DrawAnimation(Renderer*) {}

FloatPoint Factory::OffsetPoint(const IntPoint& anchor, const IntPoint& offset)
{
    return {static_cast<float>(anchor.x + offset.x), static_cast<float>(anchor.y + offset.y)};
}

FloatPoint Factory::ClipPoint(const IntPoint& anchor, Metadata::Clip& clip)
{
    return OffsetPoint(anchor, clip.GetAnimation()->record->Offset);
}

void Factory::Advance(Animation& look, float dt)
{
    look.elapsed += dt;
    // Saved before UpdateFrame, so that callers can tell whether the frame has changed.
    look.previousFrame = look.frame;
    look.UpdateFrame();
}

bool Factory::OnLastFrame(const Animation& look)
{
    // Frames count from 0, so the last of 10 is frame 9. A look without a sprite is never on its
    // last frame.
    return look.sprite && look.frame == look.sprite->FrameCount() - 1;
}

} // namespace Game
