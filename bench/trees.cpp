// Level 1 of the demo content, headless, with 400 trees of the demo's five
// kinds in a grid over the level, one in sixteen placed burning: the time
// per frame (one 17 ms step and a drawn frame) over 600 frames.
#include "LevelRun.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "objects/GameObject.h"
#include "units/navigation/LevelMap.h"

#include <benchmark/benchmark.h>

#include <array>
#include <deque>

namespace {

constexpr int kTrees = 400;
constexpr int kColumns = 20;
constexpr int kBurningEvery = 16;
constexpr std::array<const char*, 5> kTreeKinds = {
    "Objects\\Trees\\BlueFir", "Objects\\Trees\\Oak", "Objects\\Trees\\Pine",
    "Objects\\Trees\\OakAutumn", "Objects\\Trees\\FruitTree"};

// The trees' placements live as long as the program's run.
std::deque<Game::GameObjectEditor> g_placements;

void AddTrees()
{
    Game::Level& level = *Game::Level::Current();
    for (int i = 0; i < kTrees; ++i) {
        Game::GameObjectEditor& placement = g_placements.emplace_back();
        placement.X = (i % kColumns) * 52 - 40;
        placement.Y = (i / kColumns) * 38 - 200;
        placement.Burning = i % kBurningEvery == 0;
        auto* kind = dynamic_cast<Game::ObjectEditor*>(
            Game::gEditorsManager->Find(String(kTreeKinds[size_t(i) % kTreeKinds.size()])));
        const Handle tree = level.CreateObject(kind, &placement);
        Game::GameScreen::Add(gGame->currentLevel, tree);
        level.RegisterObject(tree);
    }
    Game::ObjectAs<Game::LevelMap>(level.levelMap)->Refresh(true, false);
}

void BM_Trees(benchmark::State& state)
{
    levelrun::Times times;
    for (auto _ : state) {
        times = levelrun::RunLevelOne(AddTrees);
    }
    state.counters["frame_ms"] = times.frameMs;
}

BENCHMARK(BM_Trees)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
