/*
 * Turns the steps of jobs into timed inputs on the level and keeps a record of them. Schedule
 * queues steps in m_due, and GiveDue, called as time goes on, gives those whose time has come.
 * Clicks, presses and keys all end in Give, which performs the action and appends it to m_actions,
 * so the record has the order of play. Shop items and dialog answers put further point presses
 * into the same queue, for a later moment. Closing the shop and gathering tokens skip the queue
 * and press at once.
 */
#include "tools/levelplay/ExploreInputs.h"

#include "flow/Level.h"
#include "gui/Button.h"
#include "gui/TabControl.h"
#include "gui/TabItem.h"
#include "hud/ShopDialog.h"
#include "objects/ObjectShopInfo.h"
#include "tools/levelplay/ExploreView.h"
#include "tools/levelplay/TraceObserver.h"

#include <algorithm>
#include <ostream>

namespace levelplay {

namespace {

// The shop's page shows its items a moment after its tab is pressed.
constexpr uint32_t kTabToItemMs = 400;

TraceAction PressAt(ScreenPoint point, uint32_t timeMs)
{
    TraceAction action;
    action.timeMs = timeMs;
    action.kind = ActionKind::Press;
    action.x = point.x;
    action.y = point.y;
    action.argument = std::to_string(point.x) + "," + std::to_string(point.y);
    return action;
}

} // namespace

// Delays count from the start of the job, not from the step before: delays of 0 and 300 at 1000
// fall due at 1000 and 1300, and 1300 is returned. A job without steps returns timeMs.
uint32_t OrderInputs::Schedule(const Job& job, uint32_t timeMs)
{
    uint32_t last = timeMs;
    for (const JobStep& step : job.steps) {
        m_due.push_back({timeMs + step.delayMs, step});
        last = std::max(last, timeMs + step.delayMs);
    }
    return last;
}

void OrderInputs::GiveDue(Game::Level& level, uint32_t timeMs)
{
    // Stable, so that steps due at the same moment are given in the order they were queued.
    std::stable_sort(m_due.begin(), m_due.end(),
                     [](const Due& a, const Due& b) { return a.atMs < b.atMs; });
    size_t given = 0;
    // GiveStep may append to m_due while this runs, hence the index and the size read anew each
    // round. The step is passed by reference into the queue, so code that appends must be done
    // with the step by then.
    for (; given < m_due.size() && m_due[given].atMs <= timeMs; ++given) {
        GiveStep(m_due[given].step, level, timeMs);
    }
    // Only the given steps at the front go; one appended meanwhile and not yet due stays for a
    // later call.
    m_due.erase(m_due.begin(), m_due.begin() + static_cast<std::ptrdiff_t>(given));
}

void OrderInputs::Press(ScreenPoint point, Game::Level& level, uint32_t timeMs)
{
    Give(PressAt(point, timeMs), level);
}

void OrderInputs::Give(const TraceAction& action, Game::Level& level)
{
    // A stream without a buffer discards whatever Perform prints.
    std::ostream ignored(nullptr);
    Perform(action, m_observer, level, ignored);
    m_actions.push_back(action);
}

void OrderInputs::GiveStep(const JobStep& step, Game::Level& level, uint32_t timeMs)
{
    TraceAction action;
    action.timeMs = timeMs;
    switch (step.kind) {
    case JobStepKind::ClickObject: {
        Game::GameObject* object = m_observer.Find(step.name);
        if (object == nullptr) {
            // An object that is gone drops the step: nothing is performed or recorded.
            return;
        }
        // A name the trace gives later is not known to a trace's script: the
        // point is, and the click there is the same.
        if (!m_observer.Knows(step.name)) {
            Press(TouchCentre(object, level), level, timeMs);
            return;
        }
        action.kind = ActionKind::Click;
        action.argument = step.name;
        break;
    }
    case JobStepKind::PressControl:
        action.kind = ActionKind::Press;
        action.argument = step.name;
        break;
    case JobStepKind::PressPoint:
        Press({step.x, step.y}, level, timeMs);
        return;
    case JobStepKind::Key:
        action.kind = ActionKind::Key;
        action.argument = step.name;
        break;
    case JobStepKind::ShopItem:
        GiveShopItem(step.name, level, timeMs);
        return;
    }
    // Only object clicks, control presses and keys arrive here. The other kinds have returned, as
    // Press already gives and records its own action.
    Give(action, level);
}

// "PAGE:INDEX", or the item of a building kind: the page's tab when another
// is selected, then the item.
void OrderInputs::GiveShopItem(const std::string& item, Game::Level& level, uint32_t timeMs)
{
    Game::ShopDialog* shop = ShownShop(level);
    if (shop == nullptr || !shop->tabControl) {
        return;
    }
    const std::string at = item.find(':') != std::string::npos ? item : ShopItemOfKind(*shop, item);
    const size_t colon = at.find(':');
    if (colon == std::string::npos) {
        return;
    }
    const int32_t page = std::stoi(at.substr(0, colon));
    const int32_t index = std::stoi(at.substr(colon + 1));
    const Array<Handle>& tabs = shop->tabControl->children.items;
    // The page indexes both the shop's pages and the tabs, so it must lie within both counts.
    if (page < 0 || page >= shop->pages.Count() || page >= tabs.Count() || index < 0 ||
        index >= shop->pages.At(page).Count()) {
        return;
    }
    const auto* info = Game::ObjectAs<Game::ObjectShopInfo>(shop->pages.At(page).At(index));
    const auto* button =
        info != nullptr ? Game::ObjectAs<Game::Control>(info->itemControl) : nullptr;
    const auto* tab = Game::ObjectAs<Game::TabItem>(tabs.At(page));
    if (button == nullptr || tab == nullptr) {
        return;
    }
    uint32_t itemMs = timeMs;
    if (shop->tabControl->selected.Index() != tabs.At(page).Index()) {
        // The tab's header is measured from the control's top left corner, which is worked out
        // from its centre. With centre x 400, width 300, headerX 60 and headerWidth 80, left is
        // 250 and the press lands at 350.
        const ScreenPoint origin = ControlScreenCentre(*shop->tabControl);
        const float left = origin.x - shop->tabControl->w * 0.5f;
        const float top = origin.y - shop->tabControl->h * 0.5f;
        Press({static_cast<int>(left + tab->headerX + tab->headerWidth * 0.5f),
               static_cast<int>(top + tab->headerHeight * 0.5f)},
              level, timeMs);
        itemMs += kTabToItemMs;
    }
    const ScreenPoint centre = ControlScreenCentre(*button);
    // Queued even when no tab had to be pressed. After a tab press at 1000 the item is due at
    // 1400, a wait that the time returned by Schedule does not include.
    m_due.push_back({itemMs, JobStep{JobStepKind::PressPoint, 0, {}, centre.x, centre.y}});
}

void OrderInputs::TidyUp(Game::Level& level, uint32_t timeMs)
{
    if (Game::ShopDialog* shop = ShownShop(level); shop != nullptr && shop->closeButton) {
        Press(ControlScreenCentre(*shop->closeButton), level, timeMs);
    }
    if (level.DemolitionMode()) {
        GiveStep({JobStepKind::PressControl, 0, "pickaxe"}, level, timeMs);
    }
}

// Can be called again and again while a dialog waits. Each opening of a dialog is answered once,
// and again only if it still waits two seconds after the last press queued for it.
void OrderInputs::Answer(Game::Level& level, uint32_t timeMs)
{
    constexpr uint32_t kAnswerAgainMs = 2000;
    const DialogWatch::Shown* dialog = m_dialogs.Waiting(level);
    if (dialog == nullptr) {
        return;
    }
    const auto answered = m_answered.find({dialog->name, dialog->opening});
    if (answered != m_answered.end() && timeMs < answered->second + kAnswerAgainMs) {
        return;
    }
    uint32_t dueMs = timeMs;
    for (const DialogAnswer& answer : m_plan.answers) {
        if (answer.dialog == dialog->name && answer.opening == dialog->opening) {
            // The first answer keeps the planned delay from the opening, but never lies in the
            // past: opened at 5000 with a delay of 800, it is due at 5800, or at once if it is
            // already 6000. A repeated answer does not wait.
            const uint32_t atMs = answered != m_answered.end()
                                      ? timeMs
                                      : std::max(timeMs, dialog->openedMs + answer.delayMs);
            m_due.push_back({atMs, JobStep{JobStepKind::PressPoint, 0, {}, answer.x, answer.y}});
            dueMs = std::max(dueMs, atMs);
        }
    }
    // Stored even when the plan has no answer for this opening, which then is looked up again only
    // after the pause.
    m_answered[{dialog->name, dialog->opening}] = dueMs;
}

void OrderInputs::GatherTokens(Game::Level& level, uint32_t timeMs)
{
    constexpr uint32_t kTokenPauseMs = 500;
    if (timeMs < m_tokensPressedMs + kTokenPauseMs) {
        return;
    }
    // One token is pressed per call, and the list is fetched anew each time. The pause starts only
    // with a press, so finding no token does not delay the next one.
    const std::vector<ScreenPoint> tokens = RestingTokens(level);
    if (!tokens.empty()) {
        Press(tokens.front(), level, timeMs);
        m_tokensPressedMs = timeMs;
    }
}

} // namespace levelplay
