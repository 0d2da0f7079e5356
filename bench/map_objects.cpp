// Level 1 of the demo content, headless, with 300 map objects that check
// their cost row every frame: the time per frame (one 17 ms step and a drawn
// frame) over 600 frames.
#include "engine/app/App.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"
#include "platform/system/Clock.h"
#include "units/navigation/LevelMap.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 600;
constexpr int32_t kLevelOne = 101;

constexpr int kMapObjects = 300;

int g_frame = 0;
Game::ObjectInfo g_costRow;

// 300 objects in a grid over the level, each with the cost row.
void AddMapObjects()
{
    g_costRow.WoodCost = 5;
    g_costRow.PeopelsCost = 1;
    auto* map = Game::ObjectAs<Game::LevelMap>(Game::Level::Current()->levelMap);
    for (int i = 0; i < kMapObjects; ++i) {
        HandleOf<Game::MapObject> object = New<Game::MapObject>();
        object->SetPosition({float(i % 20) * 50.0f, float(i / 20) * 45.0f});
        object->w = object->h = 40.0f;
        object->reachable = true;
        object->actionInfo = &g_costRow;
        Game::GameScreen::Add(gGame->currentLevel, object);
        // Not tracked for reach: the walk grid leaves them reachable.
        map->blockers.Add(object);
    }
}
Clock::time_point g_framesStart;
Clock::time_point g_framesEnd;

// Frame 0 starts the graphics, frame 1 loads the level, then 600 frames run.
int LevelFrame()
{
    if (g_frame == 1) {
        gGame->SetScreen(kLevelOne);
        AddMapObjects();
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

void BM_MapObjects(benchmark::State& state)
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
    state.counters["frame_ms"] = frameMs;
}

BENCHMARK(BM_MapObjects)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
