// The whole program on the demo content, headless: the time from the start to
// the first presented frame, step by step of the start (the engine up to the
// game's start-up, each step of the game data, the first frame), the
// processor time of the start, the time per frame of the first screen on the
// real clock and the peak resident memory, each beside its budget (0.25 s to
// start, 150 MB at the peak) and the share of it used. The argument is the
// number of frames after the first present: 600 to time the frames, 0 to
// stop at the first screen (for a profiler).
#include "engine/app/App.h"
#include "framework/main/FixedSteps.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"
#include "framework/main/StartupSteps.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kStartupBudgetMs = 250.0;
constexpr double kPeakBudgetMb = 150.0;

int g_frames = 0;
int g_framesWanted = 0;
Clock::time_point g_start;
Clock::time_point g_stepEnd;
Clock::time_point g_firstPresent;
Clock::time_point g_last;
double g_startCpuMs = 0.0;
double g_firstPresentCpuMs = 0.0;
std::vector<std::pair<std::string, double>> g_steps;

double MsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The processor time of the whole process (the driver's threads included):
// steadier than the wall time on a busy machine.
double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

void EndStep(const char* step)
{
    const Clock::time_point now = Clock::now();
    g_steps.emplace_back(step, MsBetween(g_stepEnd, now));
    g_stepEnd = now;
}

void TimedInit()
{
    EndStep("engine");
    GameInit();
}

int CountedFrame()
{
    const int result = GameFrame();
    if (gFrameClock.stepped && g_firstPresent == Clock::time_point()) {
        g_firstPresent = Clock::now();
        g_firstPresentCpuMs = ProcessCpuMs();
        EndStep("first frame");
        g_frames = 0;
    }
    g_last = Clock::now();
    const bool done = g_firstPresent != Clock::time_point() && g_frames++ >= g_framesWanted;
    return result != 0 || done ? 1 : 0;
}

// The 4th step "cursor, font and file lists" -> "step_04_cursor_font_and_file_lists_ms",
// so that the report, which sorts the counters by name, keeps the steps in order.
std::string CounterName(size_t index, const std::string& step)
{
    std::string name = index < 9 ? "step_0" : "step_";
    name += std::to_string(index + 1) + '_';
    for (const char c : step) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += c;
        } else if (name.back() != '_') {
            name += '_';
        }
    }
    return name + "_ms";
}

void BM_FirstScreen(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::current_path(KELVORS_GAME_DIR);
    g_framesWanted = static_cast<int>(state.range(0));
    SetStartupStepListener(EndStep);
    double startupMs = 0.0;
    double frameMs = 0.0;
    for (auto _ : state) {
        g_frames = 0;
        g_firstPresent = {};
        g_steps.clear();
        g_start = g_stepEnd = Clock::now();
        g_startCpuMs = ProcessCpuMs();
        InitGlobalTables();
        appMain("", GameCallbacks{TimedInit, CountedFrame, OnWindowMessage, GameDone});
        ReleaseGlobalTables();
        startupMs = MsBetween(g_start, g_firstPresent);
        frameMs = g_framesWanted > 0 ? MsBetween(g_firstPresent, g_last) / g_framesWanted : 0.0;
    }
    SetStartupStepListener(nullptr);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    for (size_t i = 0; i < g_steps.size(); ++i) {
        state.counters[CounterName(i, g_steps[i].first)] = g_steps[i].second;
    }
    state.counters["startup_ms"] = startupMs;
    state.counters["startup_cpu_ms"] = g_firstPresentCpuMs - g_startCpuMs;
    state.counters["startup_of_budget"] = startupMs / kStartupBudgetMs;
    state.counters["frame_ms"] = frameMs;
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["peak_of_budget"] = peakMb / kPeakBudgetMb;
}

BENCHMARK(BM_FirstScreen)->Arg(600)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
