// The living scenery, headless on the demo content: the time per frame (one
// 17 ms step and a drawn frame) over 600 frames of the lake level, whose
// water surface steps and draws every frame with its waves, fish, birds and
// people, and of level 1 with 300 decorations of the demo's picture
// families and 30 wandering and resting animals in a grid over the level.
#include "LevelRun.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"

#include <benchmark/benchmark.h>

#include <array>
#include <deque>

namespace {

constexpr int32_t kLakeLevel = 116;
constexpr int kDecorations = 300;
constexpr int kAnimals = 30;
constexpr int kColumns = 20;
constexpr std::array<const char*, 8> kDecorationKinds = {
    "Objects\\Decorations\\Bush_0",    "Objects\\Decorations\\Stone_0",
    "Objects\\Decorations\\sheep",     "Objects\\Decorations\\grass_0",
    "Objects\\Decorations\\flowers_0", "Objects\\Decorations\\VilageStuff\\stuff_0",
    "Obejcts\\SwordInStone",           "Objects\\vigvam_0"};
constexpr std::array<const char*, 6> kAnimalKinds = {
    "Objects\\Decorations\\Rabbit", "Objects\\Decorations\\Hedgehog1",
    "Objects\\Decorations\\Frog",   "Objects\\Decorations\\Butterfly1",
    "Objects\\Decorations\\Elk",    "Objects\\Decorations\\Goose1"};

// The placements live as long as the program's run.
std::deque<Game::GameObjectEditor> g_placements;

template <size_t N>
void Place(const std::array<const char*, N>& kinds, int count, int spacingX, int spacingY)
{
    Game::Level& level = *Game::Level::Current();
    for (int i = 0; i < count; ++i) {
        Game::GameObjectEditor& placement = g_placements.emplace_back();
        placement.X = (i % kColumns) * spacingX + 10;
        placement.Y = (i / kColumns) * spacingY + 60;
        auto* kind = dynamic_cast<Game::ObjectEditor*>(
            Game::gEditorsManager->Find(String(kinds[size_t(i) % N])));
        const Handle object = level.CreateObject(kind, &placement);
        Game::GameScreen::Add(gGame->currentLevel, object);
        level.RegisterObject(object);
    }
}

void AddScenery()
{
    Place(kDecorationKinds, kDecorations, 50, 44);
    Place(kAnimalKinds, kAnimals, 50, 300);
}

void BM_LakeLevel(benchmark::State& state)
{
    levelrun::RunFrames(state, kLakeLevel, nullptr);
}
void BM_Decorations(benchmark::State& state)
{
    levelrun::RunFrames(state, levelrun::kLevelOne, AddScenery);
}

BENCHMARK(BM_LakeLevel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decorations)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
