/*
 * Runs a field through its stages: build, then sow, grow and harvest in a circle. buildProgress
 * and ready hold the stage; DoAction picks the job from them, and the callbacks of the worker's
 * step move them on, together with the row and text shown for the next click. Between sowing and
 * harvest no worker is needed: Update grows the wheat, and the field takes clicks again once it is
 * full. Started callbacks turn clicks off, and the finishing ones decide whether they come back.
 */
#include "buildings/FoodField.h"

#include "buildings/BuildingEvents.h"
#include "buildings/Ship.h"
#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "metadata/Metadata.h"
#include "objects/ObjectSelection.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

using FieldRecord = MetadataNative::FoodFieldsSettings;
using FieldRecords = MetadataNative::OtherSettingsFields;

// By variant.
constexpr FieldRecord FieldRecords::*kFieldRecords[] = {
    &FieldRecords::Field_0, &FieldRecords::Field_1, &FieldRecords::Field_2, &FieldRecords::Field_3};

// One stage's job: its row, the first worker's callbacks, and whether the
// workers walk back to the main building afterwards.
struct FieldJob {
    // A pointer to a member, so the table can be constant and the row is looked up in the game's
    // objectsInfo at the time of the click.
    ObjectInfo ObjectsInfo::*row;
    void (FoodField::*started)(Handle);
    void (FoodField::*progress)(Handle);
    void (FoodField::*finished)(Handle);
    bool carries;
};

constexpr FieldJob kFieldBuild = {&ObjectsInfo::FoodFieldPlace, &FoodField::OnBuildStarted,
                                  &FoodField::OnBuildProgress, &FoodField::OnBuilt, false};
constexpr FieldJob kFieldSow = {&ObjectsInfo::FoodFieldNeedWater, &FoodField::OnSowStarted,
                                &FoodField::OnSowProgress, &FoodField::OnSown, false};
constexpr FieldJob kFieldHarvest = {&ObjectsInfo::FoodFieldReady, &FoodField::OnHarvestStarted,
                                    &FoodField::OnHarvestProgress, &FoodField::OnHarvested, true};

} // namespace

FoodField::FoodField(ObjectEditor* type)
{
    Init(type);
}

FoodField::~FoodField() = default;

void FoodField::Init(ObjectEditor* type)
{
    // Set before BlockCells, whose cell sets belong to the type.
    typeDescriptor = type;
    TakeStage(gGame->objectsInfo.FoodFieldPlace, "food field place");
    BlockCells(0);
    const int32_t variant = type != nullptr ? type->Variant : -1;
    if (variant >= 0 && variant < static_cast<int32_t>(std::size(kFieldRecords))) {
        FieldRecords& records = MetadataNative::Metadata::Instance()->Objects.OtherSettings;
        settings = New<Metadata::FoodFieldsSettings>(&(records.*kFieldRecords[variant]));
    } else {
        LogPrintf("Food field: variant %d has no settings; its place shows no rubbish", variant);
    }
    emptyImage = NewAnimation("data\\images\\Objects\\Buildings\\FoodField\\empty");
    builtImage = NewAnimation("data\\images\\Objects\\Buildings\\FoodField\\builded");
    wheatImage = NewAnimation("data\\images\\Objects\\Buildings\\FoodField\\wheat");
    tableImage = NewAnimation("data\\images\\Objects\\Buildings\\FoodField\\table");
    buildProgress = 0.0f;
    ready = false;
    wheatShare = 0.0f;
    goalLink = LevelGoal(kBuildGoal);
    goalBound = true;
    dust = HandleOf<ParticlesObject>(NewParticlesObject(
        String("data\\particles\\build_dust.pyro"),
        GameObjectEditor::GetOrCreate(String("Objects\\FoodField\\dust")), true));
    SetClickable(true);
    selectionRing->big = true;
    layer = -2;
}

// The row and text shown for the field; they must change along with buildProgress and ready, from
// which DoAction picks the job's row on its own.
void FoodField::TakeStage(ObjectInfo& row, const char* key)
{
    actionInfo = &row;
    textKey = String(key);
}

void FoodField::BlockCells(int32_t cellSet)
{
    outlineIndex = cellSet;
    RefreshLevelWalkGrid();
}

void FoodField::SetClickable(bool on)
{
    acceptsTouch = hoverHighlight = selectable = on;
}

void FoodField::DoAction()
{
    // Not built comes first, as ready means nothing until then. A sown field is ready even while
    // the wheat is still low; it is the clicks turned off in OnSown that hold the harvest back
    // until Grow is done.
    const FieldJob& job = !IsBuilt() ? kFieldBuild : (ready ? kFieldHarvest : kFieldSow);
    const ObjectInfo& row = gGame->objectsInfo.*job.row;
    WorkStep step;
    step.action = String("action");
    step.duration = row.TimeCost;
    step.onStart = Delegate(ownIndex, job.started);
    step.onProgress = Delegate(ownIndex, job.progress);
    step.onFinish = Delegate(ownIndex, job.finished);
    if (job.carries) {
        // Only the harvest sends its workers on to the main building.
        step.carryTo = Level::Current()->mainBuilding;
        step.idleBeforeCarry = true;
    }
    OrderStandardJob(*this, row, step);
}

void FoodField::Update(float dt)
{
    // Set each frame, so the dust stays at the middle of the field's current rectangle.
    dust->anchor = {x + w / 2.0f, y + h / 2.0f};
    Grow(dt);
    MapObject::Update(dt);
}

void FoodField::Grow(float dt)
{
    // Stops at full wheat, so the switch below happens once per crop. It also stops when a harvest
    // clears ready; otherwise the wheat would rise while OnHarvestProgress lowers it.
    if (!IsBuilt() || !ready || wheatShare >= 1.0f) {
        return;
    }
    growthTimer -= dt;
    // With a timer of 60 the falling rate and the clamp hold the wheat at 0 for 56 s, then it
    // rises 0.25 a second for 4 s. The class sets the timer only in OnBuilt, so a later crop
    // starts with it already near 0 and is full in about 4 s.
    const float rate = growthTimer <= kWheatTime ? kWheatRate : -kWheatRate;
    wheatShare = std::clamp(wheatShare + rate * dt, 0.0f, 1.0f);
    // The exact comparison works because the clamp returns the limit itself.
    if (wheatShare == 1.0f) {
        SetClickable(true);
        SetHighlighted(0);
        // OnSown released the link, so the goal is bound again here for the sowing after this
        // harvest.
        goalLink = LevelGoal(kSowGoal);
    }
}

void FoodField::UpdateBounds()
{
    FitToSprite(PlacedPoint(*this), emptyImage.Get());
}

void FoodField::Draw(Renderer* renderer)
{
    // Under a blend state each layer has half its strength: a half-built field is drawn at 0.5 *
    // 0.5 = 0.25.
    const float base = renderer->GetBlendState() != nullptr ? 0.5f : 1.0f;
    const FloatPoint at = PlacedPoint(*this);
    const Color plain = Color::White.WithAlpha(base);
    emptyImage->Draw(renderer, at, plain);
    if (!IsBuilt()) {
        // Without settings there is no rubbish, but the sign still shows.
        const int32_t rubbish = settings ? settings->TrashCount() : 0;
        for (int32_t i = 0; i < rubbish; ++i) {
            settings->GetTrash(i)->Draw(renderer, at, plain);
        }
        tableImage->Draw(renderer, at, plain);
    }
    builtImage->Draw(renderer, at,
                     Color::White.WithAlpha(std::clamp(buildProgress, 0.0f, 1.0f) * base));
    wheatImage->Draw(renderer, at,
                     Color::White.WithAlpha(std::clamp(wheatShare, 0.0f, 1.0f) * base));
}

void FoodField::OnBuildStarted(Handle)
{
    SetClickable(false);
    dust->Start(0.0f);
}

void FoodField::OnBuildProgress(Handle step)
{
    // If the share reaches 1 here, IsBuilt is true before OnBuilt has run; nothing grows yet,
    // since ready is still false.
    buildProgress = workProgress = StepFraction(step);
}

void FoodField::OnBuilt(Handle)
{
    dust->Stop();
    workProgress = -1.0f;
    // A build without a duration reports no share: it is done all the same.
    buildProgress = 1.0f;
    TakeStage(gGame->objectsInfo.FoodFieldNeedWater, "food field need water");
    BlockCells(1);
    // The build goal is advanced before the link is replaced; the other way round, the step would
    // count for sowing.
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink = LevelGoal(kSowGoal);
    ready = false;
    growthTimer = gGame->objectsInfo.FoodFieldNeedWater.TimeUpdate;
    wheatShare = 0.0f;
    SetClickable(true);
}

void FoodField::OnSowStarted(Handle)
{
    SetClickable(false);
}

void FoodField::OnSowProgress(Handle step)
{
    workProgress = StepFraction(step);
}

void FoodField::OnSown(Handle)
{
    workProgress = -1.0f;
    ready = true;
    TakeStage(gGame->objectsInfo.FoodFieldReady, "food field ready");
    // Clicks stay off after the sowing, until Grow finds the wheat full.
    SetClickable(false);
    AdvanceGoal(goalLink, Handle(ownIndex));
    goalLink.Release();
}

void FoodField::OnHarvestStarted(Handle)
{
    SetClickable(false);
    // Cleared at the start of the job, not its end, so that Grow leaves the wheat to the harvest.
    ready = false;
}

void FoodField::OnHarvestProgress(Handle step)
{
    workProgress = StepFraction(step);
    // The wheat sinks as the work goes on: a quarter done leaves 0.75.
    wheatShare = 1.0f - workProgress;
}

void FoodField::OnHarvested(Handle step)
{
    workProgress = -1.0f;
    SetClickable(true);
    ready = false;
    // Set outright, so no wheat is left even if no progress was reported.
    wheatShare = 0.0f;
    // The gain comes from the ready row, while the stage taken below already shows the row of the
    // next sowing.
    BookGainAtSource(step, gGame->objectsInfo.FoodFieldReady, Handle(ownIndex));
    ReportExperience(String("action_gather_food"));
    TakeStage(gGame->objectsInfo.FoodFieldNeedWater, "food field need water");
    BlockCells(0);
}

} // namespace Game
