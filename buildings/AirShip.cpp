/*
 * Carries a ship through its three build jobs with two values, the count of finished stages and
 * the progress of the one under way. DoAction orders a job from the current cost row, and the
 * callbacks of its working step move these values: progress rises while the work runs, and the
 * finish counts the stage, advances the goal and loads the next row. Draw turns the same values
 * into the opacity of the parts. The fences stay at the placement, while the hull, sail and
 * balloons follow the bounds that UpdateBounds shifts by the voyage offset.
 */
#include "buildings/AirShip.h"

#include "buildings/BuildingEvents.h"
#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "metadata/Metadata.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

constexpr const char* kAirShipDustEffect = "data\\particles\\build_dust.pyro";
constexpr const char* kAirShipDust[] = {
    "Objects\\AirShip\\Build_dust_0",
    "Objects\\AirShip\\Build_dust_1",
};
constexpr const char* kAirShipTextKeys[] = {
    "air ship 0 info",
    "air ship 1 info",
    "air ship 2 info",
};

} // namespace

AirShip::AirShip()
{
    stageCosts.SetGrowBy(16);
    buildDust.SetGrowBy(16);
    Init();
}

AirShip::~AirShip() = default;

void AirShip::Init()
{
    ObjectsInfo& rows = gGame->objectsInfo;
    // The rows and the text keys must keep the same order, since stage indexes both lists.
    for (ObjectInfo* row : {&rows.AirShip0, &rows.AirShip1, &rows.AirShip2}) {
        stageCosts.Add(row);
    }
    for (const char* key : kAirShipTextKeys) {
        stageTextKeys.Add(String(key));
    }
    stage = 0;
    stageProgress = 0.0f;
    ApplyStageRow();
    backFence = NewAnimation("data\\images\\air_ship\\back_fence");
    frontFence = NewAnimation("data\\images\\air_ship\\front_fence");
    hull = NewAnimation("data\\images\\air_ship\\ship");
    balloons = NewAnimation("data\\images\\air_ship\\baloons");
    sail = NewAnimation("data\\images\\air_ship\\sail");
    stageImages.Add(hull);
    sail->playMode = Animation::PingPong;
    for (const char* name : kAirShipDust) {
        buildDust.Add(NewParticlesObject(String(kAirShipDustEffect),
                                         GameObjectEditor::GetOrCreate(String(name)), true));
    }
    goalLink = LevelGoal(kBuildGoal);
    goalBound = true;
    SetPathPrefix(String("air_ship_path_"));
    // It flies: no wake on the water.
    wave.Release();
    airShipSettings = New<Metadata::AirShipSettings>(
        &MetadataNative::Metadata::Instance()->Objects.OtherSettings.AirShipSettings);
}

// Needs stage between 0 and 2: each list has three entries, so OnStageDone does not call it after
// the last stage.
void AirShip::ApplyStageRow()
{
    actionInfo = stageCosts.At(stage);
    textKey = stageTextKeys.At(stage);
}

void AirShip::Update(float dt)
{
    Ship::Update(dt);
    sail->previousFrame = sail->frame;
    sail->elapsed += dt;
    sail->UpdateFrame();
    for (const Handle& dust : buildDust) {
        ParticlesObject& effect = *ObjectAs<ParticlesObject>(dust);
        effect.anchor = {x + w / 2.0f, y + h / 2.0f};
        effect.SyncAttachedDepth(Handle(ownIndex), 1.0f);
    }
    layer = kLayer;
}

void AirShip::UpdateBounds()
{
    FitToSprite(PlacedPoint(*this), hull.Get());
    x += offsetX;
    y += offsetY;
}

// The hull's vertical frame offset is taken from both coordinates, so the
// settings' offset is tuned with it.
FloatPoint AirShip::PartsPoint() const
{
    const FloatRect frame = hull->sprite ? hull->sprite->bounds : FloatRect{};
    const ::FloatPoint& offset = airShipSettings->record->ShipOffset;
    return {x + offset.x - frame.y, y + offset.y - frame.y};
}

void AirShip::Draw(Renderer* renderer)
{
    if (renderer->GetBlendState() != nullptr && stage >= 1) {
        return;
    }
    const FloatPoint placed = PlacedPoint(*this);
    const FloatPoint parts = PartsPoint();
    // shownFrom is the number of finished stages at which a part is solid; before that it takes
    // the running stage's progress. The hull at stage 0 and progress 0.4 gets alpha 0.4, and from
    // stage 1 on it gets 1.
    const auto opacity = [this](int32_t shownFrom) {
        return Color::White.WithAlpha(stage >= shownFrom ? 1.0f : stageProgress);
    };
    backFence->Draw(renderer, placed, Color::White);
    hull->Draw(renderer, parts, opacity(1));
    frontFence->Draw(renderer, placed, Color::White);
    // Without the stage checks the balloons and the sail would fade in together with the hull, as
    // stageProgress serves every stage.
    if (stage >= 2) {
        balloons->Draw(renderer, parts, opacity(3));
    }
    if (stage >= 1) {
        sail->Draw(renderer, parts, opacity(2));
    }
}

void AirShip::DoAction()
{
    WorkStep work;
    work.action = String(stage < 2 ? "build" : "action");
    work.duration = actionInfo->TimeCost;
    work.onStart = Delegate(ownIndex, &AirShip::OnStageStart);
    work.onProgress = Delegate(ownIndex, &AirShip::OnStageProgress);
    work.onFinish = Delegate(ownIndex, &AirShip::OnStageDone);
    FixWorkPoints(*OrderStandardJob(*this, *actionInfo, work));
}

void AirShip::FixWorkPoints(GlobalTask& job) const
{
    const int32_t count = typeDescriptor != nullptr ? typeDescriptor->EnterPoints.Count() : 0;
    for (int32_t i = 0; i < job.approachPlans.Count(); ++i) {
        auto& approach = *ObjectAs<Task>(job.approachPlans.At(i));
        approach.action = String("move");
        // Stage 2 sends worker 1 to point 1 + 4 * 2 = 9. A kind with 8 points has no such point,
        // so the worker gets -1; a ship without a type descriptor counts 0 points, and every
        // worker gets -1.
        approach.workPoint = i + kWorkPointsPerStage * stage;
        if (approach.workPoint >= count) {
            LogPrintf("Air ship: its kind has %d work points, none for worker %d of stage %d; "
                      "he takes the nearest",
                      count, i, stage);
            approach.workPoint = -1;
        }
    }
}

void AirShip::OnStageStart(Handle)
{
    for (const Handle& dust : buildDust) {
        ObjectAs<ParticlesObject>(dust)->Start(0.0f);
    }
}

void AirShip::OnStageProgress(Handle step)
{
    stageProgress = workProgress = StepFraction(step);
}

void AirShip::OnStageDone(Handle)
{
    // Counting the stage and clearing the progress together keeps the new part solid, through the
    // stage test in Draw, while the next one starts transparent.
    ++stage;
    workProgress = -1.0f;
    stageProgress = 0.0f;
    // The finished stage's goal must advance before goalLink is replaced. The stage is already
    // raised by then, so finishing the first one links goal 122 + 1 = 123.
    AdvanceGoal(goalLink, Handle(ownIndex));
    if (stage < kStages) {
        goalLink = LevelGoal(kBuildGoal + stage);
    } else {
        selectable = acceptsTouch = false;
    }
    for (const Handle& dust : buildDust) {
        ObjectAs<ParticlesObject>(dust)->Stop();
    }
    if (stage < kStages) {
        ApplyStageRow();
    }
}

} // namespace Game
