// The floor under the game's start-up and memory: the least any program pays
// on this machine for the game's window, measured the way the first screen's
// benchmark measures the game. SDL's video start, a 1024 x 768 window with an
// OpenGL 3.3 core context on the same driver, one clear and one present; the
// time from the start to the present and the peak resident memory.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The start to the first present, in ms; negative when no window or context
// could be made.
double PresentOnce()
{
    const Clock::time_point start = Clock::now();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return -1.0;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    double ms = -1.0;
    if (context != nullptr) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ms;
}

void BM_Floor(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    double presentMs = 0.0;
    for (auto _ : state) {
        presentMs = PresentOnce();
    }
    if (presentMs < 0.0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["present_ms"] = presentMs;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

BENCHMARK(BM_Floor)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
