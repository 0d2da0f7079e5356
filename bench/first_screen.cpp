// The whole program on the demo content, headless: the time from the start to
// the first presented frame, the time per frame of the first screen over 600
// frames on the real clock and the peak resident memory, each beside its
// budget (0.5 s to start, 150 MB at the peak) and the share of it used.
#include "engine/app/App.h"
#include "framework/main/FixedSteps.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 600;
constexpr double kStartupBudgetMs = 500.0;
constexpr double kPeakBudgetMb = 150.0;

int g_frames = 0;
Clock::time_point g_start;
Clock::time_point g_firstPresent;
Clock::time_point g_last;

int CountedFrame()
{
    const int result = GameFrame();
    if (gFrameClock.stepped && g_firstPresent == Clock::time_point()) {
        g_firstPresent = Clock::now();
        g_frames = 0;
    }
    g_last = Clock::now();
    return result != 0 || ++g_frames >= kFrames ? 1 : 0;
}

void BM_FirstScreen(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::current_path(KELVORS_GAME_DIR);
    double startupMs = 0.0;
    double frameMs = 0.0;
    for (auto _ : state) {
        g_frames = 0;
        g_firstPresent = {};
        g_start = Clock::now();
        InitGlobalTables();
        appMain("", GameCallbacks{GameInit, CountedFrame, OnWindowMessage, GameDone});
        ReleaseGlobalTables();
        startupMs = std::chrono::duration<double, std::milli>(g_firstPresent - g_start).count();
        frameMs =
            std::chrono::duration<double, std::milli>(g_last - g_firstPresent).count() / kFrames;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["startup_ms"] = startupMs;
    state.counters["startup_of_budget"] = startupMs / kStartupBudgetMs;
    state.counters["frame_ms"] = frameMs;
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["peak_of_budget"] = peakMb / kPeakBudgetMb;
}

BENCHMARK(BM_FirstScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
