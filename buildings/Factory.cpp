#include "buildings/Factory.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/GameplayFactors.h"
#include "flow/Level.h"
#include "objects/Animation.h"
#include "units/people/Worker.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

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
    buildingFields = std::move(fields);
    InitBuilding();
}

void Factory::LoadSeasonLooks(const char* folder)
{
    const String path = String("data\\images\\objects\\buildings\\") + String(folder);
    snowLook = NewAnimation(path + String("\\snow"));
    brokenSnowLook = NewAnimation(path + String("\\snow_broken"));
    decorationLook = NewAnimation(path + String("\\decoration"));
}

void Factory::FinishConstruction(const char* infoKey, const char* experience, int32_t goal,
                                 const char* sound)
{
    BuildingObject::OnBuildFinished();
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
    if (ProductionSpeedFactor <= 1.0f) {
        boostEffect->Stop();
    } else if (Standing() && IsIdle() && !Burns()) {
        boostEffect->Start(0.0f);
    }
}

void Factory::DoAction()
{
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

void Factory::StartCollect()
{
    busyIcon = NewAnimation("data\\images\\gui\\icons\\grab_load");
    WorkStep step;
    step.action = String("action");
    step.duration = actionInfo->TimeCollectCost / ProductionSpeedFactor;
    step.workBonus = true;
    step.onStart = Delegate(ownIndex, &Factory::PlayWorkerSound);
    // Also for a step without duration, so that it books and ends idle.
    step.onProgress = Delegate(ownIndex, &Factory::OnCollectProgress);
    step.onFinish = Delegate(ownIndex, &Factory::OnCollectDone);
    step.everyUnitReports = true;
    step.costKind = kCollectCost;
    step.carryTo = Level::Current()->mainBuilding;
    OrderStandardJob(*this, *actionInfo, step);
}

void Factory::PlayWorkerSound(Handle step)
{
    if (Worker* worker = CollectingWorker(ObjectAs<Task>(step))) {
        if (worker->enterSound) {
            worker->enterSound->PlayAt({x, y}, false);
        }
        worker->outside = false;
    }
}

void Factory::OnCollectProgress(Handle step)
{
    workProgress = StepFraction(step);
    const auto* task = ObjectAs<Task>(step);
    if (!almostDone && task != nullptr && task->duration - task->elapsed <= kAlmostDoneLeft) {
        almostDone = true;
    }
}

void Factory::OnCollectDone(Handle step)
{
    workProgress = -1.0f;
    almostDone = false;
    Worker* worker = CollectingWorker(ObjectAs<Task>(step));
    if (worker == nullptr) {
        return;
    }
    if (worker->leaveSound) {
        worker->leaveSound->PlayAt({x, y}, false);
    }
    worker->outside = true;
    worker->ShowResourceGain(*actionInfo, Handle(ownIndex), true);
    ReportExperience(String("action_collect_resources"));
}

void Factory::DrawFire(Renderer* renderer)
{
    BuildingObject::DrawFire(renderer);
    DrawAnimation(renderer);
}

void Factory::DrawAnimation(Renderer*) {}

void Factory::Advance(Animation& look, float dt)
{
    look.elapsed += dt;
    look.previousFrame = look.frame;
    look.UpdateFrame();
}

bool Factory::OnLastFrame(const Animation& look)
{
    return look.sprite && look.frame == look.sprite->FrameCount() - 1;
}

} // namespace Game
