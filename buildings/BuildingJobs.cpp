// The building's build, repair and demolition jobs, their cancel and the
// click rules.
#include "buildings/BuildPlace.h"
#include "buildings/BuildingEvents.h"
#include "buildings/BuildingObject.h"
#include "buildings/DruidHut.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/ParticlesObject.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "gui/GUI.h"
#include "gui/InfoIcon.h"
#include "gui/PopUpWindow.h"
#include "hud/DemolitionButtonArrowTip.h"
#include "objects/ActiveObject.h"
#include "objects/ObjectSelection.h"
#include "objects/OrientedAnimation.h"
#include "units/navigation/LevelMap.h"
#include "units/people/Druid.h"
#include "units/people/Human.h"
#include "units/people/Worker.h"
#include "units/tasks/GlobalTaskManager.h"
#include "units/tasks/Task.h"
#include "units/tasks/WorkOrder.h"

namespace Game {

namespace {

constexpr float kUpgradeEffectLift = 20.0f;
// The frame of the build look in which the hammer lands.
constexpr int32_t kHammerBlowFrame = 3;

// The place's bytes that a building standing on it sets.
void FreePlace(BuildPlace& place)
{
    // Takes back the flags that BuildPlace::Place set. Without this the plot would stay closed to
    // clicks after its building is gone.
    place.empty = true;
    place.placedBroken = false;
    place.hoverHighlight = place.selectable = true;
}

} // namespace

// Building and repairing are the same step, with the same time and progress, and differ only in
// the handler that ends them.
void BuildingObject::OrderBuildStep(void (BuildingObject::*onFinish)(Handle))
{
    WorkStep step;
    step.action = String("build");
    step.duration = actionInfo->TimeCost;
    step.onProgress = Delegate(ownIndex, &BuildingObject::OnBuildProgress);
    step.onFinish = Delegate(ownIndex, onFinish);
    OrderStandardJob(*this, *actionInfo, step);
}

void BuildingObject::StartBuildJob()
{
    OrderBuildStep(&BuildingObject::OnBuildDone);
}

void BuildingObject::StartRepairJob()
{
    OrderBuildStep(&BuildingObject::OnRepairDone);
}

void BuildingObject::StartDemolitionJob()
{
    // Needs a current level, which is used without a test.
    const Level& level = *Level::Current();
    if (auto* gui = ObjectAs<GUI>(level.hud)) {
        gui->demolitionUsed = true;
        // The mode ends with the choice of one building, so the next click is not taken as another
        // demolition.
        gui->EndDemolitionMode();
    }
    // Set when the job is ordered and again in OnDemolitionStart, so the building already counts
    // as being demolished while the job waits.
    demolishing = true;
    busyIcon = NewAnimation(kBusyIconPath);
    WorkStep step;
    step.action = String("demolish");
    step.duration = actionInfo->DemolitionTimeCost;
    step.onStart = Delegate(ownIndex, &BuildingObject::OnDemolitionStart);
    step.onProgress = Delegate(ownIndex, &BuildingObject::OnDemolitionProgress);
    step.onFinish = Delegate(ownIndex, &BuildingObject::OnDemolitionDone);
    // The step is charged by the row's demolition cost instead of its build cost, and its goods go
    // to the main building.
    step.costKind = kDemolitionCost;
    step.carryTo = level.mainBuilding;
    OrderStandardJob(*this, *actionInfo, step);
}

void BuildingObject::OnBuildProgress(Handle step)
{
    // buildProgress is also how much of the building is drawn, and CancelAction reads a 0 in it as
    // not yet begun.
    workProgress = buildProgress = StepFraction(step);
}

void BuildingObject::OnBuildDone(Handle)
{
    workProgress = -1.0f;
    OnBuildFinished();
}

void BuildingObject::OnRepairDone(Handle)
{
    workProgress = -1.0f;
    broken = false;
    // placedBroken is a copy made when the building was placed and does not follow the building's
    // flag, so it has to be cleared here as well.
    if (auto* place = ObjectAs<BuildPlace>(buildPlace)) {
        place->empty = false;
        place->placedBroken = false;
    }
    OnBuildFinished();
    PlayEffectSound("work_finish", {x, y});
}

void BuildingObject::OnDemolitionStart(Handle)
{
    demolishable = selectable = hoverHighlight = false;
    demolishing = true;
}

void BuildingObject::OnDemolitionProgress(Handle step)
{
    workProgress = StepFraction(step);
    // The building shrinks as the work advances: with a quarter done, 0.75 of it is left.
    buildProgress = 1.0f - workProgress;
}

void BuildingObject::OnDemolitionDone(Handle step)
{
    workProgress = -1.0f;
    // The player gets the demolition share of the row plus what the building still had stored: 5
    // wood for the demolition and 3 stored make 8.
    ObjectInfo gains;
    gains.WoodProfit = actionInfo->DemolitionWoodProfit + storedInfo.WoodProfit;
    gains.StoneProfit = actionInfo->DemolitionStoneProfit + storedInfo.StoneProfit;
    gains.SilverProfit = actionInfo->DemolitionSilverProfit + storedInfo.SilverProfit;
    gains.FoodProfit = actionInfo->DemolitionFoodProfit + storedInfo.FoodProfit;
    const auto* task = ObjectAs<Task>(step);
    // The gains are booked through the worker, so a step whose unit is not one brings nothing.
    if (auto* worker = task != nullptr ? ObjectAs<Worker>(task->unit) : nullptr) {
        worker->ShowResourceGain(gains, Handle(), true);
    }
    if (auto* place = ObjectAs<BuildPlace>(buildPlace)) {
        FreePlace(*place);
    }
    // The object is only marked here, so the rest of the handler can still use it. The mark comes
    // before the goals are recounted in OnDemolishFinished.
    flaggedForRemoval = true;
    demolishing = false;
    PlayEffectSound("worker_demolition_finish", {x, y});
    OnDemolishFinished();
    burnt = false;
}

void BuildingObject::OnBuildFinished()
{
    CelebrateUpgrade();
    if (Level* level = Level::Current()) {
        level->RecountGoals();
    }
}

void BuildingObject::CelebrateUpgrade()
{
    FloatPoint at = PlacementPoint(placementEditor);
    const float spotX = typeDescriptor != nullptr ? typeDescriptor->HotSpotX : 0.0f;
    // HotSpotX is a share of the width: a placement at x 100 with a width of 80 and a hot spot of
    // 0.5 puts the effect at 140. Without a type descriptor it sits at the placement's own x.
    upgradeEffect->anchor = {at.x + spotX * w, at.y - kUpgradeEffectLift};
    // Stopped first, so that an effect still running from an earlier job starts afresh.
    upgradeEffect->Stop();
    upgradeEffect->Start(0.0f);
    if (upgradeSound) {
        upgradeSound->PlayAt({x, y}, false);
    }
}

void BuildingObject::StartUpgradeDust(ParticlesObject& dust)
{
    dust.SyncAttachedDepth(Handle(ownIndex), 1.0f);
    // The dust is centred on the plot when there is one, else on the building itself.
    const GameObject* place = ObjectOf(buildPlace);
    const GameObject& centre = place != nullptr ? *place : *this;
    dust.anchor = {centre.x + centre.w * 0.5f, centre.y + centre.h * 0.5f};
    dust.Start(0.0f);
}

// False whenever a link is missing: the step must be a task, its unit an active object, and that
// unit must have an animation set.
bool BuildingObject::IsHammerBlow(const Handle& step)
{
    const auto* task = ObjectAs<Task>(step);
    const auto* unit = task != nullptr ? ObjectAs<ActiveObject>(task->unit) : nullptr;
    return unit != nullptr && unit->animationSet && unit->animationSet->IsAtFrame(kHammerBlowFrame);
}

void BuildingObject::OnDemolishFinished()
{
    if (Level* level = Level::Current()) {
        level->RecountGoals();
    }
}

void BuildingObject::CancelAction()
{
    const Level* level = Level::Current();
    auto* manager = level != nullptr ? ObjectAs<GlobalTaskManager>(level->workerTasks) : nullptr;
    // Everything below depends on a task having really been cancelled, so a building without a job
    // is left untouched.
    if (manager == nullptr || !manager->CancelTasksOf(Handle(ownIndex))) {
        return;
    }
    acceptTick->Disappear(-1.0f);
    workProgress = -1.0f;
    auto* place = ObjectAs<BuildPlace>(buildPlace);
    // Worker slots are held by the plot as well as by the building, so both are cleared.
    if (place != nullptr) {
        place->ClearWorkerSlots();
    }
    ClearWorkerSlots();
    // Only a new building whose work has not begun is taken away and its plot freed. One stopped
    // at 0.3 stays as it is, and so does a broken one, which stood there before its repair was
    // ordered.
    if (!broken && buildProgress == 0.0f) {
        flaggedForRemoval = true;
        if (place != nullptr) {
            FreePlace(*place);
            place->selectionRing->suppressed = false;
        }
        demolishing = false;
        OnDemolishFinished();
    }
    // Comes last, after the building may have been marked for removal and the plot freed.
    RefreshLevelWalkGrid();
}

void BuildingObject::DoAction()
{
    Level& level = *Level::Current();
    // Demolition mode takes the click before any other rule, so burned and broken buildings can be
    // torn down too.
    if (level.DemolitionMode()) {
        if (auto* hut = dynamic_cast<DruidHut*>(this)) {
            // The druid of a hut the player bought steps out when idle at
            // home: on a level without druid jobs he never leaves, and the
            // build place the hut took would be lost for good.
            auto* druid = ObjectAs<Druid>(hut->druid);
            if (druid != nullptr && !druid->busy && (druid->outside || purchased)) {
                druid->StepOut();
                StartDemolitionJob();
            } else {
                ExplainRefusal();
            }
            RefreshLevelWalkGrid();
        } else {
            StartDemolitionJob();
        }
        return;
    }
    if (IsBurntOut()) {
        RefuseRepair();
    }
    if (!broken) {
        return;
    }
    // A plot that is closed, or still fading back in, refuses the repair before CanRepair is
    // asked. A building without a plot goes straight on to CanRepair.
    if (buildPlace && !BuildPlace::IsAvailable(buildPlace)) {
        ExplainRefusal();
    } else if (CanRepair()) {
        StartRepairJob();
    }
}

void BuildingObject::OnTouchDown(const FloatPoint& point, int32_t id)
{
    const Level* level = Level::Current();
    // Outside demolition mode a click on a burned-out building points the player to the demolition
    // button, as its repair is refused. The shared touch handling still follows.
    if (IsBurntOut() && level != nullptr && !level->DemolitionMode()) {
        auto* gui = ObjectAs<GUI>(level->hud);
        if (auto* tip = gui != nullptr ? ObjectAs<DemolitionButtonArrowTip>(gui->demolitionArrow)
                                       : nullptr) {
            tip->Show(0.0f, {0.0f, 0.0f});
        }
    }
    MapObject::OnTouchDown(point, id);
}

void BuildingObject::ShowCannotRepairPopUp()
{
    // The earlier window is taken off the screen first, or repeated clicks would pile up windows
    // with only the last one still held here.
    DropCannotRepairPopUp();
    ShowMessage(ruinsPopUp, gGame->stringsInfo.GetString(String("ruins cant be repaired")));
}

void BuildingObject::RefuseRepair()
{
    if (wrongClickSound) {
        wrongClickSound->PlayAt({x, y}, false);
    }
    // Must come before the window is opened, because HideCostIcons also closes ruinsPopUp and
    // would shut the new one again.
    HideCostIcons();
    ShowCannotRepairPopUp();
    ruinsPopUp->open = true;
}

void BuildingObject::DropCannotRepairPopUp()
{
    // The window is taken off a screen only if there is one, but the handle is emptied either way.
    if (ruinsPopUp && gGame->currentLevel) {
        GameScreen::Remove(gGame->currentLevel, ruinsPopUp);
    }
    ruinsPopUp = HandleOf<PopUpWindow>();
}

void BuildingObject::HideCostIcons()
{
    MapObject::HideCostIcons();
    // The window is closed but kept, so IsOwnPopUpShown turns false while the handle stays until
    // DropCannotRepairPopUp.
    if (ruinsPopUp) {
        ruinsPopUp->open = false;
    }
}

} // namespace Game
