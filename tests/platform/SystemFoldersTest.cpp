/*
 * Checks where the user's folders are looked for as the environment changes, and how folder
 * helpers treat subfolders and backslashes. Tests that change variables do so through a guard that
 * undoes it at the end of the scope, and they point the lookups into a temporary folder because a
 * lookup also creates the folder it names.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include "platform/system/Folders.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Sets a variable for the length of a scope, or unsets it when value is null. It keeps the pointer
// to the name, not a copy, so pass a literal.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            // Copied, because the setenv below may invalidate what getenv returned.
            m_old = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable wasn't set before, which differs from set but empty.
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

using SystemFolders = testsupport::TempDirTest;

TEST_F(SystemFolders, XdgHomesComeFromTheEnvironmentAndAreCreated)
{
    std::string data = (temp / "data").string();
    std::string cache = (temp / "cache").string();
    ScopedEnv dataEnv("XDG_DATA_HOME", data.c_str());
    ScopedEnv cacheEnv("XDG_CACHE_HOME", cache.c_str());
    EXPECT_EQ(platform::UserDataHome(), data);
    EXPECT_EQ(platform::UserCacheHome(), cache);
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(fs::is_directory(cache));
}

TEST_F(SystemFolders, RelativeOrMissingXdgValuesFallBackToHome)
{
    std::string home = temp.Path().string();
    ScopedEnv homeEnv("HOME", home.c_str());
    // The XDG rules accept absolute paths only, so a relative value counts the same as none.
    ScopedEnv dataEnv("XDG_DATA_HOME", "relative/data");
    ScopedEnv cacheEnv("XDG_CACHE_HOME", nullptr);
    EXPECT_EQ(platform::UserDataHome(), (temp / ".local/share").string());
    EXPECT_EQ(platform::UserCacheHome(), (temp / ".cache").string());
}

// Started without HOME, or with a relative one, the program still finds the
// user's home rather than keeping the user's files in its working folder.
TEST_F(SystemFolders, WithoutAUsableHomeVariableTheUserDatabaseNamesTheHome)
{
    const passwd* entry = getpwuid(geteuid());
    ASSERT_TRUE(entry != nullptr && entry->pw_dir[0] == '/') << "no home in the user database";
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // let the loop deduce it. Null stands for unset.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        ScopedEnv homeEnv("HOME", home);
        EXPECT_EQ(platform::HomeFolder(), entry->pw_dir) << (home ? home : "unset");
    }
}

TEST_F(SystemFolders, DeleteFilesInKeepsSubfolders)
{
    temp.Write("box/a.txt", "a");
    temp.Write("box/b.log", "b");
    temp.Write("box/keep/c.txt", "c");
    // The folder's own files go, while a subfolder stays with its contents. A folder that doesn't
    // exist is reported as false.
    EXPECT_TRUE(platform::DeleteFilesIn((temp / "box").string()));
    EXPECT_FALSE(fs::exists(temp / "box/a.txt"));
    EXPECT_FALSE(fs::exists(temp / "box/b.log"));
    EXPECT_TRUE(fs::exists(temp / "box/keep/c.txt"));
    EXPECT_FALSE(platform::DeleteFilesIn((temp / "missing").string()));
}

TEST_F(SystemFolders, BackslashPathsReachTheFileSystem)
{
    // Mixes the native slashes of the temporary path with backslashes, and neither of the two
    // levels exists yet.
    std::string enginePath = temp.Path().string() + "\\one\\two";
    EXPECT_EQ(platform::NativePath(enginePath), (temp / "one/two").string());
    EXPECT_TRUE(platform::CreateFolders(enginePath));
    EXPECT_TRUE(platform::IsFolder(enginePath));
    EXPECT_TRUE(fs::is_directory(temp / "one/two"));
}
