// The level player on level 1 of the built game folder: game seconds traced
// per wall second, start-up and load included, with no input; and per second
// of the process's processor time, which a busy machine disturbs less.
#include "tools/levelplay/LevelTrace.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <sstream>

namespace {

constexpr uint32_t kGameMs = 600000;

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void BM_LevelTrace(benchmark::State& state)
{
    levelplay::TraceRequest request;
    request.gameFolder = KELVORS_GAME_DIR;
    request.durationMs = kGameMs;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ProcessCpuSeconds();
        if (levelplay::TraceLevel(request, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuSeconds = ProcessCpuSeconds() - cpuStart;
    }
    state.counters["game_s_per_wall_s"] = kGameMs / 1000.0 / wallSeconds;
    state.counters["game_s_per_cpu_s"] = kGameMs / 1000.0 / cpuSeconds;
}

BENCHMARK(BM_LevelTrace)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
