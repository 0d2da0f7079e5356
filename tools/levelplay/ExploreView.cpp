/*
 * Reads a running level for the level explorer: its shop, the units' jobs, buildings, bonuses,
 * tokens, goals and modal dialogs. Nearly all of it is free functions that walk the level's object
 * list or HUD afresh at each call and keep nothing, so an answer holds only for the moment it was
 * asked. Shop items go by their "PAGE:INDEX" name, and one shared walk over the pages serves the
 * lookups by point, by kind and by name. DialogWatch alone has a memory: AfterStep records which
 * dialogs are shown, and Waiting answers from that record.
 */
#include "tools/levelplay/ExploreView.h"

#include "buildings/BuildingObject.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/ObjectTable.h"
#include "framework/core/WString.h"
#include "framework/main/GameMain.h"
#include "gamedata/LevelInfo.h"
#include "gamedata/LevelsInfo.h"
#include "gui/Button.h"
#include "gui/Control.h"
#include "gui/Dialog.h"
#include "gui/GUI.h"
#include "gui/TabControl.h"
#include "gui/TabItem.h"
#include "hud/Bonus.h"
#include "hud/BonusBar.h"
#include "hud/GoalItem.h"
#include "hud/GoalsPanel.h"
#include "hud/ShopDialog.h"
#include "npcs/DoorLever.h"
#include "npcs/Treasure.h"
#include "objects/CostGroups.h"
#include "objects/ObjectShopInfo.h"
#include "objects/ObjectsInfo.h"
#include "tools/levelplay/TraceObserver.h"
#include "units/tasks/GlobalTask.h"
#include "units/tasks/GlobalTaskManager.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>

namespace levelplay {

namespace {

using EntryKey = std::pair<int32_t, uint32_t>;

// The serial comes from the table's entry as it is now, so an index taken over by a new object
// gives a different key than before.
EntryKey KeyOf(const Handle& handle)
{
    return {handle.Index(), ObjectTable::Instance->entries[handle.Index()].serial};
}

// A handle that leads to no GlobalTask still goes in, with target 0, so the set counts it as a
// job.
void AddJob(const Handle& job, std::set<QueuedJob>& into)
{
    const auto* task = Game::ObjectAs<Game::GlobalTask>(job);
    into.insert({KeyOf(job), task != nullptr ? task->target.Index() : 0});
}

// A job found in more than one of the manager's lists counts once, since its key and target are
// the same and the set drops the repeat.
void AddJobs(const Handle& manager, std::set<QueuedJob>& into)
{
    const auto* tasks = Game::ObjectAs<Game::GlobalTaskManager>(manager);
    if (tasks == nullptr) {
        return;
    }
    for (const Array<Handle>* list : {&tasks->queue, &tasks->active}) {
        for (const Handle& job : *list) {
            AddJob(job, into);
        }
    }
    if (tasks->current) {
        AddJob(tasks->current, into);
    }
}

} // namespace

// The first shop among the level's objects, whether it is shown or not; null when the level has
// none.
Game::ShopDialog* LevelShop(Game::Level& level)
{
    for (const Handle& object : level.objects) {
        if (auto* shop = Game::ObjectAs<Game::ShopDialog>(object)) {
            return shop;
        }
    }
    return nullptr;
}

Game::ShopDialog* ShownShop(Game::Level& level)
{
    Game::ShopDialog* shop = LevelShop(level);
    return shop != nullptr && shop->shown ? shop : nullptr;
}

// A control's x and y are relative to its parent, so the offsets of all parents are added up. A
// control at x 10, 40 wide, in a dialog at x 100 has its centre at 10 + 20 + 100 = 130.
ScreenPoint ControlScreenCentre(const Game::Control& control)
{
    float x = control.x + control.w * 0.5f;
    float y = control.y + control.h * 0.5f;
    for (Handle up = control.GetParent(); const auto* parent = Game::ObjectAs<Game::Control>(up);
         up = parent->GetParent()) {
        x += parent->x;
        y += parent->y;
    }
    return {static_cast<int>(x), static_cast<int>(y)};
}

namespace {

// Calls the call with each item of the shop and its name, "PAGE:INDEX", in
// the pages' order, until it returns true.
template <class Call> void ForEachShopItem(Game::ShopDialog& shop, Call call)
{
    for (int32_t page = 0; page < shop.pages.Count(); ++page) {
        for (int32_t item = 0; item < shop.pages.At(page).Count(); ++item) {
            // An entry that is no shop item is passed over but keeps its number, so the names of
            // those after it do not shift.
            const auto* info = Game::ObjectAs<Game::ObjectShopInfo>(shop.pages.At(page).At(item));
            if (info != nullptr &&
                call(page, std::to_string(page) + ":" + std::to_string(item), *info)) {
                return;
            }
        }
    }
}

} // namespace

// The item whose button covers the point, or an empty name. Only the page of the selected tab is
// searched, which relies on the tabs standing in the same order as the shop's pages.
std::string ShopItemAt(Game::ShopDialog& shop, ScreenPoint point)
{
    const Array<Handle>& tabs = shop.tabControl->children.items;
    std::string found;
    ForEachShopItem(
        shop, [&](int32_t page, const std::string& name, const Game::ObjectShopInfo& info) {
            const auto* button = Game::ObjectAs<Game::Control>(info.itemControl);
            if (page >= tabs.Count() ||
                shop.tabControl->selected.Index() != tabs.At(page).Index() || button == nullptr) {
                return false;
            }
            const ScreenPoint centre = ControlScreenCentre(*button);
            // Doubling the distance spares halving the size, and the edges count as hits: with the
            // centre at 130 and a width of 40, x from 110 to 150 is on the button.
            if (std::abs(point.x - centre.x) * 2 <= button->w &&
                std::abs(point.y - centre.y) * 2 <= button->h) {
                found = name;
            }
            return !found.empty();
        });
    return found;
}

std::string ShopItemOfKind(Game::ShopDialog& shop, const std::string& kind)
{
    std::string found;
    ForEachShopItem(shop, [&](int32_t, const std::string& name, const Game::ObjectShopInfo& info) {
        // KindOf gives an empty name for a row it does not know, so without the test an empty kind
        // would match such an item.
        found = !kind.empty() && KindOf(info.costRow) == kind ? name : std::string();
        return !found.empty();
    });
    return found;
}

// An item counts as unlocked when its button is enabled. The call returns false each time so that
// the walk goes through all pages.
std::vector<std::string> UnlockedShopItems(Game::ShopDialog& shop)
{
    std::vector<std::string> items;
    ForEachShopItem(shop, [&](int32_t, const std::string& name, const Game::ObjectShopInfo& info) {
        const auto* button = Game::ObjectAs<Game::Button>(info.itemControl);
        if (button != nullptr && button->enabled) {
            items.push_back(name);
        }
        return false;
    });
    return items;
}

const Game::ObjectInfo* ShopItemRow(Game::ShopDialog& shop, const std::string& item)
{
    const Game::ObjectInfo* row = nullptr;
    ForEachShopItem(shop, [&](int32_t, const std::string& name, const Game::ObjectShopInfo& info) {
        // The walk ends at the match, so the row kept is the matching one; each item before it, or
        // a walk without a match, leaves null.
        row = name == item ? info.costRow : nullptr;
        return name == item;
    });
    return row;
}

// Rows are told apart by address, not content: only a pointer to a row inside the game's own
// objectsInfo is named, and a copy of one gives an empty name, as null does.
std::string KindOf(const Game::ObjectInfo* row)
{
    for (const Game::ObjectsInfo::Kind& kind : Game::ObjectsInfo::Kinds()) {
        if (row != nullptr && &(gGame->objectsInfo.*kind.row) == row) {
            return kind.name;
        }
    }
    return {};
}

// The kind without its closing digits: "mill2" has its last other character at 3, so the first 4
// are kept, "mill". A name all of digits gives an empty line, as npos + 1 wraps to 0. The result
// views the argument's text and must not outlive it.
std::string_view LineOf(std::string_view kind)
{
    return kind.substr(0, kind.find_last_not_of("0123456789") + 1);
}

namespace {

std::span<const Game::ObjectsInfo::Kind>::iterator FindKind(const std::string& kind)
{
    return std::ranges::find(Game::ObjectsInfo::Kinds(), std::string_view(kind),
                             &Game::ObjectsInfo::Kind::name);
}

// Looks at the stock only; CanBuyRow asks for free people as well.
bool CanBuy(const Game::Level& level, const Game::ObjectsInfo::Kind& kind)
{
    return level.CanAfford(&(gGame->objectsInfo.*kind.row), Game::kBuildCost);
}

} // namespace

bool CanBuyRow(const Game::Level& level, const Game::ObjectInfo* row)
{
    return row != nullptr && level.CanAfford(row, Game::kBuildCost) &&
           level.HasFreePeople(row, Game::kBuildCost);
}

bool CanBuyKind(const Game::Level& level, const std::string& kind)
{
    const auto own = FindKind(kind);
    return own != Game::ObjectsInfo::Kinds().end() && CanBuy(level, *own);
}

// The kind itself when it can be paid for or is unknown; otherwise the first of its line in the
// table's order that can be. With "mill2" too dear and "mill1" within the stock, the answer is
// "mill1". When none can be paid for the kind comes back unchanged, so the result is no promise
// that it can be bought.
std::string KindToBuy(const Game::Level& level, const std::string& kind)
{
    const std::span<const Game::ObjectsInfo::Kind> kinds = Game::ObjectsInfo::Kinds();
    if (FindKind(kind) == kinds.end() || CanBuyKind(level, kind)) {
        return kind;
    }
    const auto other = std::ranges::find_if(kinds, [&](const Game::ObjectsInfo::Kind& candidate) {
        return LineOf(candidate.name) == LineOf(kind) && CanBuy(level, candidate);
    });
    return other != kinds.end() ? other->name : kind;
}

bool OnShopTab(Game::ShopDialog& shop, ScreenPoint point)
{
    const ScreenPoint centre = ControlScreenCentre(*shop.tabControl);
    // GetTabAt is given the point in the coordinates the tab control's own x and y use. With the
    // control at x 20, 200 wide, in a dialog at 100, its centre is 220 and its left edge 120 on
    // screen, so a point at 150 becomes 150 - 120 + 20 = 50.
    const FloatPoint inDialog{point.x - (centre.x - shop.tabControl->w * 0.5f) + shop.tabControl->x,
                              point.y - (centre.y - shop.tabControl->h * 0.5f) +
                                  shop.tabControl->y};
    return static_cast<bool>(shop.tabControl->GetTabAt(inDialog));
}

std::set<QueuedJob> QueuedJobs(const Game::Level& level)
{
    std::set<QueuedJob> jobs;
    AddJobs(level.workerTasks, jobs);
    AddJobs(level.druidTasks, jobs);
    return jobs;
}

size_t JobsFor(const std::set<QueuedJob>& jobs, int32_t target)
{
    return static_cast<size_t>(
        std::ranges::count_if(jobs, [&](const QueuedJob& job) { return job.target == target; }));
}

Game::BuildingObject* BuildingStandingOn(const Game::Level& level, int32_t place)
{
    for (const Handle& entry : level.objects) {
        auto* building = Game::ObjectAs<Game::BuildingObject>(entry);
        if (building != nullptr && building->buildPlace.Index() == place) {
            return building;
        }
    }
    return nullptr;
}

// The index of the building on the place, with 0 for none.
int32_t BuildingOn(const Game::Level& level, int32_t place)
{
    const Game::BuildingObject* building = BuildingStandingOn(level, place);
    return building != nullptr ? building->ownIndex : 0;
}

// Bit i stands for the bonus at position i of the bar: the first and third active give 1 + 4 = 5.
// Without a HUD or a bar no bit is set.
uint32_t BonusesOn(const Game::Level& level)
{
    const auto* hud = Game::ObjectAs<Game::GUI>(level.hud);
    uint32_t on = 0;
    for (int32_t i = 0; hud != nullptr && hud->bonusBar && i < hud->bonusBar->bonuses.Count();
         ++i) {
        on |= hud->bonusBar->bonuses.At(i)->active ? 1U << i : 0U;
    }
    return on;
}

std::vector<ScreenPoint> RestingTokens(Game::Level& level)
{
    std::vector<ScreenPoint> points;
    for (const Handle& object : level.objects) {
        auto* token = Game::ObjectAs<Game::Treasure>(object);
        // A token still bouncing is left out: its bounces must be used up and its y be past where
        // it started.
        if (token != nullptr && token->bounces >= Game::Treasure::kBounces &&
            token->y > token->startY) {
            points.push_back(TouchCentre(token, level));
        }
    }
    return points;
}

// The goals with a target of at least 1 in the current level's row, completed ones included, so
// that a caller can see progress fall back. Progress counts from the goal's base: current 7 with
// base 4 is 3 done.
std::vector<OpenGoal> GoalsInUse(Game::Level& level)
{
    std::vector<OpenGoal> goals;
    const auto* hud = Game::ObjectAs<Game::GUI>(level.hud);
    if (hud == nullptr || !hud->goalsPanel) {
        return goals;
    }
    const Game::LevelInfo& row = Game::Level::CurrentRow();
    for (const Handle& entry : hud->goalsPanel->items) {
        auto* goal = Game::ObjectAs<Game::GoalItem>(entry);
        const int32_t target = goal != nullptr ? goal->GetTarget(&row) : 0;
        if (target >= 1) {
            goals.push_back({goal->kind, goal->current - goal->base, target,
                             WStringToString(goal->CaptionText()).Chars(), goal->completed});
        }
    }
    return goals;
}

std::vector<OpenGoal> OpenGoals(Game::Level& level)
{
    std::vector<OpenGoal> open = GoalsInUse(level);
    std::erase_if(open, [](const OpenGoal& goal) { return goal.completed; });
    return open;
}

// Exactly one goal may be open, so a level with no open goal gives false too.
bool OnlyLeversLeft(Game::Level& level)
{
    const std::vector<OpenGoal> open = OpenGoals(level);
    return open.size() == 1 && open.front().kind == Game::DoorLever::kUseLeverGoal;
}

// A goal's kind is an index into the goal columns, and the column's text must match in full:
// "mill2" is wanted only by "build mill2 goal", not by another of its line.
bool GoalBuilds(const std::vector<OpenGoal>& open, const std::string& kind)
{
    const std::span<const char* const> columns = Game::LevelsInfo::GoalColumns();
    return std::ranges::any_of(open, [&](const OpenGoal& goal) {
        return goal.kind >= 0 && static_cast<size_t>(goal.kind) < columns.size() &&
               columns[static_cast<size_t>(goal.kind)] == "build " + kind + " goal";
    });
}

// To be called after each step, as a dialog that closes and shows again counts as a new opening
// only if a call in between saw it gone.
void DialogWatch::AfterStep(Game::Level& level, uint32_t timeMs)
{
    std::set<EntryKey> now;
    for (const Handle& entry : level.modalStack) {
        const auto* dialog = Game::ObjectAs<Game::Dialog>(entry);
        if (dialog == nullptr || !dialog->shown) {
            continue;
        }
        const EntryKey key = KeyOf(entry);
        now.insert(key);
        if (m_shown.count(key) == 0) {
            const std::string name = DialogName(*dialog);
            // The count is taken before it is raised, so a name's first opening is number 0, its
            // second 1.
            m_shown[key] = Shown{name, m_openings[name]++, timeMs};
        }
    }
    std::erase_if(m_shown, [&](const auto& shown) { return now.count(shown.first) == 0; });
}

// Searches from the end of the modal stack, so the last dialog on it that AfterStep has recorded
// wins; null when there is none. The pointer leads into the record and is good until AfterStep
// drops that dialog.
const DialogWatch::Shown* DialogWatch::Waiting(Game::Level& level) const
{
    for (int32_t i = level.modalStack.Count() - 1; i >= 0; --i) {
        const auto found = m_shown.find(KeyOf(level.modalStack.At(i)));
        if (found != m_shown.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

} // namespace levelplay
