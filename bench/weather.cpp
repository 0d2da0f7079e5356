// The weather and the particle objects, headless on the demo content: the
// time per frame (one 17 ms step and a drawn frame) over 600 frames of
// level 14 under a rain of strength 100 (the totem's forced rain, which fades
// in over its first five seconds), of level 15 in its blizzard, and of level
// 1 with 200 particle objects burning in a grid over the level.
#include "LevelRun.h"
#include "environment/ParticlesObject.h"
#include "environment/WeatherEffectManager.h"
#include "flow/Level.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t kRainLevel = 114;
constexpr int32_t kBlizzardLevel = 115;
constexpr int kEffects = 200;
constexpr int kColumns = 20;

void StartForcedRain()
{
    Game::ObjectAs<Game::WeatherEffectManager>(Game::Level::Current()->weatherEffects)
        ->StartForcedRain();
}

void AddEffects()
{
    for (int i = 0; i < kEffects; ++i) {
        const HandleOf<Game::ParticlesObject> fire(Game::NewParticlesObject(
            String("data\\particles\\fire.pyro"), nullptr, true, WString()));
        fire->anchor = {static_cast<float>((i % kColumns) * 52 + 20),
                        static_cast<float>((i / kColumns) * 70 + 40)};
        fire->Start(0.0f);
    }
}

void BM_RainAt100(benchmark::State& state)
{
    levelrun::RunFrames(state, kRainLevel, StartForcedRain);
}
void BM_Blizzard(benchmark::State& state)
{
    levelrun::RunFrames(state, kBlizzardLevel, nullptr);
}
void BM_ParticleObjects(benchmark::State& state)
{
    levelrun::RunFrames(state, levelrun::kLevelOne, AddEffects);
}

BENCHMARK(BM_RainAt100)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blizzard)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParticleObjects)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
