/*
 * Turns a recorded play of a level into jobs and dialog answers, and builds the same kind of jobs
 * from names alone. PlanReplay enters the level and advances it step by step; before an input is
 * performed, ReplayReader looks at what it will meet and either starts a job, extends the last
 * one, records a dialog answer or drops it. The observer and the dialog watch are brought up to
 * date after a step, so the next inputs are read against the state the player saw. Times are those
 * of the steps, not the raw times of the actions.
 */
#include "tools/levelplay/ExploreJobs.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "gui/Dialog.h"
#include "hud/ShopDialog.h"
#include "npcs/Treasure.h"
#include "tools/levelplay/ExploreView.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/ScriptInput.h"
#include "tools/levelplay/TraceObserver.h"

#include <algorithm>
#include <map>
#include <ostream>

namespace levelplay {

namespace {

// Reads each input of the replay, just before it is given, into the job it
// belongs to or the dialog it answers.
class ReplayReader {
public:
    explicit ReplayReader(ReplayPlan& plan) : m_plan(plan) {}

    void Read(const TraceAction& action, Game::Level& level, const TraceObserver& observer,
              const DialogWatch& dialogs, uint32_t timeMs);

private:
    void StartJob(JobStep step, const std::string& target, uint32_t timeMs);
    void Append(JobStep step, uint32_t timeMs);
    void ReadPress(const TraceAction& action, Game::Level& level, const TraceObserver& observer,
                   const DialogWatch& dialogs, uint32_t timeMs);

    ReplayPlan& m_plan;
    // Step time at which the last job started; Append measures its delays from here.
    uint32_t m_jobStart = 0;
    // The demolition button waits for the building it is for.
    bool m_demolishing = false;
};

void ReplayReader::StartJob(JobStep step, const std::string& target, uint32_t timeMs)
{
    m_plan.jobs.push_back(Job{{step}, target, true, timeMs});
    m_jobStart = timeMs;
}

// Needs a job already in the plan, so callers check that jobs is not empty. Time only moves
// forward, so the subtraction cannot wrap: a job started at 5000 with a second input at 5200 gets
// a step with delay 200.
void ReplayReader::Append(JobStep step, uint32_t timeMs)
{
    step.delayMs = timeMs - m_jobStart;
    m_plan.jobs.back().steps.push_back(step);
}

void ReplayReader::Read(const TraceAction& action, Game::Level& level,
                        const TraceObserver& observer, const DialogWatch& dialogs, uint32_t timeMs)
{
    switch (action.kind) {
    case ActionKind::Click:
        if (m_demolishing && !m_plan.jobs.empty()) {
            Append({JobStepKind::ClickObject, 0, action.argument}, timeMs);
            // The job began as a bare button press with no target; the building becomes its target
            // only now.
            m_plan.jobs.back().target = action.argument;
            m_demolishing = false;
            break;
        }
        StartJob({JobStepKind::ClickObject, 0, action.argument}, action.argument, timeMs);
        break;
    case ActionKind::Press:
        ReadPress(action, level, observer, dialogs, timeMs);
        break;
    case ActionKind::Key:
        StartJob({JobStepKind::Key, 0, action.argument}, {}, timeMs);
        break;
    default:
        // Hovering, leaving, typing and shots give no order.
        break;
    }
}

void ReplayReader::ReadPress(const TraceAction& action, Game::Level& level,
                             const TraceObserver& observer, const DialogWatch& dialogs,
                             uint32_t timeMs)
{
    if (action.PressesControl()) {
        StartJob({JobStepKind::PressControl, 0, action.argument}, {}, timeMs);
        // Set afresh by each control press, so pressing another control drops a pending
        // demolition.
        m_demolishing = action.argument == "pickaxe";
        return;
    }
    const JobStep press{JobStepKind::PressPoint, 0, {}, action.x, action.y};
    // The shop opens on the page it last showed: its items are named, and
    // the tab is pressed as the item is given.
    if (Game::ShopDialog* shop = ShownShop(level); shop != nullptr && !m_plan.jobs.empty()) {
        // The shop is checked before dialogs and objects, so a press while it is shown belongs to
        // the purchase and never starts a job.
        const std::string item = ShopItemAt(*shop, {action.x, action.y});
        if (!item.empty()) {
            Append({JobStepKind::ShopItem, 0, item}, timeMs);
        } else if (!OnShopTab(*shop, {action.x, action.y})) {
            // A press on a tab is left out, since giving the item presses its tab; other points
            // are kept as they are.
            Append(press, timeMs);
        }
        return;
    }
    if (const DialogWatch::Shown* dialog = dialogs.Waiting(level)) {
        // The delay counts from the dialog's opening, not from a job: opened at 12000 and pressed
        // at 13500 gives 1500.
        m_plan.answers.push_back(DialogAnswer{dialog->name, dialog->opening,
                                              timeMs - dialog->openedMs, action.x, action.y});
        return;
    }
    Game::GameObject* target = Game::ObjectOf(
        level.FindPointerTarget({static_cast<float>(action.x), static_cast<float>(action.y)}));
    // Tokens are gathered as they come to rest, whatever the order.
    if (dynamic_cast<Game::Treasure*>(target) != nullptr) {
        return;
    }
    const std::string name = target != nullptr ? observer.NameOf(*target) : std::string();
    // An object is kept by name so that the click does not depend on its place on the screen; with
    // no named object the raw point is all there is.
    const JobStep step = name.empty() ? press : JobStep{JobStepKind::ClickObject, 0, name};
    if (m_demolishing && !m_plan.jobs.empty()) {
        Append(step, timeMs);
        m_plan.jobs.back().target = name;
        m_demolishing = false;
        return;
    }
    StartJob(step, name, timeMs);
}

} // namespace

namespace {

// The shop opens with a spring: its items are pressed once it stands.
constexpr uint32_t kShopOpenMs = 900;
// The demolition button, then the building.
constexpr uint32_t kPickaxeToClickMs = 200;

} // namespace

Job ClickJob(const std::string& name)
{
    return Job{{JobStep{JobStepKind::ClickObject, 0, name}}, name, false};
}

Job PullDownJob(const std::string& building)
{
    return Job{{JobStep{JobStepKind::PressControl, 0, "pickaxe"},
                JobStep{JobStepKind::ClickObject, kPickaxeToClickMs, building}},
               building,
               false};
}

Job BuyJob(const std::string& place, const std::string& item)
{
    // The place, not the item, is the target.
    return Job{{JobStep{JobStepKind::ClickObject, 0, place},
                JobStep{JobStepKind::ShopItem, kShopOpenMs, item}},
               place,
               false};
}

std::string ShopItemOf(const Job& job)
{
    for (const JobStep& step : job.steps) {
        if (step.kind == JobStepKind::ShopItem) {
            return step.name;
        }
    }
    return {};
}

std::string Job::Label() const
{
    std::string label;
    for (const JobStep& step : steps) {
        // The separator goes before all steps but the first, as in "press pickaxe, click X".
        label += label.empty() ? "" : ", ";
        switch (step.kind) {
        case JobStepKind::ClickObject:
            label += "click " + step.name;
            break;
        case JobStepKind::PressControl:
            label += "press " + step.name;
            break;
        case JobStepKind::PressPoint:
            label += "press " + std::to_string(step.x) + "," + std::to_string(step.y);
            break;
        case JobStepKind::Key:
            label += "key " + step.name;
            break;
        case JobStepKind::ShopItem:
            label += "shop item " + step.name;
            break;
        }
    }
    return label;
}

ReplayPlan PlanReplay(const TraceRequest& request)
{
    ReplayPlan plan;
    Game::Level& start = EnterLevel(request);
    TraceObserver observer;
    observer.Start(start);
    DialogWatch dialogs;
    ReplayReader reader(plan);
    std::vector<TraceAction> actions = request.actions;
    // Stable, so that inputs with the same time keep their recorded order.
    std::stable_sort(
        actions.begin(), actions.end(),
        [](const TraceAction& a, const TraceAction& b) { return a.timeMs < b.timeMs; });
    // A stream without a buffer discards the trace text; only the observer's state is wanted here.
    std::ostream ignored(nullptr);
    size_t next = 0;
    for (uint32_t time = kStepMs; time <= request.durationMs; time += kStepMs) {
        Game::Level& level = CurrentLevel();
        for (; next < actions.size() && actions[next].timeMs <= time; ++next) {
            // Read must come before Perform: the input may close the dialog or change the object
            // it meets.
            reader.Read(actions[next], level, observer, dialogs, time);
            Perform(actions[next], observer, level, ignored);
        }
        Step(false);
        // The step may have left the level, and CurrentLevel is used right below.
        if (gGame->currentLevel.IsNull()) {
            break;
        }
        observer.AfterStep(CurrentLevel(), time, ignored);
        dialogs.AfterStep(CurrentLevel(), time);
        if (CurrentLevel().completed) {
            // Set only here, so a replay that runs out or leaves the level keeps 0.
            plan.winMs = time;
            break;
        }
    }
    return plan;
}

} // namespace levelplay
