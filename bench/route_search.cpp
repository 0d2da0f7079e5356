// Route search on the full 102 x 76 grid: the game's search against a plain
// A* (a binary heap, the same step costs, links and estimate) on a long maze
// route, a search that fails after filling the grid, and a route over a path
// link; and the walk grid's refresh of level 1 with 50 tasks planning routes.
// At the end, each case's game search time over the plain A*'s (the best run
// of each with --benchmark_repetitions).
#include "descriptors/ObjectEditor.h"
#include "engine/app/App.h"
#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"
#include "objects/MapObject.h"
#include "platform/system/Clock.h"
#include "units/navigation/LevelMap.h"
#include "units/navigation/PathMap.h"
#include "units/people/Human.h"
#include "units/tasks/Task.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <queue>
#include <string>
#include <vector>

namespace {

// Both ends are points on the map, not cells; PointToCell converts them.
struct SearchCase {
    IntPoint from;
    IntPoint to;
};

// Walls every fourth column with a gap at the bottom and the top in turn; a
// closed box around (96, 70); a path link over the wall at column 50 of the
// second map.
PathMap& MazeMap()
{
    static PathMap map;
    static const bool made = [] {
        for (NavCell& cell : map.cells) {
            // The walls stand at columns 2, 6, 10 and so on to 86. Column 2 is blocked in rows 0
            // to 73, leaving 74 and 75 open; column 6 is blocked from row 2 down, leaving 0 and 1
            // open. A route across must therefore run nearly the full height between walls.
            const bool wall = cell.column % 4 == 2 && cell.column < 90 &&
                              (cell.column % 8 == 2 ? cell.row < 74 : cell.row > 1);
            const bool box = cell.column >= 94 && cell.column <= 98 && cell.row >= 68 &&
                             cell.row <= 72 && !(cell.column == 96 && cell.row == 70);
            cell.value = wall || box ? 0 : 1;
        }
        return true;
    }();
    return made ? map : map;
}

PathMap& LinkedMap()
{
    // Static, because the link is given its address and the map it belongs to lives until the
    // program ends.
    static SplineLinkData path{60.0f, 1, -1};
    static PathMap map;
    static const bool made = [] {
        for (NavCell& cell : map.cells) {
            // Column 50 is blocked over its whole height, so the two halves are joined by the link
            // alone.
            cell.value = cell.column == 50 ? 0 : 1;
        }
        map.SetSplineLinks({{0, 45, 10, 55, 60, &path, 0}});
        return true;
    }();
    return made ? map : map;
}

const SearchCase kMazeRoute = {{5, 5}, {1010, 380}};
// The boxed-in point is `from`. The search runs backwards from `to`, so it starts in the open and
// floods the maze before failing; with the ends swapped it would give up inside the box almost at
// once.
const SearchCase kFailing = {{975, 713}, {20, 20}};
const SearchCase kOverLink = {{100, 100}, {900, 650}};

// A* with a binary heap and stale entries skipped: the same successors and
// costs as the game's search, searching backwards from `to` likewise.
bool PlainSearch(PathMap& map, const SearchCase& c, std::vector<int32_t>& costs)
{
    using Entry = std::pair<int32_t, NavCell*>;
    // std::greater puts the lowest estimated total on top, where the default order would put the
    // highest.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    NavCell& start = map.CellAt(map.PointToCell(c.to));
    NavCell& goal = map.CellAt(map.PointToCell(c.from));
    const auto estimate = [&](const NavCell& cell) {
        // Ten per column plus ten per row: a cell 3 columns and 4 rows from the goal gives 70.
        return 10 * (std::abs(cell.column - goal.column) + std::abs(cell.row - goal.row));
    };
    // The closed marks live in the map's cells and outlast a search. Without this, the next run
    // would find its start closed, skip it and fail with an empty heap.
    map.ClearSearchFlags();
    costs.assign(PathMap::kCellCount, INT32_MAX);
    // Costs are indexed row by row: row 2, column 5 is 2 * 102 + 5 = 209. INT32_MAX marks a cell
    // not reached yet.
    costs[static_cast<size_t>(start.row * PathMap::kColumns + start.column)] = 0;
    open.push({estimate(start), &start});
    while (!open.empty()) {
        NavCell& cell = *open.top().second;
        open.pop();
        // A cell is pushed again each time its cost falls. Its estimate is fixed, so the cheapest
        // entry comes out first and closes it; the later ones are stale.
        if ((cell.searchFlags & PathMap::kClosed) != 0) {
            continue;
        }
        if (&cell == &goal) {
            return true;
        }
        cell.searchFlags |= PathMap::kClosed;
        const int32_t g = costs[static_cast<size_t>(cell.row * PathMap::kColumns + cell.column)];
        for (int32_t j = 0; j < PathMap::SuccessorCount(cell); ++j) {
            int32_t cost = 0;
            int32_t ref = -1;
            // Neighbour writes the step's cost through the reference, and a null result means
            // there is no step for this j.
            NavCell* next = map.Neighbour(cell, nullptr, j, cost, ref, &cell == &start, -1);
            if (next == nullptr) {
                continue;
            }
            int32_t& known =
                costs[static_cast<size_t>(next->row * PathMap::kColumns + next->column)];
            // A closed cell may be pushed again here, but it is skipped when popped, so cells are
            // never reopened.
            if (g + cost < known) {
                known = g + cost;
                open.push({known + estimate(*next), next});
            }
        }
    }
    return false;
}

void RunCase(benchmark::State& state, PathMap& map, const SearchCase& c, bool plain)
{
    std::vector<int32_t> costs;
    Array<RoutePoint> route;
    for (auto _ : state) {
        route.Clear();
        // The result is not checked, since the failing case is meant to find nothing.
        // DoNotOptimize keeps the compiler from dropping it.
        const bool found =
            plain ? PlainSearch(map, c, costs) : map.FindPath(c.from, c.to, nullptr, &route, -1);
        benchmark::DoNotOptimize(found);
    }
}

void BM_FindPathMaze(benchmark::State& s)
{
    RunCase(s, MazeMap(), kMazeRoute, false);
}
void BM_PlainAStarMaze(benchmark::State& s)
{
    RunCase(s, MazeMap(), kMazeRoute, true);
}
void BM_FindPathFailing(benchmark::State& s)
{
    RunCase(s, MazeMap(), kFailing, false);
}
void BM_PlainAStarFailing(benchmark::State& s)
{
    RunCase(s, MazeMap(), kFailing, true);
}
void BM_FindPathLink(benchmark::State& s)
{
    RunCase(s, LinkedMap(), kOverLink, false);
}
void BM_PlainAStarLink(benchmark::State& s)
{
    RunCase(s, LinkedMap(), kOverLink, true);
}
BENCHMARK(BM_FindPathMaze);
BENCHMARK(BM_PlainAStarMaze);
BENCHMARK(BM_FindPathFailing);
BENCHMARK(BM_PlainAStarFailing);
BENCHMARK(BM_FindPathLink);
BENCHMARK(BM_PlainAStarLink);

// Level 1 with 50 units each walking to one of two work points of a target:
// the time of one full refresh, re-planning all 50.
constexpr int kRefreshes = 20;
int g_refreshFrame = 0;
// Kept in a global because the frame callback has no access to the benchmark's state.
double g_refreshMs = 0.0;

void TimeRefreshes()
{
    auto& level = *Game::ObjectAs<Game::Level>(gGame->currentLevel);
    auto& grid = *Game::ObjectAs<Game::LevelMap>(level.levelMap);
    // The descriptors are static because the objects hold plain pointers to them and stay in the
    // level after this function returns.
    static Game::ObjectEditor unitType;
    static Game::ObjectEditor targetType;
    targetType.EnterPoints.Add({-40, 0, 6});
    targetType.EnterPoints.Add({40, 0, 2});
    const HandleOf<Game::MapObject> target = New<Game::MapObject>();
    target->x = 600.0f;
    target->y = 200.0f;
    target->typeDescriptor = &targetType;
    target->workerSlots.Resize(2);
    level.AddObject(target);
    for (int i = 0; i < 50; ++i) {
        const HandleOf<Game::Human> unit = New<Game::Human>();
        // Ten units to a row, 90 apart: unit 23 stands at x = 40 + 3 * 90 = 310, y = 60 + 2 * 90 =
        // 240.
        unit->x = static_cast<float>(40 + (i % 10) * 90);
        unit->y = static_cast<float>(60 + (i / 10) * 90);
        unit->typeDescriptor = &unitType;
        level.AddObject(unit);
        grid.RegisterTask(New<Game::Task>(unit, target));
    }
    // The clock starts once all objects and tasks are in place, so only the refreshes are timed,
    // and the result is their mean.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRefreshes; ++i) {
        grid.Refresh(true, false);
    }
    g_refreshMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        kRefreshes;
}

int RefreshFrame()
{
    // The first call runs a plain frame, the second switches to the level and times the refreshes,
    // and the third returns 1 to end the run, as the counter then reaches 3.
    if (g_refreshFrame == 1) {
        gGame->SetScreen(101);
        TimeRefreshes();
    }
    platform::AdvanceManualClock(17);
    const int result = GameFrame();
    return ++g_refreshFrame > 2 ? 1 : result;
}

void BM_RefreshFiftyTasks(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::current_path(KELVORS_GAME_DIR);
    for (auto _ : state) {
        g_refreshFrame = 0;
        // The manual clock is in place before the game starts, so game time moves only by the 17
        // ms steps of RefreshFrame.
        platform::UseManualClock(0);
        InitGlobalTables();
        appMain("", GameCallbacks{GameInit, RefreshFrame, OnWindowMessage, GameDone});
        ReleaseGlobalTables();
        platform::UseSystemClock();
    }
    // The benchmark's own time also covers start-up and the level's load; this counter holds the
    // refresh alone.
    state.counters["refresh_ms"] = g_refreshMs;
}
BENCHMARK(BM_RefreshFiftyTasks)->Iterations(1)->Unit(benchmark::kMillisecond);

// The text after these prefixes pairs the searches: BM_FindPathMaze leaves "Maze", which is looked
// up as BM_PlainAStarMaze. Renaming just one of a pair silently drops its ratio.
constexpr const char* kGamePrefix = "BM_FindPath";
constexpr const char* kPlainPrefix = "BM_PlainAStar";

// The console report, then the ratios of the searches' best CPU times.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean, which must
            // not enter the table as runs.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) {
                continue;
            }
            const std::string name = run.benchmark_name();
            const double time = run.GetAdjustedCPUTime();
            const auto [at, added] = m_best.try_emplace(name, time);
            // A first run is stored as it is and later ones only lower it: 120 followed by 100
            // leaves 100.
            at->second = added ? time : std::min(at->second, time);
        }
    }
    // The ratios wait until all runs are in, so the order in which a pair ran does not matter.
    void Finalize() override
    {
        const std::string game(kGamePrefix);
        for (const auto& [name, time] : m_best) {
            if (name.rfind(game, 0) != 0) {
                continue;
            }
            const std::string kind = name.substr(game.size());
            const auto plain = m_best.find(kPlainPrefix + kind);
            // The plain search may be absent, for instance when a filter left it out; its ratio is
            // then omitted.
            if (plain != m_best.end() && plain->second > 0.0) {
                // Below 1 the game's search is the faster: 30 against 60 prints 0.5.
                GetOutputStream() << "route search / plain A*, " << kind << ": "
                                  << time / plain->second << '\n';
            }
        }
        ConsoleReporter::Finalize();
    }

private:
    std::map<std::string, double> m_best;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows, so whatever remains is a mistyped or
    // unsupported argument.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
