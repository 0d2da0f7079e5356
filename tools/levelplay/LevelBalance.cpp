/*
 * Compares what a level gives the player with what its goals cost, and its three-star time with
 * the time its replay wins in. CountGoalNeeds is the core: it walks the level's goals, picks the
 * cheapest objects that can advance each one and adds up their costs, and GoalNeeds, GoalWorks and
 * WorksNoGoalNeeds are views of its result. PrintBalance first measures the levels in one game,
 * then has the replays traced for their wins, and prints a line for each level. The cost rows
 * belong to the running game, so the functions that look them up need one started.
 */
#include "tools/levelplay/LevelBalance.h"

#include "buildings/Chapel.h"
#include "buildings/StagedCrossing.h"
#include "buildings/TotemOfRain.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "gamedata/LevelsInfo.h"
#include "hud/GoalAdvancers.h"
#include "objects/MapObject.h"
#include "objects/ObjectsInfo.h"
#include "tools/levelplay/HeadlessGame.h"
#include "tools/levelplay/PlaySession.h"
#include "tools/levelplay/Replay.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace levelplay {

namespace {

// Regular levels are 1 to 40 in chapters of ten; a higher number is a bonus level.
constexpr int32_t kRegularLevels = 40;
constexpr int32_t kLevelsPerChapter = 10;
// StockKeepsToShare lets levels 1 to 3 pass whatever their stock.
constexpr int32_t kTutorialLevels = 3;
// By chapter.
constexpr MarginBand kChapterBands[] = {{45, 75}, {35, 55}, {25, 40}, {15, 30}};
// The order must stay that of Stock (wood, stone, silver, food), since a position found here is
// used as an index into one.
constexpr std::array<std::string_view, 4> kResourceGoals = {"wood goal", "stone goal",
                                                            "silver goal", "food goal"};

} // namespace

// The returned pointer leads into the running game's own table, so it must not be kept past that
// game's end.
const Game::ObjectInfo* CostRowNamed(std::string_view name)
{
    for (const Game::ObjectsInfo::Kind& kind : Game::ObjectsInfo::Kinds()) {
        if (name == kind.name) {
            return &(gGame->objectsInfo.*kind.row);
        }
    }
    return nullptr;
}

std::string CostRowName(const Game::ObjectInfo* row)
{
    for (const Game::ObjectsInfo::Kind& kind : Game::ObjectsInfo::Kinds()) {
        // Rows are told apart by address, not by content: a copy of a row, or null, gets the empty
        // name.
        if (&(gGame->objectsInfo.*kind.row) == row) {
            return kind.name;
        }
    }
    return {};
}

// A column named "build woodfactory2 goal" would be cut to "woodfactory2" and looked up under that
// name. Columns without the leading "build " give null. The kind is used as an index unchecked, so
// it must be one of the goal columns.
const Game::ObjectInfo* BuiltRow(int32_t kind)
{
    constexpr std::string_view prefix = "build ";
    constexpr std::string_view suffix = " goal";
    std::string_view name = Game::LevelsInfo::GoalColumns()[size_t(kind)];
    if (!name.starts_with(prefix)) {
        return nullptr;
    }
    name.remove_prefix(prefix.size());
    if (name.ends_with(suffix)) {
        name.remove_suffix(suffix.size());
    }
    return CostRowNamed(name);
}

namespace {

// The row a goal asks the object to pay for: its upgrade for upgrade goals,
// the named building's for build goals, whose place or ruin has no row of
// its own.
const Game::ObjectInfo* GoalRow(int32_t kind, const Game::MapObject& object)
{
    const std::string_view column = Game::LevelsInfo::GoalColumns()[size_t(kind)];
    // An upgrade goal on an object with no upgrade row falls through to the object's action row at
    // the end, which may itself be null.
    if (column.starts_with("upgrade") && object.upgradeInfo != nullptr) {
        return object.upgradeInfo;
    }
    if (const Game::ObjectInfo* built = BuiltRow(kind)) {
        return built;
    }
    return object.actionInfo;
}

Stock CostOf(const Game::ObjectInfo& row)
{
    return {row.WoodCost, row.StoneCost, row.SilverCost, row.FoodCost};
}

void Add(Stock& sum, const Stock& more)
{
    for (size_t i = 0; i < sum.size(); ++i) {
        sum[i] += more[i];
    }
}

// The rows of the stages still to build of a build in stages of its own rows
// (the chapel, the totem of rain); nothing for other objects.
template <class Staged> std::optional<Stock> StagesLeft(const Game::MapObject& object)
{
    const auto* staged = dynamic_cast<const Staged*>(&object);
    // No value means the object is of another type; a stock of zeros means a staged build with
    // nothing left to pay. PaidFor needs the difference, as it stops at the first value it gets.
    if (staged == nullptr) {
        return std::nullopt;
    }
    Stock paid{};
    // The current stage is still unpaid and counts: at stage 2 of five rows, rows 2, 3 and 4 are
    // added.
    for (int32_t stage = staged->stage; stage < staged->stageRows.Count(); ++stage) {
        Add(paid, CostOf(staged->stageRows.At(stage)));
    }
    return paid;
}

// What the object is paid to serve its goal: every stage still to build of
// a build in stages, each stage of a staged crossing at its one row.
Stock PaidFor(const Game::MapObject& object, const Game::ObjectInfo& row)
{
    // Both instantiations have the same signature, so the loop can try them in turn. A build with
    // rows of its own ignores the row passed in.
    for (const auto stages : {StagesLeft<Game::Chapel>, StagesLeft<Game::TotemOfRain>}) {
        if (const std::optional<Stock> paid = stages(object)) {
            return *paid;
        }
    }
    const auto* crossing = dynamic_cast<const Game::StagedCrossing*>(&object);
    // A crossing pays the same row once for each stage left, so two stages left at 10 wood make
    // 20; other objects pay once.
    const int32_t payments =
        crossing != nullptr ? Game::StagedCrossing::kStages - crossing->stage : 1;
    Stock paid = CostOf(row);
    for (int32_t& amount : paid) {
        amount *= payments;
    }
    return paid;
}

// The costs of the objects that can advance the goal kind, cheapest first.
std::vector<std::pair<const Game::MapObject*, Stock>> Candidates(const Game::Level& level,
                                                                 int32_t kind)
{
    std::vector<std::pair<const Game::MapObject*, Stock>> found;
    for (const Handle& handle : level.objects) {
        const auto* object = Game::ObjectAs<Game::MapObject>(handle);
        if (object == nullptr || !Game::CanAdvanceGoal(kind, *object)) {
            continue;
        }
        const Game::ObjectInfo* row = GoalRow(kind, *object);
        // An object without a row costs nothing and so sorts to the front.
        found.emplace_back(object, row != nullptr ? PaidFor(*object, *row) : Stock{});
    }
    // A stable sort keeps objects of equal cost in the level's own order, so ties always fall the
    // same way.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return Total(a.second) < Total(b.second);
    });
    return found;
}

int32_t Percent(float share)
{
    // Rounds to the nearest whole percent: 0.4567 gives 46.
    return int32_t(std::lround(share * 100.0f));
}

// What the level table and the level itself say of one level.
struct Measure {
    Stock start{};
    Stock needs{};
    std::array<float, 3> starTimes{};
};

// An empty map tells PrintBalance that nothing could be measured. The measures are plain numbers,
// so they outlive the game.
std::map<int32_t, Measure> MeasureLevels(const std::string& gameFolder, std::ostream& err)
{
    PlaySession session(gameFolder);
    if (!StartGame()) {
        err << "the game could not start in " << gameFolder << '\n';
        return {};
    }
    std::map<int32_t, Measure> measures;
    for (int32_t number = 1; number <= gGame->levelsInfo.Count(); ++number) {
        const Game::LevelInfo& row = gGame->levelsInfo.At(number - 1);
        // The needs are counted straight after the load, while the level is the current one and
        // its objects are untouched by any step. Levels count from 1 and table rows from 0.
        measures[number] = {
            StartStock(row), GoalNeeds(LoadLevel(number), row), {row.Time1, row.Time2, row.Time3}};
    }
    StopGame();
    return measures;
}

std::string Share(const Measure& measure)
{
    // Without needs there is nothing to divide by, so a dash stands for the share. A start of 30
    // against needs of 120 gives 25%.
    if (Total(measure.needs) <= 0) {
        return "-";
    }
    return std::to_string(Percent(float(Total(measure.start)) / float(Total(measure.needs)))) + "%";
}

// A level with no known win gets a dash for both the replay time and the margin.
void PrintLevel(int32_t number, const Measure& measure, std::optional<float> win, std::ostream& out)
{
    const auto& times = measure.starTimes;
    out << number << " chapter " << ChapterOf(number) << " stock " << StockText(measure.start)
        << " needs " << StockText(measure.needs) << " share " << Share(measure) << " replay "
        << (win ? FormatTime(uint32_t(std::lround(*win * 1000.0f))) : "-") << " stars " << times[0]
        << ' ' << times[1] << ' ' << times[2] << " margin "
        << (win && *win > 0.0f ? std::to_string(MarginPercent(times[0], *win)) + "%" : "-") << " ("
        << MarginBandOf(number).least << '-' << MarginBandOf(number).most << "%)\n";
}

void WarnOfMargin(int32_t number, float threeStarSeconds, float winSeconds, std::ostream& err)
{
    if (const std::string problem = MarginProblem(number, threeStarSeconds, winSeconds);
        !problem.empty()) {
        err << number << " warning: " << problem << '\n';
    }
}

} // namespace

std::string StockText(const Stock& stock)
{
    std::ostringstream text;
    text << stock[0] << ' ' << stock[1] << ' ' << stock[2] << ' ' << stock[3];
    return text.str();
}

int32_t Total(const Stock& stock)
{
    // The four resources weigh the same, so a unit of silver counts as much as a unit of wood.
    return stock[0] + stock[1] + stock[2] + stock[3];
}

// The result is the index into a Stock, or -1 for a goal that is not about gathering a resource.
int32_t ResourceOfGoal(int32_t kind)
{
    const std::string_view column = Game::LevelsInfo::GoalColumns()[size_t(kind)];
    const auto found = std::find(kResourceGoals.begin(), kResourceGoals.end(), column);
    return found == kResourceGoals.end() ? -1 : int32_t(found - kResourceGoals.begin());
}

Stock StartStock(const Game::LevelInfo& row)
{
    return {row.WoodStart, row.StoneStart, row.SilverStart, row.FoodStart};
}

namespace {

// The goals' needs and the objects counted for them, each with what it pays.
struct CountedNeeds {
    Stock needs{};
    // Keyed by object, so that none is paid for twice. The pointers belong to the level and hold
    // only while it is loaded.
    std::map<const Game::MapObject*, Stock> objects;
};

CountedNeeds CountGoalNeeds(const Game::Level& level, const Game::LevelInfo& row)
{
    CountedNeeds counted;
    for (int32_t kind = 0; kind < row.Goals.Count(); ++kind) {
        const int32_t amount = row.Goals.At(kind).Amount;
        if (amount <= 0) {
            continue;
        }
        if (const int32_t resource = ResourceOfGoal(kind); resource >= 0) {
            // A resource goal needs its amount itself; no object is counted for it.
            counted.needs[size_t(resource)] += amount;
            continue;
        }
        int32_t taken = 0;
        for (const auto& [object, cost] : Candidates(level, kind)) {
            // The amount is tested first because emplace inserts: the other way round, objects
            // beyond the goal's amount would be marked as counted. With an amount of 2 and costs
            // 5, 8 and 12, the 5 already taken by an earlier goal, this adds 8 and 12. Too few
            // candidates simply leave the sum smaller.
            if (taken < amount && counted.objects.emplace(object, cost).second) {
                Add(counted.needs, cost);
                ++taken;
            }
        }
    }
    return counted;
}

} // namespace

Stock GoalNeeds(const Game::Level& level, const Game::LevelInfo& row)
{
    return CountGoalNeeds(level, row).needs;
}

std::vector<std::pair<const Game::MapObject*, Stock>> GoalWorks(const Game::Level& level,
                                                                const Game::LevelInfo& row)
{
    const CountedNeeds counted = CountGoalNeeds(level, row);
    // The order is that of the map's pointer keys, not that of the level's objects.
    return {counted.objects.begin(), counted.objects.end()};
}

// An object that could serve a goal is listed too when cheaper ones already filled the amount.
// Objects without an action row are left out.
std::vector<std::pair<const Game::MapObject*, Stock>> WorksNoGoalNeeds(const Game::Level& level,
                                                                       const Game::LevelInfo& row)
{
    const CountedNeeds counted = CountGoalNeeds(level, row);
    std::vector<std::pair<const Game::MapObject*, Stock>> works;
    for (const Handle& handle : level.objects) {
        const auto* object = Game::ObjectAs<Game::MapObject>(handle);
        if (object != nullptr && object->actionInfo != nullptr &&
            !counted.objects.contains(object)) {
            works.emplace_back(object, PaidFor(*object, *object->actionInfo));
        }
    }
    return works;
}

bool StockKeepsToShare(int32_t level, const Stock& start, const Stock& needs)
{
    // Multiplying both sides avoids a division and its rounding; a start exactly at the share
    // still passes.
    return level <= kTutorialLevels || Total(needs) <= 0 ||
           Total(start) * 100 <= Total(needs) * kMostStockShare;
}

MarginBand MarginBandOf(int32_t level)
{
    // Level 12 is in chapter 2 and gets 35 to 55. The clamp keeps a bonus level past the fourth on
    // the last band.
    return kChapterBands[size_t(std::clamp(ChapterOf(level), 1, 4) - 1)];
}

// A three-star time of 150 s over a win at 100 s is a margin of 50. The win time is the divisor
// and must be above zero.
int32_t MarginPercent(float threeStarSeconds, float winSeconds)
{
    return Percent(threeStarSeconds / winSeconds - 1.0f);
}

std::string MarginProblem(int32_t level, float threeStarSeconds, float winSeconds)
{
    const MarginBand band = MarginBandOf(level);
    const int32_t margin = MarginPercent(threeStarSeconds, winSeconds);
    // Both ends of the band are allowed, and the rounded margin is what counts. In chapter 1, 150
    // s over 100 s passes with 50, while 140 s gives 40 and is reported.
    if (margin >= band.least && margin <= band.most) {
        return {};
    }
    return "three-star margin " + std::to_string(margin) + "% over the replay's win at " +
           FormatTime(uint32_t(std::lround(winSeconds * 1000.0f))) + " s is outside " +
           std::to_string(band.least) + '-' + std::to_string(band.most) + '%';
}

std::vector<float> ThreeStarTimes(const std::string& gameFolder)
{
    PlaySession session(gameFolder);
    if (!StartGame()) {
        return {};
    }
    std::vector<float> times;
    for (int32_t number = 1; number <= gGame->levelsInfo.Count(); ++number) {
        // The time of level n ends up at index n - 1.
        times.push_back(gGame->levelsInfo.At(number - 1).Time1);
    }
    StopGame();
    return times;
}

// Levels whose replay is absent, unreadable or does not win have no entry, so a caller must look a
// number up and not count positions.
std::map<int32_t, float> ReplayWins(const std::string& gameFolder, const std::string& replayFolder,
                                    int32_t levels, std::ostream& err)
{
    std::map<int32_t, float> wins;
    for (int32_t number = 1; number <= levels; ++number) {
        const auto path = ReplayPath(replayFolder, number);
        if (!std::filesystem::exists(path)) {
            continue;
        }
        std::string error;
        const auto replay = ReadReplay(path, error);
        if (!replay) {
            err << error << '\n';
            continue;
        }
        std::ostringstream trace;
        std::ostringstream ignored;
        TraceLevel(ReplayRequest(gameFolder, number, *replay), trace, ignored);
        // The win time is read back out of the trace's text, which is why the trace goes to a
        // string; the second stream is dropped.
        if (const auto seconds = WinSeconds(trace.str())) {
            wins[number] = *seconds;
        }
    }
    return wins;
}

int32_t ChapterOf(int32_t level)
{
    // Levels 1 to 10 give chapter 1, 11 gives 2 and 40 gives 4. Bonus levels stand for one chapter
    // each: 41 for the first, 42 for the second.
    return IsBonusLevel(level) ? level - kRegularLevels : (level - 1) / kLevelsPerChapter + 1;
}

bool IsBonusLevel(int32_t level)
{
    return level > kRegularLevels;
}

int PrintBalance(const std::string& gameFolder, const std::string& replayFolder, std::ostream& out,
                 std::ostream& err)
{
    // The lines are gathered here and written at the end, so a failure halfway prints no partial
    // table. Warnings go to the error stream at once.
    std::ostringstream lines;
    try {
        const auto measures = MeasureLevels(gameFolder, err);
        if (measures.empty()) {
            return 2;
        }
        // The measures are numbered from 1 without gaps, so their count is also the last level's
        // number.
        const auto wins = ReplayWins(gameFolder, replayFolder, int32_t(measures.size()), err);
        for (const auto& [number, measure] : measures) {
            const auto win = wins.find(number);
            PrintLevel(number, measure,
                       win != wins.end() ? std::optional<float>(win->second) : std::nullopt, lines);
            if (win != wins.end()) {
                WarnOfMargin(number, measure.starTimes[0], win->second, err);
            }
        }
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return 2;
    }
    out << lines.str();
    return 0;
}

} // namespace levelplay
