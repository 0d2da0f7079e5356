// What a click on a map object does: start its action, cancel a queued job,
// or explain why nothing happens.
#include "flow/Level.h"
#include "gui/GUI.h"
#include "gui/InfoIcon.h"
#include "gui/PopUpWindow.h"
#include "objects/CostGroups.h"
#include "objects/MapObject.h"
#include "units/navigation/PathObject.h"
#include "units/people/Human.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/GlobalTaskManager.h"
#include "units/tasks/Task.h"

namespace Game {

namespace {

// Values of the id argument of OnTouchDown: 0 starts an action or explains its refusal, -1 cancels
// a queued job.
constexpr int32_t kLeftButton = 0;
constexpr int32_t kRightButton = -1;
// A refused click does not hold the hover glow.
constexpr float kRefusedHoverAge = 10.0f;

// Sets only the fifth flag, since the first four stand for the resources that GiveResourceFeedback
// reports. Without a GUI as the level's hud nothing blinks.
void BlinkPeople(const Level& level)
{
    if (auto* gui = ObjectAs<GUI>(level.hud)) {
        gui->BlinkResourceIcons(false, false, false, false, true);
    }
}

} // namespace

// The value of workProgress decides what a click may do. Below 0 there is no job, so the left
// button can start one; at exactly 0 a job exists but has not advanced, so the right button can
// still take it back. At 0.3, for example, neither branch runs.
void MapObject::OnTouchDown(const FloatPoint&, int32_t id)
{
    if (flaggedForRemoval) {
        return;
    }
    if (workProgress < 0.0f && id == kLeftButton) {
        // The flags of the last update may be stale: the stock or the row may
        // have changed since (a payment later in that frame, a talk's end).
        if (Level* level = Level::Current(); level != nullptr && actionInfo != nullptr) {
            UpdateReadiness(*level, level->DemolitionMode());
        }
        // One failed condition is enough to refuse. The early return also keeps the click sound
        // for accepted clicks; MarkRefused plays the sound for wrong ones.
        if (!reachable || !affordable || !hasFreeUnits || !enabled) {
            ExplainRefusal();
            return;
        }
        if (burning) {
            DoBurningAction();
        } else {
            DoAction();
        }
        if (clickSound) {
            clickSound->PlayAt({512.0f, 0.0f}, false);
        }
    } else if (workProgress == 0.0f && id == kRightButton) {
        CancelAction();
    }
}

// Asks the task manager that matches the kind of unit this object uses, then puts the object back
// into its idle state.
void MapObject::CancelAction()
{
    const Level* level = Level::Current();
    auto* manager = level != nullptr ? ObjectAs<GlobalTaskManager>(usesDruids ? level->druidTasks
                                                                              : level->workerTasks)
                                     : nullptr;
    // The order matters: queued tasks are cancelled first, and only if there were none is the
    // late-cancel job withdrawn. If neither succeeds, the object's state must stay as it is,
    // because its job goes on.
    if (manager == nullptr ||
        !(manager->CancelTasksOf(Handle(ownIndex)) || WithdrawLateCancelJob(*manager))) {
        return;
    }
    lateCancelJob.Release();
    acceptTick->Disappear(0.0f);
    // Back to "no job", which lets the next left click start the action again.
    workProgress = -1.0f;
    ClearWorkerSlots();
}

// The task manager has let the job's units work: stopped here instead.
bool MapObject::WithdrawLateCancelJob(GlobalTaskManager& manager)
{
    // Progress above 0 means that the work has really begun, and then it can no longer be
    // withdrawn.
    if (!lateCancelJob || workProgress != 0.0f) {
        return false;
    }
    manager.Withdraw(*lateCancelJob);
    return true;
}

void MapObject::OnPlainWorkStarted(Handle)
{
    hoverHighlight = selectable = false;
}

void MapObject::OnPlainWorkProgress(Handle step)
{
    workProgress = StepFraction(step);
}

// A druid who is not outside counts as busy too. An object whose OwnDruid is not a Human gives
// false, so it never fails this test.
bool MapObject::OwnDruidBusy() const
{
    const auto* druid = ObjectAs<Human>(OwnDruid());
    return druid != nullptr && (druid->busy || !druid->outside);
}

void MapObject::ClearWorkerSlots()
{
    for (bool& slot : workerSlots) {
        slot = false;
    }
}

// Builds the pop-up only when the slot is empty, otherwise it reopens the one already there. The
// maker must fill the slot, as those that go through ShowMessage do.
void MapObject::ShowRefusal(HandleOf<PopUpWindow>& slot, void (MapObject::*make)())
{
    if (!slot) {
        (this->*make)();
    }
    slot->open = true;
}

// The -1 tells the maker to build the pop-up rather than refresh it. The slot is tested again
// because a maker may decline, as ShowNoResourcesInfo does without an actionInfo.
void MapObject::ShowRefusal(HandleOf<PopUpWindow>& slot, void (MapObject::*make)(float))
{
    if (!slot) {
        (this->*make)(-1.0f);
    }
    if (slot) {
        slot->open = true;
    }
}

// Goes through the whole level, so the route previews of other objects are affected as well.
void MapObject::FadeOutRoutePreviews()
{
    const Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    for (const Handle& object : level->objects) {
        Handle reference = object;
        if (HandleOf<PathObject> path = Cast<PathObject>(reference)) {
            path->fade = 1.0f;
        }
    }
}

void MapObject::MarkRefused()
{
    refusalCross->Appear(0.0f);
    hoverAge = kRefusedHoverAge;
    if (wrongClickSound) {
        wrongClickSound->PlayAt({x, y}, false);
    }
}

// Picks one explanation, the most basic cause first: the object is not usable, its own druid is
// busy, and only then the causes that depend on the kind of unit.
void MapObject::ExplainRefusal()
{
    HideCostIcons();
    // Values from 0 up count as a running job, except exactly 1, which is a finished one.
    const bool jobRuns = workProgress >= 0.0f && workProgress != 1.0f;
    if (!usable && !jobRuns) {
        ShowRefusal(cantUsePopUp, &MapObject::ShowCantUseThat);
        return;
    }
    if (OwnDruidBusy()) {
        ShowRefusal(noUnitsPopUp, &MapObject::ShowNoUnits);
        return;
    }
    Level* level = Level::Current();
    if (level == nullptr) {
        return;
    }
    if (usesDruids) {
        if (!jobRuns) {
            ExplainDruidRefusal(*level);
        }
        return;
    }
    FadeOutRoutePreviews();
    if (!jobRuns) {
        ExplainWorkerRefusal(*level);
    }
}

// Reports only the first cause that applies. With no idle hut a route or a price would not help,
// so that test comes first.
void MapObject::ExplainDruidRefusal(Level& level)
{
    MarkRefused();
    if (!level.AnyHutIdle()) {
        ShowRefusal(noUnitsPopUp, &MapObject::ShowNoUnits);
        StartVoiceLine(noUnitsVoice, "no_worker");
    } else if (!reachable) {
        UpdateRoutePreview();
        StartVoiceLine(noUnitsVoice, "druid_no_path");
    } else if (!affordable) {
        ShowRefusal(noResourcesPopUp, &MapObject::ShowNoResourcesInfo);
    } else if (!hasFreeUnits) {
        ShowRefusal(noUnitsPopUp, &MapObject::ShowNoUnits);
        BlinkPeople(level);
        StartVoiceLine(noUnitsVoice, "no_worker");
    }
}

// The chain runs from the place to the price to the units, and each branch may assume that the
// earlier causes are ruled out. A missing upgrade is named only when nothing else stands in the
// way.
void MapObject::ExplainWorkerRefusal(Level& level)
{
    acceptTick->Disappear(-1.0f);
    MarkRefused();
    if (!reachable) {
        UpdateRoutePreview();
        StartVoiceLine(noPathVoice, "worker_no_path");
    } else if (BuildPlaceUnavailable()) {
        ShowRefusal(noPathPopUp, &MapObject::ShowNoPath);
    } else if (!enabled) {
        ShowRefusal(noQuestPopUp, &MapObject::ShowNoQuestPassed);
    } else if (!affordable) {
        ExplainMissingResources(level);
    } else if (!hasFreeUnits) {
        ShowRefusal(noUnitsPopUp, &MapObject::ShowNoUnits);
        BlinkPeople(level);
        StartVoiceLine(noUnitsVoice, "no_worker");
    } else if (upgradeInfo == nullptr) {
        ShowRefusal(noUpgradesPopUp, &MapObject::ShowNoUpgrades);
    }
}

void MapObject::ExplainMissingResources(Level& level)
{
    if (level.DemolitionMode()) {
        ShowRefusal(noDemolitionResourcesPopUp, &MapObject::ShowNoDemolitionResourcesInfo);
        if (actionInfo != nullptr) {
            GiveResourceFeedback(level, *actionInfo, kDemolitionCost);
        }
        return;
    }
    ShowRefusal(noResourcesPopUp, &MapObject::ShowNoResourcesInfo);
    int32_t kind = kBuildCost;
    // The row may be null, as ClickCostGroup returns actionInfo unchecked; the pop-up then stands
    // without blinking icons.
    if (const ObjectInfo* row = ClickCostGroup(kind)) {
        GiveResourceFeedback(level, *row, kind);
    }
}

const ObjectInfo* MapObject::ClickCostGroup(int32_t& kind)
{
    kind = kBuildCost;
    return actionInfo;
}

// Resources keep the order food, wood, stone, silver throughout. With a cost of {0, 50, 0, 0} and
// a stock of {10, 30, 5, 0} only wood is flagged as missing, and ShowNoResources receives {-10,
// 20, -5, 0}: surpluses arrive as negative numbers.
void MapObject::GiveResourceFeedback(Level& level, const ObjectInfo& row, int32_t kind)
{
    const std::array<int32_t, 4> cost = CostOf(row, kind).resources;
    const std::array<int32_t, 4> amounts = level.ResourceAmounts();
    std::array<bool, 4> missing{};
    for (size_t r = 0; r < missing.size(); ++r) {
        missing[r] = amounts[r] < cost[r];
    }
    level.HighlightResourceSources(missing[0], missing[1], missing[2], missing[3]);
    if (auto* gui = ObjectAs<GUI>(level.hud)) {
        gui->BlinkResourceIcons(missing[0], missing[1], missing[2], missing[3], false);
    }
    level.ShowNoResources(cost[0] - amounts[0], cost[1] - amounts[1], cost[2] - amounts[2],
                          cost[3] - amounts[3], Handle(ownIndex));
}

} // namespace Game
