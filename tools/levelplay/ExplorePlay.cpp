#include "tools/levelplay/ExplorePlay.h"

#include "buildings/Bridge.h"
#include "buildings/BuildPlace.h"
#include "buildings/BuildingEvents.h"
#include "buildings/BuildingObject.h"
#include "buildings/DruidHut.h"
#include "buildings/FoodField.h"
#include "buildings/MainBuilding.h"
#include "buildings/StagedCrossing.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "gamedata/LevelsInfo.h"
#include "gui/Button.h"
#include "gui/GUI.h"
#include "gui/TabControl.h"
#include "gui/TabItem.h"
#include "hud/Bonus.h"
#include "hud/BonusBar.h"
#include "hud/GoalItem.h"
#include "hud/ShopDialog.h"
#include "npcs/Cole.h"
#include "npcs/DoorLever.h"
#include "npcs/NPC.h"
#include "npcs/Totem.h"
#include "npcs/Trader.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"
#include "objects/ObjectShopInfo.h"
#include "obstacles/DynamicObstacle.h"
#include "obstacles/RoadObstacle.h"
#include "scenarios/PlagueHouse.h"
#include "scenarios/PlagueRat.h"
#include "scenarios/TicTacToeBoard.h"
#include "scenarios/TicTacToeBot.h"
#include "scenarios/TicTacToeCell.h"
#include "scenarios/TicTacToeGame.h"
#include "scenarios/TicTacToeSkipButton.h"
#include "scenarios/TicTacToeSkipDialog.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/TraceObserver.h"
#include "units/people/Worker.h"

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <span>

namespace levelplay {

namespace {

// An order shows whether it was taken within this time of its last input.
constexpr uint32_t kTookWindowMs = 1000;
// A cost is paid, and a job let go, in the step that takes the order: a
// payment later is another job's.
constexpr uint32_t kPaymentMs = 60;
// The level takes clicks once it runs; a quick player's first comes then.
constexpr uint32_t kFirstInputMs = 500;
// The explorer looks at what to do next this often.
constexpr uint32_t kDecisionMs = 250;
// A refused job is tried again after this, longer each time, up to the most.
constexpr uint32_t kRetryMs = 2000;
constexpr uint32_t kRetryMostMs = 10000;
// A replay's gathering refused this often is dropped.
constexpr uint32_t kGatheringRefusals = 3;
// A gathering refused waits twice as long each time, this many times at most.
constexpr uint32_t kGatherBackOffs = 4;
// The replay's next job refused this long lets the later ones be tried.
constexpr uint32_t kStuckMs = 30000;
// Nothing to do for longer than this, with goals open, is a fault of the level.
constexpr uint32_t kIdleReportMs = 60000;
// After the prefix the level has this long, or this many times the replay's
// win, to be won: a player who pulled down a building he needs works on for
// long, busy and slower, before he wins.
constexpr uint32_t kLeastFinishMs = 240000;
constexpr uint32_t kReplayWins = 3;
constexpr uint32_t kLongestPlayMs = 1500000;
// The shop opens with a spring: its items are pressed once it stands.
constexpr uint32_t kShopOpenMs = 900;
constexpr uint32_t kTabToItemMs = 400;
// The demolition button, then the building.
constexpr uint32_t kPickaxeToClickMs = 200;
// The prefix's waits: mostly short, now and then long.
constexpr uint32_t kShortWaitMostMs = 6000;
constexpr uint32_t kLongWaitMostMs = 40000;

using Random = std::mt19937;

uint32_t Below(Random& random, uint32_t bound)
{
    return bound == 0 ? 0 : std::uniform_int_distribution<uint32_t>(0, bound - 1)(random);
}

// A source of resources. A trade, which takes one resource for another, is
// the player's choice, not gathering.
bool YieldsResources(const Game::MapObject& object)
{
    const Game::ObjectInfo* row = object.actionInfo;
    return row != nullptr && dynamic_cast<const Game::Trader*>(&object) == nullptr &&
           (row->WoodProfit > 0 || row->StoneProfit > 0 || row->SilverProfit > 0 ||
            row->FoodProfit > 0);
}

// A source worked for its resources alone: a building's click (an upgrade, a
// collection) is more than that.
bool IsGathering(const Game::MapObject& object)
{
    return YieldsResources(object) && dynamic_cast<const Game::BuildingObject*>(&object) == nullptr;
}

// Sown, grown and harvested: refused while it grows.
bool IsField(const Game::MapObject& object)
{
    return dynamic_cast<const Game::Cole*>(&object) != nullptr ||
           dynamic_cast<const Game::FoodField*>(&object) != nullptr;
}

// A field its goal still waits on, which a player sows again when its crop
// was lost.
bool FieldToTend(const Game::MapObject& object)
{
    return IsField(object) && Game::GoalOpenForWork(object.goalLink);
}

// Something in the way, which may have come back after it was cleared.
bool IsObstacle(const Game::GameObject& object)
{
    return dynamic_cast<const Game::RoadObstacle*>(&object) != nullptr ||
           dynamic_cast<const Game::DynamicObstacle*>(&object) != nullptr;
}

bool IsMainBuilding(const Game::GameObject& object)
{
    return dynamic_cast<const Game::MainBuilding*>(&object) != nullptr;
}

// The bonuses at work: a press on a ready one starts it.
int32_t BonusesOn(const Game::Level& level)
{
    const auto* hud = Game::ObjectAs<Game::GUI>(level.hud);
    int32_t on = 0;
    for (int32_t i = 0; hud != nullptr && hud->bonusBar && i < hud->bonusBar->bonuses.Count();
         ++i) {
        on += hud->bonusBar->bonuses.At(i)->active ? 1 : 0;
    }
    return on;
}

// A click at the object's touch centre reaches it, not something over it.
bool PicksItself(Game::Level& level, Game::GameObject& object)
{
    const ScreenPoint centre = TouchCentre(&object, level);
    return level.FindPointerTarget({static_cast<float>(centre.x), static_cast<float>(centre.y)})
               .Index() == object.ownIndex;
}

size_t JobsFor(const std::set<QueuedJob>& jobs, int32_t target)
{
    return static_cast<size_t>(
        std::ranges::count_if(jobs, [&](const QueuedJob& job) { return job.target == target; }));
}

// The building on the build place, 0 for none.
int32_t BuildingOn(const Game::Level& level, int32_t place)
{
    for (const Handle& entry : level.objects) {
        const auto* building = Game::ObjectAs<Game::BuildingObject>(entry);
        if (building != nullptr && building->buildPlace.Index() == place) {
            return building->ownIndex;
        }
    }
    return 0;
}

Game::MapObject* MapObjectOf(Game::GameObject* object)
{
    return dynamic_cast<Game::MapObject*>(object);
}

bool OnlyLeversLeft(Game::Level& level)
{
    const std::vector<OpenGoal> open = OpenGoals(level);
    return open.size() == 1 && open.front().kind == Game::DoorLever::kUseLeverGoal;
}

// A crossing laid or mended (and not burning) or a totem lit: nothing a
// click could still do there.
bool Finished(const Game::GameObject* object)
{
    const auto* crossing = dynamic_cast<const Game::StagedCrossing*>(object);
    const auto* bridge = dynamic_cast<const Game::Bridge*>(object);
    const auto* totem = dynamic_cast<const Game::Totem*>(object);
    return (crossing != nullptr && crossing->stage >= Game::StagedCrossing::kStages) ||
           (bridge != nullptr && bridge->repairLevel >= 1.0f && !bridge->burning) ||
           (totem != nullptr && totem->activation >= 1.0f);
}

// The snapshot an order's result is judged against.
struct Before {
    std::set<QueuedJob> jobs;
    std::array<int32_t, 4> resources{};
    int32_t bonusesOn = 0;
    bool targetPresent = false;
    float targetWork = -1.0f;
    // The target's object-table entry; 0 for a job of several inputs, whose
    // job may be for another object (the building a shop's item puts up).
    int32_t targetEntry = 0;
    // For a purchase, the build place and the building on it (0 for none).
    int32_t place = 0;
    int32_t placed = 0;
};

// A building the replay works on, which a player who pulled it down puts up
// again: its build place and its kind as the cost sheet names it.
struct PutUp {
    std::string place;
    std::string kind;
};

// The buildings on build places that the replay clicks or whose druids work
// for it, neither pulling them down nor buying on their places, by name.
std::map<std::string, PutUp> PutUpsOf(Game::Level& level, const ReplayPlan& plan,
                                      const TraceObserver& observer)
{
    std::map<std::string, PutUp> putUps;
    for (const Handle& entry : level.objects) {
        const auto* building = Game::ObjectAs<Game::BuildingObject>(entry);
        const auto* place =
            building != nullptr ? Game::ObjectAs<Game::BuildPlace>(building->buildPlace) : nullptr;
        const std::string name = place != nullptr ? observer.NameOf(*building) : std::string();
        const std::string placeName = place != nullptr ? observer.NameOf(*place) : std::string();
        const std::string kind = place != nullptr ? KindOf(building->actionInfo) : std::string();
        const auto clicks = [&](const Job& job) {
            return job.target == name && job.steps.size() == 1;
        };
        const auto changes = [&](const Job& job) {
            return (job.target == name && job.steps.size() > 1) || job.target == placeName;
        };
        // A druid hut's druids do the replay's druid jobs without its click.
        const bool used = std::ranges::any_of(plan.jobs, clicks) ||
                          dynamic_cast<const Game::DruidHut*>(building) != nullptr;
        if (!name.empty() && !placeName.empty() && !kind.empty() && used &&
            std::ranges::none_of(plan.jobs, changes)) {
            putUps[name] = {placeName, kind};
        }
    }
    return putUps;
}

class OrderPlayer {
public:
    OrderPlayer(Game::Level& start, const ReplayPlan& plan, std::vector<PrefixEntry> prefix,
                TraceObserver& observer, DialogWatch& dialogs, std::ostream* log)
        : m_plan(plan), m_prefix(std::move(prefix)), m_observer(observer), m_dialogs(dialogs),
          m_log(log), m_putUps(PutUpsOf(start, plan, observer))
    {
        for (size_t i = 0; i < plan.jobs.size(); ++i) {
            m_pending.push_back({static_cast<int32_t>(i), 0, 0});
        }
    }

    // The inputs of this step, given before it runs.
    void BeforeStep(Game::Level& level, uint32_t timeMs);
    // What the step showed: the order's result, the idle stretches.
    void AfterStep(Game::Level& level, uint32_t timeMs);
    // The time by which the level must be won; grows once the prefix is done.
    uint32_t DeadlineMs() const { return m_deadlineMs; }
    OrderResult& Result() { return m_result; }
    void FinishIdle(uint32_t timeMs);

private:
    enum class Source : uint8_t { Prefix, Replay, Gather };
    struct Pending {
        int32_t job;
        uint32_t retryAtMs;
        uint32_t refusals;
    };
    struct InFlight {
        Source source;
        // The pending entry (replay) or the gathered object's name.
        int32_t pending = -1;
        std::string target;
        uint32_t startMs = 0;
        uint32_t judgeAtMs = 0;
        // Until then a payment is the order's.
        uint32_t paidByMs = 0;
        Before before;
        bool took = false;
        // The shop's item the job buys, if any.
        std::string shopItem;
    };
    struct Due {
        uint32_t atMs;
        JobStep step;
    };

    void Give(const TraceAction& action, Game::Level& level);
    void GiveStep(const JobStep& step, Game::Level& level, uint32_t timeMs);
    void GiveShopItem(const std::string& item, Game::Level& level, uint32_t timeMs);
    void StartJob(const Job& job, Source source, int32_t pending, Game::Level& level,
                  uint32_t timeMs);
    Before TakeBefore(Game::Level& level, const Job& job) const;
    void Watch(Game::Level& level, uint32_t timeMs);
    void Judge(Game::Level& level, uint32_t timeMs);
    void TidyUp(Game::Level& level, uint32_t timeMs);
    void Answer(Game::Level& level, uint32_t timeMs);
    void GatherTokens(Game::Level& level, uint32_t timeMs);
    void Decide(Game::Level& level, uint32_t timeMs);
    bool NextPrefix(Game::Level& level, uint32_t timeMs);
    int32_t PendingLike(const Job& job) const;
    bool NextReplayJob(Game::Level& level, uint32_t timeMs);
    bool Ready(const Game::Level& level, const Job& job) const;
    bool ClearPlaceFor(const Pending& pending, Game::Level& level, uint32_t timeMs);
    bool RequeueUnfinished();
    uint32_t ReplayGap(int32_t job) const;
    bool Gather(Game::Level& level, uint32_t timeMs);
    bool GatherFrom(Game::Level& level, uint32_t timeMs, const std::vector<OpenGoal>* wanted);
    bool PutUpAgain(Game::Level& level, uint32_t timeMs);
    // A click of the player's own, outside the replay's jobs.
    void GatherClick(const std::string& name, Game::Level& level, uint32_t timeMs);
    bool LetGoOfLever(Game::Level& level, uint32_t timeMs);
    bool LetGo(const Game::Level& level, const std::string& name) const;
    bool OutOfReach(int32_t job) const;
    bool SavesUpFor(const Pending& later) const;
    bool PlaceFreed(const std::string& building, const PutUp& putUp,
                    const Game::Level& level) const;
    bool SavingForPutUp(const Game::Level& level) const;
    bool Spends(const Job& job) const;
    bool PullLeverAtRest(Game::Level& level, uint32_t timeMs);
    void PullAgainLater(const std::string& lever, uint32_t timeMs);
    bool PlayMatch(Game::Level& level, uint32_t timeMs);
    void SkipMatch(Game::Level& level, uint32_t timeMs);
    bool TendPlague(Game::Level& level, uint32_t timeMs);
    void FinishPrefix(uint32_t timeMs);

    const ReplayPlan& m_plan;
    std::vector<PrefixEntry> m_prefix;
    TraceObserver& m_observer;
    DialogWatch& m_dialogs;
    // The explorer's choices, when asked for.
    std::ostream* m_log;
    OrderResult m_result;
    std::vector<Pending> m_pending;
    std::vector<Due> m_due;
    std::optional<InFlight> m_inFlight;
    size_t m_prefixNext = 0;
    bool m_prefixDone = false;
    uint32_t m_nextDecisionMs = kFirstInputMs;
    uint32_t m_deadlineMs = kLongestPlayMs;
    std::set<std::pair<std::string, int32_t>> m_answered;
    uint32_t m_tokensPressedMs = 0;
    uint32_t m_skipPressedMs = 0;
    // A gathering refused is tried again later, later each time, so that
    // objects that keep refusing leave the others their turn.
    struct Retry {
        uint32_t atMs = 0;
        uint32_t refusals = 0;
    };
    std::map<std::string, Retry> m_gatherRetry;
    // The hall's settlers at the last step.
    int32_t m_settlers = 0;
    // The lever the player pulled last.
    std::string m_pulledLast;
    // When each source was last gathered from.
    std::map<std::string, uint32_t> m_lastGathered;
    // The replay's jobs given again, each once.
    std::set<size_t> m_givenAgain;
    // Each build place's building, by the shop's item that bought it.
    std::map<std::string, std::string> m_boughtOn;
    std::map<std::string, PutUp> m_putUps;
    std::optional<uint32_t> m_idleFrom;
    // The replay's next job, and since when it has been next: it waits for
    // the replay's time between it and the job before it, counted from the
    // last job of the replay taken.
    int32_t m_headJob = -1;
    uint32_t m_headSinceMs = 0;
    uint32_t m_lastTakenMs = 0;
};

void OrderPlayer::Give(const TraceAction& action, Game::Level& level)
{
    std::ostream ignored(nullptr);
    Perform(action, m_observer, level, ignored);
    m_result.actions.push_back(action);
}

// A click on the object the trace names so.
Job ClickJob(const std::string& name)
{
    return Job{{JobStep{JobStepKind::ClickObject, 0, name}}, name, false};
}

// "PAGE:INDEX" of the shop's item a job buys; empty for none.
std::string ShopItemOf(const Job& job)
{
    for (const JobStep& step : job.steps) {
        if (step.kind == JobStepKind::ShopItem) {
            return step.name;
        }
    }
    return {};
}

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

void OrderPlayer::GiveStep(const JobStep& step, Game::Level& level, uint32_t timeMs)
{
    TraceAction action;
    action.timeMs = timeMs;
    switch (step.kind) {
    case JobStepKind::ClickObject: {
        Game::GameObject* object = m_observer.Find(step.name);
        if (object == nullptr) {
            return;
        }
        // A name the trace gives later is not known to a trace's script: the
        // point is, and the click there is the same.
        if (!m_observer.Knows(step.name)) {
            Give(PressAt(TouchCentre(object, level), timeMs), level);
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
        Give(PressAt({step.x, step.y}, timeMs), level);
        return;
    case JobStepKind::Key:
        action.kind = ActionKind::Key;
        action.argument = step.name;
        break;
    case JobStepKind::ShopItem:
        GiveShopItem(step.name, level, timeMs);
        return;
    }
    Give(action, level);
}

// "PAGE:INDEX", or the item of a building kind: the page's tab when another
// is selected, then the item.
void OrderPlayer::GiveShopItem(const std::string& item, Game::Level& level, uint32_t timeMs)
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
        const ScreenPoint origin = ControlScreenCentre(*shop->tabControl);
        const float left = origin.x - shop->tabControl->w * 0.5f;
        const float top = origin.y - shop->tabControl->h * 0.5f;
        Give(PressAt({static_cast<int>(left + tab->headerX + tab->headerWidth * 0.5f),
                      static_cast<int>(top + tab->headerHeight * 0.5f)},
                     timeMs),
             level);
        itemMs += kTabToItemMs;
    }
    const ScreenPoint centre = ControlScreenCentre(*button);
    m_due.push_back({itemMs, JobStep{JobStepKind::PressPoint, 0, {}, centre.x, centre.y}});
}

Before OrderPlayer::TakeBefore(Game::Level& level, const Job& job) const
{
    Before before;
    before.jobs = QueuedJobs(level);
    before.resources = level.ResourceAmounts();
    before.bonusesOn = BonusesOn(level);
    if (const auto* object = MapObjectOf(m_observer.Find(job.target))) {
        before.targetPresent = true;
        before.targetWork = object->workProgress;
        before.targetEntry = job.steps.size() == 1 ? object->ownIndex : 0;
        if (!ShopItemOf(job).empty()) {
            before.place = object->ownIndex;
            before.placed = BuildingOn(level, before.place);
        }
    }
    return before;
}

void OrderPlayer::StartJob(const Job& job, Source source, int32_t pending, Game::Level& level,
                           uint32_t timeMs)
{
    if (m_log != nullptr) {
        *m_log << FormatTime(timeMs) << " job " << job.Label() << '\n';
    }
    InFlight flight{source, pending,        job.target, timeMs, 0, 0, TakeBefore(level, job),
                    false,  ShopItemOf(job)};
    // A click on a lever at rest pulls it.
    if (LetGo(level, job.target)) {
        m_pulledLast = job.target;
    }
    uint32_t last = timeMs;
    for (const JobStep& step : job.steps) {
        m_due.push_back({timeMs + step.delayMs, step});
        last = std::max(last, timeMs + step.delayMs);
    }
    flight.judgeAtMs = last + kTookWindowMs;
    flight.paidByMs = last + kPaymentMs;
    m_inFlight = flight;
}

// An order is taken when a job for its object joins the units' queues,
// something is paid as it is given, or its object's job starts or ends at
// once. A talk that opens meanwhile is a settler's arrival, not this order's
// doing.
void OrderPlayer::Watch(Game::Level& level, uint32_t timeMs)
{
    if (!m_inFlight || m_inFlight->took) {
        return;
    }
    const Before& before = m_inFlight->before;
    // A purchase is taken when a new building stands on its place: a click
    // on a place that holds one works that building instead.
    if (before.place != 0) {
        const int32_t placed = BuildingOn(level, before.place);
        m_inFlight->took = placed != 0 && placed != before.placed;
        return;
    }
    const std::set<QueuedJob> now = QueuedJobs(level);
    if (before.targetEntry == 0) {
        for (const QueuedJob& job : now) {
            m_inFlight->took = m_inFlight->took || before.jobs.count(job) == 0;
        }
    } else {
        // A queued job that a settler takes up is listed anew: only one
        // more job for the object is the order's.
        m_inFlight->took = m_inFlight->took || JobsFor(now, before.targetEntry) >
                                                   JobsFor(before.jobs, before.targetEntry);
    }
    const bool atOnce = timeMs <= m_inFlight->paidByMs;
    // A payment tells of an order only when the order was not for one object,
    // whose own job tells: a click may reach another object over it.
    const std::array<int32_t, 4> resources = level.ResourceAmounts();
    for (size_t r = 0; r < resources.size() && atOnce && before.targetEntry == 0; ++r) {
        m_inFlight->took = m_inFlight->took || resources[r] < before.resources[r];
    }
    m_inFlight->took = m_inFlight->took || (atOnce && BonusesOn(level) > before.bonusesOn);
    if (!before.targetPresent) {
        return;
    }
    // An object that had no job takes one or goes; one that had a job and
    // lets it go at once was told to (a lever released). A job that ends
    // later is not this order's doing.
    const auto* object = MapObjectOf(m_observer.Find(m_inFlight->target));
    // A job queued before the order may start meanwhile: that is not the
    // order's doing either.
    if (before.targetWork < 0.0f && JobsFor(before.jobs, before.targetEntry) == 0) {
        m_inFlight->took = m_inFlight->took || object == nullptr || object->workProgress >= 0.0f;
    } else if (atOnce) {
        m_inFlight->took = m_inFlight->took || (object != nullptr && object->workProgress < 0.0f);
    }
}

void OrderPlayer::Judge(Game::Level& level, uint32_t timeMs)
{
    InFlight flight = *m_inFlight;
    m_inFlight.reset();
    if (m_log != nullptr) {
        *m_log << FormatTime(timeMs) << (flight.took ? " taken" : " refused") << '\n';
    }
    // An order taken gives the player something to wait for.
    if (flight.took) {
        FinishIdle(timeMs);
    }
    if (flight.took && !flight.shopItem.empty()) {
        m_boughtOn[flight.target] = flight.shopItem;
    }
    // A job of the replay given in the prefix or by a click of the player's
    // own is done if taken; else the rest of the play gives it in its turn.
    auto found = std::find_if(m_pending.begin(), m_pending.end(),
                              [&](const Pending& p) { return p.job == flight.pending; });
    if (flight.source != Source::Replay && flight.took && found != m_pending.end()) {
        m_pending.erase(found);
    }
    // A lever the prefix let go is pulled again in the replay's turn: its
    // doors are what the later jobs need.
    if (flight.source == Source::Prefix && flight.took && LetGo(level, flight.target)) {
        PullAgainLater(flight.target, timeMs);
    }
    if (flight.source == Source::Replay) {
        if (found != m_pending.end() && flight.took) {
            m_pending.erase(found);
            m_lastTakenMs = flight.startMs;
        } else if (found != m_pending.end()) {
            ++found->refusals;
            found->retryAtMs = timeMs + std::min(kRetryMostMs, kRetryMs * found->refusals);
        }
    }
    if (flight.source == Source::Gather && !flight.took) {
        Retry& retry = m_gatherRetry[flight.target];
        retry.refusals = std::min(retry.refusals + 1, kGatherBackOffs);
        retry.atMs = timeMs + (kRetryMostMs << (retry.refusals - 1));
    }
    TidyUp(level, timeMs);
}

// A shop left open and the demolition button left on would take the next
// click for themselves.
void OrderPlayer::TidyUp(Game::Level& level, uint32_t timeMs)
{
    if (Game::ShopDialog* shop = ShownShop(level); shop != nullptr && shop->closeButton) {
        Give(PressAt(ControlScreenCentre(*shop->closeButton), timeMs), level);
    }
    if (level.DemolitionMode()) {
        GiveStep({JobStepKind::PressControl, 0, "pickaxe"}, level, timeMs);
    }
}

// A dialog that waits for the player gets what the replay gave it there.
void OrderPlayer::Answer(Game::Level& level, uint32_t timeMs)
{
    const DialogWatch::Shown* dialog = m_dialogs.Waiting(level);
    if (dialog == nullptr || !m_answered.insert({dialog->name, dialog->opening}).second) {
        return;
    }
    for (const DialogAnswer& answer : m_plan.answers) {
        if (answer.dialog == dialog->name && answer.opening == dialog->opening) {
            m_due.push_back({std::max(timeMs, dialog->openedMs + answer.delayMs),
                             JobStep{JobStepKind::PressPoint, 0, {}, answer.x, answer.y}});
        }
    }
}

void OrderPlayer::GatherTokens(Game::Level& level, uint32_t timeMs)
{
    constexpr uint32_t kTokenPauseMs = 500;
    if (timeMs < m_tokensPressedMs + kTokenPauseMs) {
        return;
    }
    const std::vector<ScreenPoint> tokens = RestingTokens(level);
    if (!tokens.empty()) {
        Give(PressAt(tokens.front(), timeMs), level);
        m_tokensPressedMs = timeMs;
    }
}

bool OrderPlayer::NextPrefix(Game::Level& level, uint32_t timeMs)
{
    if (m_prefixNext >= m_prefix.size()) {
        FinishPrefix(timeMs);
        return false;
    }
    const PrefixEntry& entry = m_prefix[m_prefixNext++];
    StartJob(entry.job, Source::Prefix,
             entry.replayJob >= 0 ? entry.replayJob : PendingLike(entry.job), level, timeMs);
    m_nextDecisionMs = m_inFlight->judgeAtMs + entry.waitMs;
    return true;
}

// A click of the explorer's own on a building, a talker or a purchase, that
// the replay gives too stands for the replay's first such job still to come
// (the hall upgraded at once, the priest talked to): it spends as it is
// taken, and a talk is had once. Another object's job may still be dropped
// once queued, so the replay's own stays.
int32_t OrderPlayer::PendingLike(const Job& job) const
{
    const Game::GameObject* target = m_observer.Find(job.target);
    if (dynamic_cast<const Game::BuildingObject*>(target) == nullptr &&
        dynamic_cast<const Game::NPC*>(target) == nullptr && ShopItemOf(job).empty()) {
        return -1;
    }
    const std::string label = job.Label();
    const auto like = std::find_if(m_pending.begin(), m_pending.end(), [&](const Pending& pending) {
        return m_plan.jobs[static_cast<size_t>(pending.job)].Label() == label;
    });
    return like != m_pending.end() ? like->job : -1;
}

void OrderPlayer::FinishPrefix(uint32_t timeMs)
{
    m_prefixDone = true;
    m_lastTakenMs = timeMs;
    m_deadlineMs =
        std::min(kLongestPlayMs, timeMs + std::max(kLeastFinishMs, kReplayWins * m_plan.winMs));
}

// A click on an object at work ends that work (a lever let go): it waits
// until the jobs given before it have begun, as they had in the replay.
bool OrderPlayer::Ready(const Game::Level& level, const Job& job) const
{
    const auto* object = MapObjectOf(m_observer.Find(job.target));
    if (object == nullptr || object->workProgress < 0.0f) {
        return true;
    }
    for (const QueuedJob& queued : QueuedJobs(level)) {
        const auto* target = Game::ObjectAs<Game::MapObject>(Handle(queued.target, true));
        if (target != nullptr && target->workProgress == 0.0f) {
            return false;
        }
    }
    // Nor while a lever is still being pulled: both held at once may be
    // what the level asks.
    for (const Handle& entry : level.objects) {
        const auto* lever = Game::ObjectAs<Game::DoorLever>(entry);
        const auto* holder =
            lever != nullptr ? Game::ObjectAs<Game::Worker>(lever->holder) : nullptr;
        if (holder != nullptr && !holder->held) {
            return false;
        }
    }
    return true;
}

// A purchase on a build place that holds another building (one bought out of
// turn, or one the replay never bought there) first pulls that down.
bool OrderPlayer::ClearPlaceFor(const Pending& pending, Game::Level& level, uint32_t timeMs)
{
    const Job& job = m_plan.jobs[static_cast<size_t>(pending.job)];
    const auto* place = Game::ObjectAs<Game::BuildPlace>(Handle(
        m_observer.Find(job.target) != nullptr ? m_observer.Find(job.target)->ownIndex : 0, true));
    const std::string item = ShopItemOf(job);
    if (item.empty() || place == nullptr || place->empty ||
        (pending.refusals == 0 && m_boughtOn[job.target] == item)) {
        return false;
    }
    auto* building =
        Game::ObjectAs<Game::BuildingObject>(Handle(BuildingOn(level, place->ownIndex), true));
    const std::string name = building != nullptr ? m_observer.NameOf(*building) : std::string();
    // One already coming down is waited for.
    if (name.empty() || !building->demolishable || building->demolishing) {
        return false;
    }
    m_boughtOn.erase(job.target);
    StartJob(Job{{JobStep{JobStepKind::PressControl, 0, "pickaxe"},
                  JobStep{JobStepKind::ClickObject, kPickaxeToClickMs, name}},
                 name,
                 false},
             Source::Gather, -1, level, timeMs);
    return true;
}

// Once the replay's jobs are given and the level still runs, or while the
// player is stuck, a click that went to another stage of its object (a field
// watered, not yet harvested) or whose work came undone (an alchemy that
// failed) is given again: the replay's clicks done on objects that still take
// one, other than buildings, levers and traders, whose clicks spend or undo.
// Whether any was.
bool OrderPlayer::RequeueUnfinished()
{
    std::set<std::string> given;
    for (const Pending& pending : m_pending) {
        given.insert(m_plan.jobs[static_cast<size_t>(pending.job)].target);
    }
    const size_t before = m_pending.size();
    for (size_t i = 0; i < m_plan.jobs.size(); ++i) {
        const Job& job = m_plan.jobs[i];
        const auto* object = MapObjectOf(m_observer.Find(job.target));
        if (job.steps.size() != 1 || job.steps.front().kind != JobStepKind::ClickObject ||
            object == nullptr || !object->selectable || object->workProgress >= 0.0f ||
            IsGathering(*object) || dynamic_cast<const Game::BuildingObject*>(object) != nullptr ||
            dynamic_cast<const Game::DoorLever*>(object) != nullptr ||
            dynamic_cast<const Game::Trader*>(object) != nullptr ||
            !given.insert(job.target).second || !m_givenAgain.insert(i).second) {
            continue;
        }
        m_pending.push_back({static_cast<int32_t>(i), 0, 0});
    }
    return m_pending.size() > before;
}

uint32_t OrderPlayer::ReplayGap(int32_t job) const
{
    if (job <= 0) {
        return 0;
    }
    const uint32_t at = m_plan.jobs[static_cast<size_t>(job)].replayMs;
    const uint32_t before = m_plan.jobs[static_cast<size_t>(job - 1)].replayMs;
    return at > before ? at - before : 0;
}

bool OrderPlayer::NextReplayJob(Game::Level& level, uint32_t timeMs)
{
    // A job on an object that is gone, or finished out of the replay's turn,
    // has nothing left to do.
    // The match's cells are played as the board stands, not as the replay
    // found it.
    // A gathering that keeps being refused (a tree felled before its turn)
    // is left to the gathering the player does anyway; a field's clicks sow
    // and harvest in their turn.
    std::erase_if(m_pending, [&](const Pending& pending) {
        const std::string& target = m_plan.jobs[static_cast<size_t>(pending.job)].target;
        Game::GameObject* object = m_observer.Find(target);
        const auto* source = MapObjectOf(object);
        return (!target.empty() && m_observer.Knows(target) && object == nullptr) ||
               dynamic_cast<Game::TicTacToeCell*>(object) != nullptr || Finished(object) ||
               (((source != nullptr && IsGathering(*source) && !IsField(*source)) ||
                 m_givenAgain.count(static_cast<size_t>(pending.job)) != 0) &&
                pending.refusals >= kGatheringRefusals);
    });
    if (m_pending.empty() && !RequeueUnfinished()) {
        return false;
    }
    if (m_pending.front().job != m_headJob) {
        m_headJob = m_pending.front().job;
        m_headSinceMs = std::max(timeMs, m_lastTakenMs + ReplayGap(m_headJob));
    }
    // A job that waits for the jobs before it to begin keeps the replay's
    // time after that.
    if (!Ready(level, m_plan.jobs[static_cast<size_t>(m_headJob)])) {
        m_headSinceMs = std::max(m_headSinceMs, timeMs + ReplayGap(m_headJob));
        return false;
    }
    if (timeMs < m_headSinceMs) {
        return false;
    }
    if (ClearPlaceFor(m_pending.front(), level, timeMs) ||
        (m_pending.front().refusals > 0 && OutOfReach(m_headJob) &&
         PullLeverAtRest(level, timeMs))) {
        return true;
    }
    // The replay's order holds while its next job is refused for a while:
    // later jobs may rely on it (a lever is let go once the other is held).
    const bool stuck = timeMs - m_headSinceMs >= kStuckMs;
    // A player stuck whose every settler holds a lever lets one go first: the
    // jobs he tries again want a settler.
    if (stuck && m_pending.front().refusals > 0 && LetGoOfLever(level, timeMs)) {
        return true;
    }
    if (stuck) {
        RequeueUnfinished();
    }
    // A player stuck pulls down a building that stands where a later
    // purchase goes, for what it gives back.
    for (const Pending& pending : m_pending) {
        if (stuck && ClearPlaceFor(pending, level, timeMs)) {
            return true;
        }
    }
    // A player stuck gathers before he tries again a later job refused: later
    // jobs may spend what the next needs. One not tried yet he tries.
    const bool saving = SavingForPutUp(level);
    for (const Pending& pending : m_pending) {
        if ((&pending != &m_pending.front() && SavesUpFor(pending)) ||
            (saving && Spends(m_plan.jobs[static_cast<size_t>(pending.job)]))) {
            continue;
        }
        if (pending.retryAtMs <= timeMs) {
            if (&pending != &m_pending.front() && pending.refusals > 0 && Gather(level, timeMs)) {
                return true;
            }
            if (!ClearPlaceFor(pending, level, timeMs)) {
                StartJob(m_plan.jobs[static_cast<size_t>(pending.job)], Source::Replay, pending.job,
                         level, timeMs);
            }
            return true;
        }
        if (!stuck) {
            return false;
        }
    }
    return false;
}

// A click of the player's own on a building the replay's next job clicks (a
// mill's wood collected) is that job: the replay's click would only repeat it.
void OrderPlayer::GatherClick(const std::string& name, Game::Level& level, uint32_t timeMs)
{
    const Job job = ClickJob(name);
    const int32_t like = PendingLike(job);
    const bool next = !m_pending.empty() && like == m_pending.front().job;
    StartJob(job, Source::Gather, next ? like : -1, level, timeMs);
}

// Whether the object yields a resource that an open goal asks to be held.
bool YieldsWanted(const Game::MapObject& object, const std::vector<OpenGoal>& open)
{
    const Game::ObjectInfo* row = object.actionInfo;
    const std::array<int32_t, Game::GoalItem::kResourceGoalCount> profits = {
        row->WoodProfit, row->StoneProfit, row->SilverProfit, row->FoodProfit};
    return std::ranges::any_of(open, [&](const OpenGoal& goal) {
        return goal.kind < Game::GoalItem::kResourceGoalCount && profits[goal.kind] > 0;
    });
}

// The free units gather, clear the way or tend the fields: any object on the
// level that yields a resource, stands in the way or is a field a goal waits
// on and takes a click, first those that yield what a goal asks to be held.
bool OrderPlayer::Gather(Game::Level& level, uint32_t timeMs)
{
    if (!QueuedJobs(level).empty()) {
        return false;
    }
    const std::vector<OpenGoal> open = OpenGoals(level);
    return GatherFrom(level, timeMs, &open) || GatherFrom(level, timeMs, nullptr);
}

// From the sources of what the goals ask for, when given; else from any: the
// one gathered least lately, so that every source has its turn (a boulder
// not only the bushes that keep growing back).
bool OrderPlayer::GatherFrom(Game::Level& level, uint32_t timeMs,
                             const std::vector<OpenGoal>* wanted)
{
    std::string chosen;
    uint32_t chosenMs = 0;
    for (const Handle& entry : level.objects) {
        auto* object = Game::ObjectAs<Game::MapObject>(entry);
        // A building's click upgrades it unless it has goods to collect.
        if (object == nullptr || !object->selectable || !object->reachable ||
            object->workProgress >= 0.0f || IsMainBuilding(*object) ||
            !(YieldsResources(*object) || IsObstacle(*object) || FieldToTend(*object)) ||
            (dynamic_cast<Game::BuildingObject*>(object) != nullptr && !object->InCollectMode()) ||
            (wanted != nullptr && !(YieldsResources(*object) && YieldsWanted(*object, *wanted)))) {
            continue;
        }
        const std::string name = m_observer.NameOf(*object);
        if (name.empty() || m_gatherRetry[name].atMs > timeMs || !PicksItself(level, *object)) {
            continue;
        }
        const auto last = m_lastGathered.find(name);
        const uint32_t lastMs = last != m_lastGathered.end() ? last->second : 0;
        if (chosen.empty() || lastMs < chosenMs) {
            chosen = name;
            chosenMs = lastMs;
        }
    }
    if (chosen.empty()) {
        return false;
    }
    m_lastGathered[chosen] = timeMs;
    GatherClick(chosen, level, timeMs);
    return true;
}

// Whether an open goal asks for a building of the kind.
bool GoalBuilds(const std::vector<OpenGoal>& open, const std::string& kind)
{
    const std::span<const char* const> columns = Game::LevelsInfo::GoalColumns();
    return std::ranges::any_of(open, [&](const OpenGoal& goal) {
        return goal.kind >= 0 && static_cast<size_t>(goal.kind) < columns.size() &&
               columns[static_cast<size_t>(goal.kind)] == "build " + kind + " goal";
    });
}

// A player who pulled down a building the replay works on buys it again on
// its place (one of its line that he can pay for: a stone pit for a mine): at
// once when a goal asks for its kind (a broken mill to be mended), else once
// the replay's next job has waited long.
bool OrderPlayer::PutUpAgain(Game::Level& level, uint32_t timeMs)
{
    if (!QueuedJobs(level).empty()) {
        return false;
    }
    const std::vector<OpenGoal> open = OpenGoals(level);
    const bool stuck = m_pending.empty() || timeMs - m_headSinceMs >= kStuckMs;
    for (const auto& [building, putUp] : m_putUps) {
        const bool asked = GoalBuilds(open, putUp.kind);
        const std::string kind = asked ? putUp.kind : KindToBuy(level, putUp.kind);
        // A purchase refused is tried again once it can be paid, or later.
        if (!PlaceFreed(building, putUp, level) || !(stuck || asked) ||
            (m_gatherRetry[putUp.place].atMs > timeMs && !CanBuyKind(level, kind))) {
            continue;
        }
        StartJob(Job{{JobStep{JobStepKind::ClickObject, 0, putUp.place},
                      JobStep{JobStepKind::ShopItem, kShopOpenMs, kind}},
                     putUp.place,
                     false},
                 Source::Gather, -1, level, timeMs);
        return true;
    }
    return false;
}

// A player whose every settler holds a lever lets one go for the work that
// waits.
bool OrderPlayer::LetGoOfLever(Game::Level& level, uint32_t timeMs)
{
    if (level.CountWorkersOffLevers() > 0) {
        return false;
    }
    // Not the one pulled last, when another is held: that one was pulled for
    // the work that waits.
    std::string chosen;
    int32_t held = 0;
    for (const Handle& entry : level.objects) {
        auto* lever = Game::ObjectAs<Game::DoorLever>(entry);
        const std::string name = lever != nullptr ? m_observer.NameOf(*lever) : std::string();
        if (lever == nullptr || Game::ObjectOf(lever->holder) == nullptr || name.empty()) {
            continue;
        }
        ++held;
        if (chosen.empty() || chosen == m_pulledLast) {
            chosen = name;
        }
    }
    // Held at once as the levers' goal asks: it counts them on its next look.
    const std::vector<OpenGoal> open = OpenGoals(level);
    if (chosen.empty() || std::ranges::any_of(open, [&](const OpenGoal& goal) {
            return goal.kind == Game::DoorLever::kUseLeverGoal && goal.target <= held;
        })) {
        return false;
    }
    GatherClick(chosen, level, timeMs);
    PullAgainLater(chosen, timeMs);
    // The settler let go for the job that waits: it is given next.
    m_pending.front().retryAtMs = 0;
    return true;
}

// Whether the lever of that name is at rest: nobody holds it or walks to.
bool OrderPlayer::LetGo(const Game::Level& level, const std::string& name) const
{
    const auto* lever = dynamic_cast<const Game::DoorLever*>(m_observer.Find(name));
    return lever != nullptr && Game::ObjectOf(lever->holder) == nullptr &&
           JobsFor(QueuedJobs(level), lever->ownIndex) == 0;
}

// A player saving up for a purchase refused before it (the mill his wood is
// for) lays no crossing and buys nothing else meanwhile.
bool OrderPlayer::SavesUpFor(const Pending& later) const
{
    const Job& job = m_plan.jobs[static_cast<size_t>(later.job)];
    if (ShopItemOf(job).empty() &&
        dynamic_cast<const Game::StagedCrossing*>(m_observer.Find(job.target)) == nullptr) {
        return false;
    }
    return std::any_of(m_pending.data(), &later, [&](const Pending& earlier) {
        return earlier.refusals > 0 &&
               !ShopItemOf(m_plan.jobs[static_cast<size_t>(earlier.job)]).empty();
    });
}

// Whether the building was pulled down and nothing stands on its place.
bool OrderPlayer::PlaceFreed(const std::string& building, const PutUp& putUp,
                             const Game::Level& level) const
{
    const Game::GameObject* place = m_observer.Find(putUp.place);
    return m_observer.Find(building) == nullptr && place != nullptr &&
           BuildingOn(level, place->ownIndex) == 0;
}

// Whether a building to be put up again waits for its price: gone, its place
// free, its purchase refused.
bool OrderPlayer::SavingForPutUp(const Game::Level& level) const
{
    return std::ranges::any_of(m_putUps, [&](const auto& entry) {
        const auto refused = m_gatherRetry.find(entry.second.place);
        return PlaceFreed(entry.first, entry.second, level) && refused != m_gatherRetry.end() &&
               refused->second.refusals > 0;
    });
}

// Whether the job costs wood or stone, as a purchase does.
bool OrderPlayer::Spends(const Job& job) const
{
    const auto* object = MapObjectOf(m_observer.Find(job.target));
    const Game::ObjectInfo* row = object != nullptr ? object->actionInfo : nullptr;
    return !ShopItemOf(job).empty() ||
           (row != nullptr && (row->WoodCost > 0 || row->StoneCost > 0));
}

// Whether the replay's job is for an object the settlers cannot reach.
bool OrderPlayer::OutOfReach(int32_t job) const
{
    const auto* object = MapObjectOf(m_observer.Find(m_plan.jobs[static_cast<size_t>(job)].target));
    return object != nullptr && !object->reachable;
}

// A player whose settlers are shut out (a gate closed behind them) pulls a
// lever again.
bool OrderPlayer::PullLeverAtRest(Game::Level& level, uint32_t timeMs)
{
    for (const Handle& entry : level.objects) {
        const auto* lever = Game::ObjectAs<Game::DoorLever>(entry);
        const std::string name = lever != nullptr ? m_observer.NameOf(*lever) : std::string();
        if (name.empty() || !LetGo(level, name) || !lever->selectable ||
            m_gatherRetry[name].atMs > timeMs) {
            continue;
        }
        GatherClick(name, level, timeMs);
        return true;
    }
    return false;
}

// The replay's pull of a lever let go is given again in its turn, unless that
// turn is past, and not at once: the settler let go for other work.
void OrderPlayer::PullAgainLater(const std::string& lever, uint32_t timeMs)
{
    const auto pull = std::find_if(m_plan.jobs.begin() + std::max(m_headJob, 0), m_plan.jobs.end(),
                                   [&](const Job& job) { return job.target == lever; });
    if (pull == m_plan.jobs.end()) {
        return;
    }
    const auto job = static_cast<int32_t>(pull - m_plan.jobs.begin());
    const auto at = std::find_if(m_pending.begin(), m_pending.end(),
                                 [&](const Pending& pending) { return pending.job >= job; });
    if (at == m_pending.end() || at->job != job) {
        m_pending.insert(at, Pending{job, timeMs + kStuckMs, 0});
    }
}

// A player who did not win a round of the match takes the offer to skip
// the rest: the level asks no more of the match than that.
void OrderPlayer::SkipMatch(Game::Level& level, uint32_t timeMs)
{
    constexpr uint32_t kSkipPauseMs = 1000;
    const auto* match = Game::ObjectAs<Game::TicTacToeGame>(level.miniGame);
    if (match == nullptr || timeMs < m_skipPressedMs + kSkipPauseMs) {
        return;
    }
    const Game::Control* press = nullptr;
    if (const auto* button = Game::ObjectAs<Game::TicTacToeSkipButton>(match->skipButton);
        button != nullptr && button->shown &&
        button->slide >= Game::TicTacToeSkipButton::kTouchableSlide) {
        press = button;
    }
    for (const Handle& object : level.objects) {
        const auto* dialog = Game::ObjectAs<Game::TicTacToeSkipDialog>(object);
        if (dialog != nullptr && !dialog->choiceMade && dialog->skipChoice) {
            press = Game::ObjectAs<Game::Button>(dialog->skipChoice);
        }
    }
    if (press != nullptr) {
        Give(PressAt(ControlScreenCentre(*press), timeMs), level);
        m_skipPressedMs = timeMs;
    }
}

// The player's turn of a tic-tac-toe match: a winning cell, else a block,
// else the best cell as the computer would score it for the other side.
bool OrderPlayer::PlayMatch(Game::Level& level, uint32_t timeMs)
{
    auto* match = Game::ObjectAs<Game::TicTacToeGame>(level.miniGame);
    if (match == nullptr || !match->running || match->turn != 1 || match->cells.Count() == 0 ||
        !Game::ObjectAs<Game::TicTacToeCell>(match->cells.At(0))->clickable) {
        return false;
    }
    Game::TicTacToeBoard board = Game::TicTacToeBot::BoardOf(level.miniGame);
    for (int32_t& piece : board.pieces) {
        piece = -piece;
    }
    int32_t cell = Game::TicTacToeBot::WinOrBlock(board);
    if (cell < 0) {
        const std::vector<int32_t> best =
            Game::TicTacToeBot::BestCells(board, Game::TicTacToeBot::ScoreCells(board));
        cell = best.empty() ? -1 : best.front();
    }
    Game::GameObject* target =
        cell < 0 ? nullptr
                 : Game::ObjectOf(match->GetCell(cell % Game::TicTacToeBoard::kColumns,
                                                 cell / Game::TicTacToeBoard::kColumns));
    const std::string name = target != nullptr ? m_observer.NameOf(*target) : std::string();
    if (name.empty()) {
        return false;
    }
    GatherClick(name, level, timeMs);
    // A free cell on the player's turn takes the move.
    m_inFlight->took = true;
    return true;
}

// On a plague level the player catches the rats that run and sends the
// druid to the houses that fall sick, whatever else is to be done.
bool OrderPlayer::TendPlague(Game::Level& level, uint32_t timeMs)
{
    for (const Handle& entry : level.objects) {
        auto* rat = Game::ObjectAs<Game::PlagueRat>(entry);
        if (rat != nullptr && rat->visible && rat->acceptsTouch && PicksItself(level, *rat)) {
            Give(PressAt(TouchCentre(rat, level), timeMs), level);
            return true;
        }
    }
    for (const Handle& entry : level.objects) {
        auto* house = Game::ObjectAs<Game::PlagueHouse>(entry);
        const std::string name = house != nullptr ? m_observer.NameOf(*house) : std::string();
        if (house == nullptr || !house->infected || house->workProgress >= 0.0f || name.empty() ||
            m_gatherRetry[name].atMs > timeMs) {
            continue;
        }
        GatherClick(name, level, timeMs);
        return true;
    }
    return false;
}

void OrderPlayer::Decide(Game::Level& level, uint32_t timeMs)
{
    if (m_inFlight || timeMs < m_nextDecisionMs || m_dialogs.Waiting(level) != nullptr) {
        return;
    }
    m_nextDecisionMs = timeMs + kDecisionMs;
    if (!m_prefixDone && NextPrefix(level, timeMs)) {
        return;
    }
    if (PlayMatch(level, timeMs) || TendPlague(level, timeMs)) {
        return;
    }
    if (NextReplayJob(level, timeMs)) {
        return;
    }
    // A player whose only open goal is the levers', which counts them only
    // while they are held, pulls those at rest; one short of what the next
    // job needs, or with none of the replay's jobs left (a root out of reach
    // in its turn), gathers and clears the way meanwhile.
    if (OnlyLeversLeft(level)) {
        PullLeverAtRest(level, timeMs);
    } else if ((m_pending.empty() || SavingForPutUp(level) ||
                (m_pending.front().refusals > 0 && !LetGoOfLever(level, timeMs))) &&
               !PutUpAgain(level, timeMs)) {
        Gather(level, timeMs);
    }
}

void OrderPlayer::BeforeStep(Game::Level& level, uint32_t timeMs)
{
    Answer(level, timeMs);
    GatherTokens(level, timeMs);
    SkipMatch(level, timeMs);
    Decide(level, timeMs);
    std::stable_sort(m_due.begin(), m_due.end(),
                     [](const Due& a, const Due& b) { return a.atMs < b.atMs; });
    size_t given = 0;
    for (; given < m_due.size() && m_due[given].atMs <= timeMs; ++given) {
        GiveStep(m_due[given].step, level, timeMs);
    }
    m_due.erase(m_due.begin(), m_due.begin() + static_cast<std::ptrdiff_t>(given));
}

void OrderPlayer::FinishIdle(uint32_t timeMs)
{
    if (m_idleFrom && timeMs - *m_idleFrom > kIdleReportMs &&
        (!m_result.idle || timeMs - *m_idleFrom > m_result.idle->lengthMs)) {
        m_result.idle = IdleStretch{*m_idleFrom, timeMs - *m_idleFrom};
    }
    m_idleFrom.reset();
}

void OrderPlayer::AfterStep(Game::Level& level, uint32_t timeMs)
{
    Watch(level, timeMs);
    // A new settler may do what one alone could not (a boulder for two): the
    // player tries again at once what was refused.
    const auto* hall = Game::ObjectAs<Game::MainBuilding>(level.mainBuilding);
    const int32_t settlers = hall != nullptr ? hall->workers.Count() : 0;
    if (settlers > m_settlers) {
        m_gatherRetry.clear();
    }
    m_settlers = settlers;
    if (m_inFlight && timeMs >= m_inFlight->judgeAtMs && m_due.empty()) {
        Judge(level, timeMs);
    }
    // The prefix's waits are the order's own; after it, everything is tried.
    // So is the pause the replay took before its next job, which the explorer
    // copies: a player would have given the job.
    const bool pausing = m_headJob >= 0 && timeMs < m_headSinceMs;
    const bool idle =
        m_prefixDone && !pausing && QueuedJobs(level).empty() && level.modalStack.Count() == 0;
    if (!idle) {
        FinishIdle(timeMs);
    } else if (!m_idleFrom) {
        m_idleFrom = timeMs;
    }
}

// The jobs of the prefix: the replay's out of turn, and the level's others.
class PrefixDraw {
public:
    PrefixDraw(Game::Level& level, const ReplayPlan& plan, const TraceObserver& observer);
    std::vector<PrefixEntry> Draw(uint32_t seed) const;

private:
    void AddOffers(Game::Level& level, const TraceObserver& observer);

    const ReplayPlan& m_plan;
    std::vector<Job> m_offers;
};

PrefixDraw::PrefixDraw(Game::Level& level, const ReplayPlan& plan, const TraceObserver& observer)
    : m_plan(plan)
{
    AddOffers(level, observer);
}

void PrefixDraw::AddOffers(Game::Level& level, const TraceObserver& observer)
{
    constexpr int32_t kShopPages = 3;
    constexpr int32_t kMostItemsOnAPage = 6;
    for (const Handle& entry : level.objects) {
        auto* object = Game::ObjectAs<Game::MapObject>(entry);
        const std::string name = object != nullptr ? observer.NameOf(*object) : std::string();
        if (name.empty() || !object->selectable) {
            continue;
        }
        m_offers.push_back(ClickJob(name));
        if (Game::ObjectAs<Game::BuildPlace>(entry) != nullptr) {
            for (int32_t page = 0; page < kShopPages; ++page) {
                for (int32_t item = 0; item < kMostItemsOnAPage; ++item) {
                    m_offers.push_back(
                        Job{{JobStep{JobStepKind::ClickObject, 0, name},
                             JobStep{JobStepKind::ShopItem, kShopOpenMs,
                                     std::to_string(page) + ":" + std::to_string(item)}},
                            name,
                            false});
                }
            }
        }
        if (object->demolishable && !IsMainBuilding(*object)) {
            m_offers.push_back(Job{{JobStep{JobStepKind::PressControl, 0, "pickaxe"},
                                    JobStep{JobStepKind::ClickObject, kPickaxeToClickMs, name}},
                                   name,
                                   false});
        }
    }
    const auto* hud = Game::ObjectAs<Game::GUI>(level.hud);
    const int32_t bonuses = hud != nullptr && hud->bonusBar ? hud->bonusBar->bonuses.Count() : 0;
    for (int32_t bonus = 1; bonus <= bonuses; ++bonus) {
        m_offers.push_back(Job{
            {JobStep{JobStepKind::PressControl, 0, "bonus" + std::to_string(bonus)}}, {}, false});
    }
}

std::vector<PrefixEntry> PrefixDraw::Draw(uint32_t seed) const
{
    Random random(seed);
    const uint32_t jobs = static_cast<uint32_t>(m_plan.jobs.size());
    const uint32_t length = 1 + Below(random, std::max<uint32_t>(jobs, 2));
    std::vector<bool> taken(m_plan.jobs.size(), false);
    std::vector<PrefixEntry> prefix;
    for (uint32_t i = 0; i < length; ++i) {
        PrefixEntry entry;
        const uint32_t pick = Below(random, jobs + static_cast<uint32_t>(m_offers.size()));
        if (pick < jobs && !taken[pick]) {
            taken[pick] = true;
            entry.job = m_plan.jobs[pick];
            entry.replayJob = static_cast<int32_t>(pick);
        } else if (pick >= jobs) {
            entry.job = m_offers[pick - jobs];
        } else {
            continue;
        }
        const bool longWait = Below(random, 8) == 0;
        entry.waitMs = Below(random, longWait ? kLongWaitMostMs : kShortWaitMostMs);
        prefix.push_back(std::move(entry));
    }
    return prefix;
}

} // namespace

OrderResult PlayOrder(const TraceRequest& request, const ReplayPlan& plan,
                      const std::optional<std::vector<PrefixEntry>>& prefix, uint32_t seed,
                      std::ostream* log)
{
    Game::Level& start = EnterLevel(request);
    TraceObserver observer;
    observer.Start(start);
    DialogWatch dialogs;
    std::vector<PrefixEntry> order =
        prefix ? *prefix : PrefixDraw(start, plan, observer).Draw(seed);
    OrderPlayer player(start, plan, order, observer, dialogs, log);
    player.Result().prefix = std::move(order);
    std::ostream ignored(nullptr);
    uint32_t time = kStepMs;
    for (; time <= player.DeadlineMs(); time += kStepMs) {
        player.BeforeStep(CurrentLevel(), time);
        Step(false);
        if (gGame->currentLevel.IsNull()) {
            break;
        }
        Game::Level& level = CurrentLevel();
        observer.AfterStep(level, time, log ? *log : ignored);
        dialogs.AfterStep(level, time);
        player.AfterStep(level, time);
        if (level.completed) {
            player.Result().won = true;
            break;
        }
    }
    OrderResult& result = player.Result();
    player.FinishIdle(time);
    result.endMs = time;
    if (!result.won && !gGame->currentLevel.IsNull()) {
        result.openGoals = OpenGoals(CurrentLevel());
    }
    return std::move(result);
}

} // namespace levelplay
