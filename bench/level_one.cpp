// Level 1 of the demo content, headless: the time its load takes, and the
// time per frame (one 17 ms step and a drawn frame) over 600 frames.
#include "LevelRun.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LevelOne(benchmark::State& state)
{
    levelrun::Times times;
    for (auto _ : state) {
        times = levelrun::RunLevelOne(nullptr);
    }
    state.counters["load_ms"] = times.loadMs;
    state.counters["frame_ms"] = times.frameMs;
}

BENCHMARK(BM_LevelOne)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
