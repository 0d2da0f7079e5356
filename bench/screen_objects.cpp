// One screen with 2,000 moving objects: per frame the update pass, the depth
// sort of the draw pass (the objects draw nothing themselves) and a pointer
// pick, as the controller runs them.
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "objects/GameObject.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int kObjects = 2000;
constexpr float kStep = 0.017f;

// Drifts up and down the screen, so the depth order changes a little every frame.
class Drifter : public Game::GameObject {
public:
    Drifter(float x, float y, float speed) : speed(speed)
    {
        SetPosition({x, y});
        w = 40.0f;
        h = 40.0f;
        acceptsTouch = true;
    }

    void Update(float dt) override
    {
        y += speed * dt;
        if (y < 0.0f || y > 728.0f) {
            speed = -speed;
        }
    }

    float speed;
};

// A small fixed sequence, so every run places the objects alike.
uint32_t Next(uint32_t& state)
{
    state = state * 214013u + 2531011u;
    return state >> 16;
}

void BM_ScreenFrame(benchmark::State& state)
{
    CreateGame();
    Renderer renderer;
    Handle screen = New<Game::GameScreen>();
    auto* base = static_cast<Game::GameScreen*>(static_cast<__BaseClass__*>(screen.Get()));
    uint32_t seed = 1;
    for (int i = 0; i < kObjects; ++i) {
        const auto x = static_cast<float>(Next(seed) % 1000);
        const auto y = static_cast<float>(Next(seed) % 700);
        const auto speed = static_cast<float>(Next(seed) % 100) - 50.0f;
        Game::GameScreen::Add(screen, New<Drifter>(x, y, speed));
    }
    float pointerX = 0.0f;
    for (auto _ : state) {
        base->Update(kStep);
        base->Draw(&renderer);
        pointerX = pointerX > 1000.0f ? 0.0f : pointerX + 7.0f;
        base->OnMouseMove({pointerX, 384.0f});
    }
    state.counters["objects"] = kObjects;
    screen.Release();
    DestructGame();
    ReleaseGameBlock();
}

BENCHMARK(BM_ScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
