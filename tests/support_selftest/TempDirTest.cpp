/*
 * Checks the support code itself: the life of a TempDir, and the environment that the shared test
 * main sets up before each case.
 */
#include <cstdlib>
#include <filesystem>

#include "support/TempDir.h"

using testsupport::TempDir;

TEST(TempDir, WritesReadsAndCleansUp)
{
    std::filesystem::path kept;
    {
        TempDir dir;
        kept = dir.Path();
        // The explicit length 3 keeps the zero byte and the "y" behind it.
        auto file = dir.Write("a/b/c.txt", std::string("x\0y", 3));
        EXPECT_EQ(TempDir::Read(file), std::string("x\0y", 3));
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

TEST(TestEnvironment, IsHeadlessWithPrivateUserFolders)
{
    EXPECT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");
    EXPECT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
    EXPECT_TRUE(std::filesystem::is_directory(std::getenv("XDG_DATA_HOME")));
    EXPECT_TRUE(std::filesystem::is_directory(std::getenv("XDG_CACHE_HOME")));
}
