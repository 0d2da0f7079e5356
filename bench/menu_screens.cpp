// The main menu and the chapter map, headless in the built game folder: the
// time the screen switch takes to build each (the map's particle warm-up
// included), and the time per frame (one 17 ms step and a drawn frame) over
// 600 frames.
#include "LevelRun.h"

#include "flow/ScreenCodes.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MenuScreen(benchmark::State& state)
{
    levelrun::Times times;
    for (auto _ : state) {
        times = levelrun::RunScreen(static_cast<int32_t>(state.range(0)), nullptr);
    }
    state.counters["build_ms"] = times.loadMs;
    state.counters["frame_ms"] = times.frameMs;
}

BENCHMARK(BM_MenuScreen)
    ->Arg(Game::ScreenCode::MainMenu)
    ->Arg(Game::ScreenCode::ChapterMap)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
