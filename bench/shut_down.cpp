// The whole program on the demo content, headless, ended the way the closing
// screen ends it: the time from the game's quit flag to the end of the
// process (the game's and the engine's release, the static destructors and
// the exit), measured by the parent of a process that runs the game into the
// main menu and then raises the flag. The budget is 200 ms.
#include "engine/app/App.h"
#include "flow/Game.h"
#include "flow/ScreenCodes.h"
#include "framework/main/GameInput.h"
#include "framework/main/GameMain.h"
#include "framework/main/GlobalTables.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

constexpr double kShutDownBudgetMs = 200.0;
// Frames of the main menu, its fade done, before the flag goes up.
constexpr int kMenuFrames = 60;

int g_frames = 0;
int g_flagFd = -1;

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

int MenuThenQuit()
{
    const int result = GameFrame();
    ++g_frames;
    if (g_frames == 1) {
        gGame->RequestScreen(Game::ScreenCode::MainMenu);
    }
    if (g_frames > kMenuFrames && gGame->fade < 0.0f && !gQuitRequested) {
        gQuitRequested = true;
        const double flag = NowMs();
        [[maybe_unused]] ssize_t written = write(g_flagFd, &flag, sizeof flag);
    }
    return result;
}

[[noreturn]] void RunGameAndExit(int flagFd)
{
    g_flagFd = flagFd;
    std::filesystem::current_path(KELVORS_GAME_DIR);
    InitGlobalTables();
    appMain("", GameCallbacks{GameInit, MenuThenQuit, OnWindowMessage, GameDone});
    ReleaseGlobalTables();
    std::exit(0);
}

void BM_ShutDown(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    double shutDownMs = 0.0;
    for (auto _ : state) {
        int fds[2];
        if (pipe(fds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            RunGameAndExit(fds[1]);
        }
        close(fds[1]);
        double flag = 0.0;
        const bool told = read(fds[0], &flag, sizeof flag) == sizeof flag;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        const double end = NowMs();
        if (!told || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game did not reach its quit flag and end cleanly");
            return;
        }
        shutDownMs = end - flag;
    }
    state.counters["shut_down_ms"] = shutDownMs;
    state.counters["shut_down_of_budget"] = shutDownMs / kShutDownBudgetMs;
}

BENCHMARK(BM_ShutDown)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
