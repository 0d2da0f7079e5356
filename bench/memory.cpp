// Peak resident memory of the game in every menu screen and every level of
// the campaign, each in a process of its own as a player's start would have
// it: the engine, the game data and the screen drawn with its textures on the
// headless driver. A menu screen draws 600 frames; a level is reached through
// the start screen, the main menu, the chapter map and its briefing, then
// plays its winning replay (content/replays) with a frame drawn every two game
// seconds.
// Each figure stands beside the budget of 150 MB.
#include "LevelRun.h"

#include "flow/ScreenCodes.h"
#include "tools/levelplay/LevelTrace.h"
#include "tools/levelplay/TraceScript.h"

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr double kPeakBudgetMb = 150.0;
constexpr int32_t kMostLevels = 44;
// The replays' seed and longest run, as the replay tests play them.
constexpr uint32_t kReplaySeed = 5;
constexpr uint32_t kLongestRunMs = 900000;
constexpr uint32_t kDrawEveryMs = 2000;

// The process's peak resident memory in MB, from its status.
double PeakMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0.0;
}

// The resident pages of the GL driver's own code, in MB: the software
// renderer's compiler and rasterizer, which a hardware driver keeps far
// smaller. Its pages, once touched, stay for the run.
double DriverCodeMb()
{
    std::ifstream maps("/proc/self/smaps");
    bool driver = false;
    double kb = 0.0;
    for (std::string line; std::getline(maps, line);) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
            line.find('-') < line.find(' ')) {
            driver = line.find("/dri/") != std::string::npos ||
                     line.find("libLLVM") != std::string::npos ||
                     line.find("libgallium") != std::string::npos;
        } else if (driver && line.starts_with("Rss:")) {
            kb += std::stod(line.substr(4));
        }
    }
    return kb / 1024.0;
}

struct ChildPeak {
    double peakMb;
    double driverCodeMb;
};

// Runs run() in a child process and gives its peak; nothing when it failed.
template <class Run> std::optional<ChildPeak> PeakOfChild(Run run)
{
    int channel[2];
    if (pipe(channel) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const ChildPeak peak = run() ? ChildPeak{PeakMb(), DriverCodeMb()} : ChildPeak{-1.0, 0.0};
        const ssize_t written = write(channel[1], &peak, sizeof peak);
        _exit(written == sizeof peak ? 0 : 1);
    }
    close(channel[1]);
    ChildPeak peak{-1.0, 0.0};
    const bool read = child > 0 && ::read(channel[0], &peak, sizeof peak) == sizeof peak;
    close(channel[0]);
    int status = 0;
    if (child > 0) {
        waitpid(child, &status, 0);
    }
    return read && peak.peakMb >= 0.0 ? std::optional<ChildPeak>(peak) : std::nullopt;
}

void Report(benchmark::State& state, const std::optional<ChildPeak>& peak)
{
    if (!peak) {
        state.SkipWithError("the run failed");
        return;
    }
    state.counters["peak_rss_mb"] = peak->peakMb;
    state.counters["peak_of_budget"] = peak->peakMb / kPeakBudgetMb;
    state.counters["driver_code_mb"] = peak->driverCodeMb;
}

void BM_MenuScreenMemory(benchmark::State& state)
{
    std::optional<ChildPeak> peak;
    for (auto _ : state) {
        peak = PeakOfChild([&] {
            levelrun::RunScreen(static_cast<int32_t>(state.range(0)), nullptr);
            return true;
        });
    }
    Report(state, peak);
}

fs::path ReplayFile(int32_t level)
{
    char name[32];
    std::snprintf(name, sizeof name, "level_%02d.txt", level);
    return fs::path(KELVORS_REPLAY_DIR) / name;
}

// The replay's actions, with frames drawn.
levelplay::TraceRequest ReplayRequest(int32_t level)
{
    levelplay::TraceRequest request;
    request.gameFolder = KELVORS_GAME_DIR;
    request.level = level;
    request.seed = kReplaySeed;
    request.durationMs = kLongestRunMs;
    request.untilWon = true;
    request.throughMenus = true;
    request.drawEveryMs = kDrawEveryMs;
    std::ifstream in(ReplayFile(level));
    for (std::string line; std::getline(in, line);) {
        std::string error;
        if (!line.empty() && !line.starts_with('#') && !line.starts_with("expect:")) {
            if (const auto action = levelplay::ParseAction(line, error)) {
                request.actions.push_back(*action);
            }
        }
    }
    return request;
}

void BM_LevelMemory(benchmark::State& state)
{
    const auto level = static_cast<int32_t>(state.range(0));
    std::optional<ChildPeak> peak;
    for (auto _ : state) {
        peak = PeakOfChild([&] {
            std::ostringstream out;
            std::ostringstream err;
            return levelplay::TraceLevel(ReplayRequest(level), out, err) == 0;
        });
    }
    Report(state, peak);
}

void RegisterAll()
{
    auto* screens = benchmark::RegisterBenchmark("BM_MenuScreenMemory", BM_MenuScreenMemory);
    for (const int32_t code : {levelrun::kFirstScreen, Game::ScreenCode::MainMenu,
                               Game::ScreenCode::Scores, Game::ScreenCode::ChapterMap, 1}) {
        screens->Arg(code);
    }
    for (int32_t comic = 0; comic < Game::ScreenCode::ComicCount; ++comic) {
        screens->Arg(Game::ScreenCode::ChapterComic + comic);
    }
    screens->Iterations(1)->Unit(benchmark::kMillisecond);
    auto* levels = benchmark::RegisterBenchmark("BM_LevelMemory", BM_LevelMemory);
    for (int32_t level = 1; level <= kMostLevels; ++level) {
        if (fs::exists(ReplayFile(level))) {
            levels->Arg(level);
        }
    }
    levels->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RegisterAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
