// The start-up files whose reading once grew faster than their size, read at
// 1, 4 and 16 times their size in the built game folder: each spline the game
// reads at start (its points repeated) and the sprite animation list (its
// entries repeated, each listed file read again). The time per run should
// grow as the size: the reported complexity is O(N).
#include "engine/app/App.h"
#include "framework/core/New.h"
#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"
#include "framework/main/GlobalTables.h"
#include "framework/media/Resources.h"
#include "framework/render/SpriteAnimation.h"
#include "units/navigation/Spline.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kSplines[] = {"test.xml",      "test1.xml",          "test2.xml",
                                "star_path.xml", "star_path_easy.xml", "star_lost_trail.xml"};

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The text between the first and the last line holding `element`, repeated.
std::string Repeated(const std::string& text, const std::string& element, int64_t times)
{
    const size_t first = text.rfind('\n', text.find(element)) + 1;
    const size_t last = text.find('\n', text.rfind(element)) + 1;
    std::string middle;
    for (int64_t i = 0; i < times; ++i) {
        middle += text.substr(first, last - first);
    }
    return text.substr(0, first) + middle + text.substr(last);
}

void BM_StartupSpline(benchmark::State& state, int64_t file)
{
    const std::string name = kSplines[file];
    const std::string text = Repeated(Read(fs::path(KELVORS_GAME_DIR) / "data/splines" / name),
                                      "<point", state.range(0));
    InitGlobalTables();
    for (auto _ : state) {
        FileStream stream(text.data(), static_cast<int32_t>(text.size()));
        XmlBinReader reader;
        reader.LoadFromStream(stream);
        HandleOf<Game::Spline> spline = New<Game::Spline>();
        spline->Load(reader, String(name.c_str()));
        benchmark::DoNotOptimize(spline->length);
    }
    ReleaseGlobalTables();
    state.SetComplexityN(state.range(0));
}

// A working folder of links to the game's data, with the list repeated; the
// engine started there without a window, as the start-up reads the list.
void BM_AnimationList(benchmark::State& state)
{
    const fs::path game = KELVORS_GAME_DIR;
    const fs::path work = fs::temp_directory_path() / ("kelvors-bench-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work / "data");
    for (const auto& entry : fs::directory_iterator(game / "data")) {
        fs::create_symlink(entry.path(), work / "data" / entry.path().filename());
    }
    fs::remove(work / "data/animations.xml");
    std::ofstream(work / "data/animations.xml")
        << Repeated(Read(game / "data/animations.xml"), "<animation ", state.range(0));
    std::ofstream(work / "game.ini") << "[main]\n";
    const fs::path back = fs::current_path();
    fs::current_path(work);
    setenv("XDG_DATA_HOME", (work / "user").c_str(), 1);
    setenv("XDG_CACHE_HOME", (work / "cache").c_str(), 1);
    InitGlobalTables();
    appCreateWindow(nullptr);
    for (auto _ : state) {
        LoadSpriteAnimations();
        state.PauseTiming();
        Resources::Clear();
        state.ResumeTiming();
    }
    appDone();
    ReleaseGlobalTables();
    fs::current_path(back);
    fs::remove_all(work);
    state.SetComplexityN(state.range(0));
}

} // namespace

int main(int argc, char** argv)
{
    for (int64_t file = 0; file < int64_t(std::size(kSplines)); ++file) {
        benchmark::RegisterBenchmark((std::string("BM_StartupSpline/") + kSplines[file]).c_str(),
                                     BM_StartupSpline, file)
            ->Arg(1)
            ->Arg(4)
            ->Arg(16)
            ->Complexity(benchmark::oN)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_AnimationList", BM_AnimationList)
        ->Arg(1)
        ->Arg(4)
        ->Arg(16)
        ->Complexity(benchmark::oN)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
