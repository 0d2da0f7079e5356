// Level 1 of the demo content, headless, with 300 map objects that check
// their cost row every frame: the time per frame (one 17 ms step and a drawn
// frame) over 600 frames.
#include "LevelRun.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "objects/MapObject.h"
#include "objects/ObjectInfo.h"
#include "units/navigation/LevelMap.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kMapObjects = 300;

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

void BM_MapObjects(benchmark::State& state)
{
    levelrun::Times times;
    for (auto _ : state) {
        times = levelrun::RunLevelOne(AddMapObjects);
    }
    state.counters["frame_ms"] = times.frameMs;
}

BENCHMARK(BM_MapObjects)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
