#pragma once

// What the level explorer reads of a running level: the dialogs that wait
// for the player, the shop, the jobs queued for the units, the tokens that
// wait to be gathered and the goals still open. Only reads.

#include "framework/core/Handle.h"
#include "tools/levelplay/ScriptInput.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Game {
class BuildingObject;
class Control;
class Level;
class ObjectInfo;
class ShopDialog;
} // namespace Game

namespace levelplay {

// The level's shop, shown or not; null for none.
Game::ShopDialog* LevelShop(Game::Level& level);
// The shop while it is open over a build place; null otherwise.
Game::ShopDialog* ShownShop(Game::Level& level);
// The virtual-screen centre of a control inside its dialog.
ScreenPoint ControlScreenCentre(const Game::Control& control);
// The shop's item under the point on its page shown, as "PAGE:INDEX"; empty
// for none.
std::string ShopItemAt(Game::ShopDialog& shop, ScreenPoint point);
// The shop's item that puts up a building of the kind ("woodfactory2", as the
// cost sheet names it), as "PAGE:INDEX"; empty for none.
std::string ShopItemOfKind(Game::ShopDialog& shop, const std::string& kind);
// The items the level lets the player buy, as "PAGE:INDEX".
std::vector<std::string> UnlockedShopItems(Game::ShopDialog& shop);
// The cost row of the shop's item "PAGE:INDEX"; null for none.
const Game::ObjectInfo* ShopItemRow(Game::ShopDialog& shop, const std::string& item);
// The cost sheet's name of the row; empty for none.
std::string KindOf(const Game::ObjectInfo* row);
// A kind's name without its trailing stage number: its line ("stonefactory").
std::string_view LineOf(std::string_view kind);
// The kind a player buys for a building of the kind: that kind while he can
// pay for it, else the first of its line he can ("stonefactory1" for
// "stonefactory2"), else that kind still.
std::string KindToBuy(const Game::Level& level, const std::string& kind);
// Whether the player can pay for a building of the kind.
bool CanBuyKind(const Game::Level& level, const std::string& kind);
// Whether the player can pay for a building of the row and has the settlers
// to put it up.
bool CanBuyRow(const Game::Level& level, const Game::ObjectInfo* row);
// Whether the point is on one of the shop's tabs.
bool OnShopTab(Game::ShopDialog& shop, ScreenPoint point);
// A job the units have been given and have not finished: its object-table
// entry and serial, and the object-table entry of the object it is for.
struct QueuedJob {
    std::pair<int32_t, uint32_t> key;
    int32_t target = 0;
    bool operator<(const QueuedJob& other) const { return key < other.key; }
};
// A new one shows that an order was taken.
std::set<QueuedJob> QueuedJobs(const Game::Level& level);
// How many of the jobs are for the object of that object-table entry.
size_t JobsFor(const std::set<QueuedJob>& jobs, int32_t target);
// The building on the build place of that object-table entry; null for none.
Game::BuildingObject* BuildingStandingOn(const Game::Level& level, int32_t place);
// Its object-table entry; 0 for none.
int32_t BuildingOn(const Game::Level& level, int32_t place);
// The bonuses at work, one bit each by their place on the bar: a press on a
// ready one starts it.
uint32_t BonusesOn(const Game::Level& level);
// The tokens at rest that wait for a click, as points to press.
std::vector<ScreenPoint> RestingTokens(Game::Level& level);

struct OpenGoal {
    int32_t kind = 0;
    int32_t done = 0;
    int32_t target = 0;
    std::string caption;
    bool completed = false;
};
// The goals in use, in the goal line's order; those not reached yet.
std::vector<OpenGoal> GoalsInUse(Game::Level& level);
std::vector<OpenGoal> OpenGoals(Game::Level& level);
// Whether the levers' goal is the only one open.
bool OnlyLeversLeft(Game::Level& level);
// Whether an open goal asks for a building of the kind.
bool GoalBuilds(const std::vector<OpenGoal>& open, const std::string& kind);

// The modal dialogs as they open and close, each named as the trace names
// it and counted by its openings.
class DialogWatch {
public:
    struct Shown {
        std::string name;
        int32_t opening = 0;
        uint32_t openedMs = 0;
    };
    void AfterStep(Game::Level& level, uint32_t timeMs);
    // The top modal dialog while it is shown; null otherwise.
    const Shown* Waiting(Game::Level& level) const;

private:
    std::map<std::pair<int32_t, uint32_t>, Shown> m_shown;
    std::map<std::string, int32_t> m_openings;
};

} // namespace levelplay
