#pragma once

// Level 1 of the demo content (or another screen, or the first one) run
// headless in the built game folder: frame 0 starts the graphics, frame 1
// makes the screen (a level loads; then the caller's setup runs), then 600
// frames of one 17 ms step and a drawn frame each.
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

namespace levelrun {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 600;
constexpr int32_t kLevelOne = 101;
// No switch: the frames run on the first screen, the logo splash.
constexpr int32_t kFirstScreen = 0;

struct Times {
    double loadMs = 0.0;
    double frameMs = 0.0;
};

inline int g_frame = 0;
inline int32_t g_screenCode = kLevelOne;
inline void (*g_afterLoad)() = nullptr;
inline Times g_times;
inline Clock::time_point g_framesStart;

inline int LevelFrame()
{
    if (g_frame == 1) {
        const Clock::time_point start = Clock::now();
        if (g_screenCode != kFirstScreen) {
            gGame->SetScreen(g_screenCode);
        }
        g_times.loadMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (g_afterLoad != nullptr) {
            g_afterLoad();
        }
        g_framesStart = Clock::now();
    }
    if (g_frame > 0) {
        platform::AdvanceManualClock(17);
    }
    const int result = GameFrame();
    ++g_frame;
    if (g_frame > kFrames + 1) {
        g_times.frameMs =
            std::chrono::duration<double, std::milli>(Clock::now() - g_framesStart).count() /
            kFrames;
        return 1;
    }
    return result;
}

// One whole run of the program on the screen of that code.
inline Times RunScreen(int32_t code, void (*afterLoad)())
{
    g_screenCode = code;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::current_path(KELVORS_GAME_DIR);
    g_frame = 0;
    g_afterLoad = afterLoad;
    platform::UseManualClock(0);
    InitGlobalTables();
    appMain("", GameCallbacks{GameInit, LevelFrame, OnWindowMessage, GameDone});
    ReleaseGlobalTables();
    platform::UseSystemClock();
    return g_times;
}

inline Times RunLevelOne(void (*afterLoad)())
{
    return RunScreen(kLevelOne, afterLoad);
}

// A benchmark's whole run on a screen, reporting its time per frame.
inline void RunFrames(benchmark::State& state, int32_t code, void (*afterLoad)())
{
    Times times;
    for (auto _ : state) {
        times = RunScreen(code, afterLoad);
    }
    state.counters["frame_ms"] = times.frameMs;
}

} // namespace levelrun
