#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

// Every test process runs headless and keeps its user folders in a private
// temporary place, so no test depends on a display or touches the real home.
static void PrepareEnvironment()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto root = std::filesystem::temp_directory_path() /
                ("kelvors-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "cache");
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
}

static void RemoveEnvironment()
{
    std::error_code ec;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("kelvors-test-" + std::to_string(getpid())),
                                ec);
}

int main(int argc, char** argv)
{
    PrepareEnvironment();
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    RemoveEnvironment();
    return result;
}
