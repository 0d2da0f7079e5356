#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

std::filesystem::path ProcessRoot()
{
    return std::filesystem::temp_directory_path() / ("kelvors-test-" + std::to_string(getpid()));
}

// Points the user folders at a fresh place below the process's root.
void UseUserFolders(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "cache");
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
}

// The cases of a suite share one process: each still starts with empty user
// folders, so no case sees the profiles or settings another one saved.
class FreshUserFolders : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        std::error_code ec;
        std::filesystem::remove_all(Current(), ec);
        ++m_count;
        UseUserFolders(Current());
    }

    std::filesystem::path Current() const
    {
        return ProcessRoot() / ("case-" + std::to_string(m_count));
    }

    int m_count = 0;
};

} // namespace

// Every test process runs headless and keeps its user folders in a private
// temporary place, so no test depends on a display or touches the real home.
int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The GL driver keeps compiled shaders in the cache home, which is fresh
    // for each case: every context compiled them again, most of a graphics
    // case's time. The test build's own cache is shared instead.
    setenv("MESA_SHADER_CACHE_DIR", KELVORS_TEST_SHADER_CACHE, 0);
    UseUserFolders(ProcessRoot());
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshUserFolders);
    int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(ProcessRoot(), ec);
    return result;
}
