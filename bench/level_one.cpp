// Level 1 of the demo content, headless: the time its load takes, and the
// time per frame (one 17 ms step and a drawn frame) over 600 frames.
#include "engine/app/App.h"
#include "flow/Game.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"
#include "platform/system/Clock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 600;
constexpr int32_t kLevelOne = 101;

int g_frame = 0;
double g_loadMs = 0.0;
Clock::time_point g_framesStart;
Clock::time_point g_framesEnd;

// Frame 0 starts the graphics, frame 1 loads the level, then 600 frames run.
int LevelFrame()
{
    if (g_frame == 1) {
        const Clock::time_point start = Clock::now();
        gGame->SetScreen(kLevelOne);
        g_loadMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        g_framesStart = Clock::now();
    }
    if (g_frame > 0) {
        platform::AdvanceManualClock(17);
    }
    const int result = GameFrame();
    ++g_frame;
    if (g_frame > kFrames + 1) {
        g_framesEnd = Clock::now();
        return 1;
    }
    return result;
}

void BM_LevelOne(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::current_path(KELVORS_GAME_DIR);
    double frameMs = 0.0;
    for (auto _ : state) {
        g_frame = 0;
        platform::UseManualClock(0);
        InitGlobalTables();
        appMain("", GameCallbacks{GameInit, LevelFrame, OnWindowMessage, GameDone});
        ReleaseGlobalTables();
        platform::UseSystemClock();
        frameMs = std::chrono::duration<double, std::milli>(g_framesEnd - g_framesStart).count() /
                  kFrames;
    }
    state.counters["load_ms"] = g_loadMs;
    state.counters["frame_ms"] = frameMs;
}

BENCHMARK(BM_LevelOne)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
