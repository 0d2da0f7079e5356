// One spawn of the dynamic obstacles manager in level 1 of the built game
// folder (every demo walk grid is the full 102 x 76): 12 hidden boulders as
// candidates, 30 workers and 3 druids with their huts, each candidate's
// route check run for all of them; the time of one spawn, the mean of five
// from the same hidden start.
#include "LevelRun.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Level.h"
#include "framework/core/New.h"
#include "objects/MapObject.h"
#include "obstacles/DynamicObstaclesManager.h"
#include "obstacles/StoneFall.h"
#include "units/navigation/LevelMap.h"
#include "units/people/Druid.h"
#include "units/people/Worker.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <vector>

namespace {

constexpr int kCandidates = 12;
constexpr int kWorkers = 30;
constexpr int kDruids = 3;
constexpr int kSpawns = 5;

// Static storage keeps the address handed to CreateObject valid after AddUnitsAndBoulders has
// returned.
std::array<Game::GameObjectEditor, kCandidates> g_placements;
std::vector<Game::StoneFall*> g_falls;
// Carries the mean out of the callback, which returns nothing; the times RunLevelOne returns cover
// the load and the frames.
double g_spawnMs = 0.0;

void AddUnitsAndBoulders()
{
    Game::Level& level = *Game::Level::Current();
    auto* kind = dynamic_cast<Game::ObjectEditor*>(
        Game::gEditorsManager->Find(String("Objects\\StoneFall_0")));
    g_falls.clear();
    for (int i = 0; i < kCandidates; ++i) {
        Game::GameObjectEditor& placement = g_placements[static_cast<size_t>(i)];
        // Six columns and two rows: boulder 7 stands at X = 60 + 1 * 150 = 210 and Y = 420 + 1 *
        // 140 = 560.
        placement.X = 60 + (i % 6) * 150;
        placement.Y = 420 + (i / 6) * 140;
        placement.TypeDescriptor = kind;
        const Handle fall = level.AddObject(level.CreateObject(kind, &placement));
        g_falls.push_back(Game::ObjectAs<Game::StoneFall>(fall));
    }
    for (int i = 0; i < kWorkers; ++i) {
        HandleOf<Game::Worker> worker = New<Game::Worker>();
        // Ten columns and three rows: the last worker, i = 29, stands at (80 + 9 * 90, 120 + 2 *
        // 60) = (890, 240).
        worker->SetPosition({float(80 + (i % 10) * 90), float(120 + (i / 10) * 60)});
        level.AddObject(worker);
    }
    for (int i = 0; i < kDruids; ++i) {
        // The hut comes first because the druid's constructor takes it.
        HandleOf<Game::MapObject> hut = New<Game::MapObject>();
        hut->SetPosition({float(150 + i * 300), 330.0f});
        level.AddObject(hut);
        HandleOf<Game::Druid> druid = New<Game::Druid>(hut);
        druid->SetPosition({float(180 + i * 300), 360.0f});
        level.AddObject(druid);
    }
}

// Runs as the callback of frame 1, after SetScreen has loaded the level and before that frame's
// GameFrame, so the current level and its manager must exist by then.
void TimeSpawns()
{
    AddUnitsAndBoulders();
    Game::Level& level = *Game::Level::Current();
    auto& manager = *Game::ObjectAs<Game::DynamicObstaclesManager>(level.dynamicObstacles);
    manager.settings->record->Time = 1000.0f;
    manager.settings->record->SpawnMode = MetadataNative::StoneFallSpawnMode::StoneFallOnly;
    auto& map = *Game::ObjectAs<Game::LevelMap>(level.levelMap);
    double total = 0.0;
    for (int i = 0; i < kSpawns; ++i) {
        // Undoes the previous pass, so that each of the five spawns has all twelve boulders to
        // choose from again.
        for (Game::StoneFall* fall : g_falls) {
            fall->armed = fall->active = false;
            fall->outlineIndex = fall->hiddenVariant;
        }
        // Done after the reset and before the clock starts, so the refresh is not part of the
        // spawn time.
        map.Refresh(true, true);
        const auto start = std::chrono::steady_clock::now();
        manager.Spawn(kCandidates);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    g_spawnMs = total / kSpawns;
}

// The benchmark's own time covers a whole run with its load and 600 frames; spawn_ms is the figure
// for the spawn itself.
void BM_DynamicSpawn(benchmark::State& state)
{
    for (auto _ : state) {
        levelrun::RunLevelOne(TimeSpawns);
    }
    state.counters["spawn_ms"] = g_spawnMs;
}

BENCHMARK(BM_DynamicSpawn)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
