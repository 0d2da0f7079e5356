/*
 * Runs the engine's configuration code against real ini files in a temporary folder tree and
 * checks the values, paths and files that result. Most tests write game.ini, call StartEngine so
 * that the paths and folders are worked out from it, and then query. StartEngine also closes the
 * cached ini files, so calling it again acts as a restart and makes later reads come from disk.
 * The language tests at the end need no folder and work from ids and the locale variable alone.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "EngineFolderTest.h"
#include "engine/config/SystemLanguage.h"
#include "platform/system/MessageBox.h"
#include "support/ChildProcess.h"
#include "support/NamedPipe.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using Config = EngineFolderTest;

TEST_F(Config, PlatformSectionAndProfileOverrideInOrder)
{
    WriteWork("game.ini", "[main]\nname=Layers\nxs=1024\nys=768\ntitle=base\n"
                          "[main_win]\nxs=800\ntitle=platform\n"
                          "[engine]\n[engine_win]\nShowFPS=1\n");
    StartEngine();
    // The profile's path depends on the game name, so it can be asked for only after StartEngine;
    // it is made relative because temp.Write takes paths from the temporary root.
    temp.Write(Native(appGetProfileIniPath()).lexically_relative(temp.Path()).string(),
               "[main]\nxs=900\ntitle=profile\nys=700\n[main_win]\nys=600\n"
               "[engine]\nShowFPS=0\nAlwaysActive=1\n");

    // The Read functions stop at game.ini, where [main_win] beats [main]: 1024 becomes 800. The
    // Get functions let the profile's [main] win over both, giving 900.
    EXPECT_EQ(appConfigReadInt("main", "xs", 0), 800);
    EXPECT_EQ(appConfigGetInt("main", "xs", 0), 900);
    EXPECT_EQ(appConfigGetInt("MAIN", "XS", 0), 900);
    EXPECT_EQ(appConfigGetInt("main", "ys", 0), 700) << "[main_win] of profgame.ini is not read";
    EXPECT_EQ(appConfigGetInt("main", "missing", 640), 640);
    EXPECT_EQ(appConfigReadString("main", "title", ""), "platform");
    EXPECT_EQ(appConfigGetString("main", "title", ""), "profile");
    EXPECT_EQ(appConfigGetString("main", "missing", "dflt"), "dflt");
    // Booleans come from game.ini alone: the 1 in [engine_win] stands although the profile says 0,
    // and AlwaysActive, set only in the profile, stays at its default.
    EXPECT_TRUE(appConfigGetBool("engine", "ShowFPS", false)) << "profgame.ini is not read";
    EXPECT_FALSE(appConfigGetBool("engine", "AlwaysActive", false));
}

TEST_F(Config, MissingFilesGiveDefaults)
{
    StartEngine();
    EXPECT_EQ(appConfigGetInt("main", "xs", 640), 640);
    EXPECT_EQ(appConfigGetString("main", "language", ""), "");
    EXPECT_TRUE(appConfigGetBool("resource_pack", "use", true));
}

TEST_F(Config, LongSettingsComeBackWhole)
{
    // At 70000 characters the value is longer than 65535, so a 64 KiB buffer on the way would cut
    // it short.
    std::string longValue(70000, 'n');
    WriteWork("game.ini", "[main]\nname=Long\nlanguage=" + longValue + "\n");
    StartEngine();
    EXPECT_EQ(appConfigGetString("main", "language", ""), longValue);
}

TEST_F(Config, SetIntWritesTheProfileOnly)
{
    WriteWork("game.ini", "[main]\nname=Saver\nxs=1024\n");
    StartEngine();
    appConfigSetInt("main", "xs", 1280, true);
    appConfigSetInt("main", "FullScreen", 1, true);
    EXPECT_EQ(testsupport::TempDir::Read(work / "game.ini"), "[main]\nname=Saver\nxs=1024\n");
    // The new profile starts with a UTF-8 byte order mark, uses CRLF line ends and keeps the keys
    // in the order they were set.
    EXPECT_EQ(testsupport::TempDir::Read(Native(appGetProfileIniPath())),
              "\xEF\xBB\xBF[main]\r\nxs=1280\r\nFullScreen=1\r\n");

    // The restart drops the cached ini files, so 1280 has to come from the written profile.
    StartEngine();
    EXPECT_EQ(appConfigGetInt("main", "xs", 0), 1280);
}

// A named pipe in place of the profile held the start in its open, deaf to
// everything: it reads as a missing profile, is not written, and nothing
// waits on it.
TEST_F(Config, APipeInPlaceOfTheProfileIsNeitherReadNorWrittenNorWaitedOn)
{
    WriteWork("game.ini", "[main]\nname=Piped\nxs=1024\n");
    StartEngine();
    const fs::path profile = Native(appGetProfileIniPath());
    const testsupport::NamedPipe pipe(profile);
    const auto took = testsupport::TimeOf([] {
        EXPECT_EQ(appConfigGetInt("main", "xs", 0), 1024);
        appConfigSetInt("main", "xs", 1280, true);
    });
    EXPECT_LT(took, 1000ms);
    // Still a pipe: the setting was dropped, not saved by putting a regular file in its place.
    EXPECT_TRUE(fs::is_fifo(profile));
}

TEST_F(Config, FoldersFollowTheGameName)
{
    WriteWork("game.ini", "[main]\nname=My Game 2\n");
    StartEngine();
    fs::path dataHome = temp / "xdg-data";
    fs::path cacheHome = temp / "xdg-cache";
    // Engine paths join with backslashes even here, so Native has to convert them before file
    // calls. The current folder ends in a separator, while the user and temp folders do not.
    EXPECT_EQ(appGetCurrentFolder(), work.string() + "\\");
    EXPECT_EQ(appGetCurrentFolderW().back(), u'\\');
    // Spaces in the name turn into underscores; the path setting, tested next, keeps its spaces.
    EXPECT_EQ(appGetUserFolder(), dataHome.string() + "\\My_Game_2");
    EXPECT_EQ(appGetLocalUserFolder(), cacheHome.string() + "\\My_Game_2");
    EXPECT_EQ(appGetTempFolder(), appGetLocalUserFolder() + "\\com.dunmeli.tavoengine.temp");
    EXPECT_EQ(appGetProfileIniPath(), appGetUserFolder() + "\\profgame.ini");
    EXPECT_EQ(appGetGameIniPath(), appGetCurrentFolder() + "game.ini");
    EXPECT_TRUE(fs::is_directory(dataHome / "My_Game_2"));
    EXPECT_TRUE(fs::is_directory(cacheHome / "My_Game_2/com.dunmeli.tavoengine.temp"));
    EXPECT_EQ(appGetPlatformName(0), std::string("win"));
    EXPECT_EQ(appGetPlatformName(1), nullptr);
}

TEST_F(Config, PathSettingNamesNestedFolders)
{
    WriteWork("game.ini", "[main]\nname=Ignored\npath=Studio/The Game\n");
    StartEngine();
    EXPECT_EQ(appGetUserFolder(), (temp / "xdg-data").string() + "\\Studio\\The Game");
    EXPECT_TRUE(fs::is_directory(temp / "xdg-data/Studio/The Game"));
}

// No cache folder to be had: no variable names one, and neither HOME nor
// the user database names a home.
TEST_F(Config, LocalFolderFallsBackToTheUserFolder)
{
    WriteWork("game.ini", "[main]\nname=NoCache\n");
    // The change of user and the lost HOME stay in the forked child; only the returned string
    // comes back, so the parent does the skipping and checking.
    const std::string found = testsupport::RunForked([this] {
        if (!testsupport::BecomeUnknownUser()) {
            return std::string("not root");
        }
        SetEnv("XDG_CACHE_HOME", "");
        unsetenv("HOME");
        StartEngine();
        // On a mismatch the child returns the folder it got, which then appears in the failure
        // message.
        return appGetLocalUserFolder() == appGetUserFolder() &&
                       fs::is_directory(Native(appGetTempFolder()))
                   ? std::string("the user folder")
                   : appGetLocalUserFolder();
    });
    if (found == "not root") {
        GTEST_SKIP() << "only root can run as a user the user database does not know";
    }
    EXPECT_EQ(found, "the user folder");
}

TEST_F(Config, StartUpEmptiesTheTemporaryFolder)
{
    WriteWork("game.ini", "[main]\nname=Temp\n");
    StartEngine();
    fs::path tempFolder = Native(appGetTempFolder());
    temp.Write((tempFolder / "old.log").lexically_relative(temp.Path()).string(), "old");
    temp.Write((tempFolder / "keep/inner.txt").lexically_relative(temp.Path()).string(), "x");

    // The second start deletes files lying directly in the temp folder but leaves subfolders and
    // their contents.
    StartEngine();
    EXPECT_FALSE(fs::exists(tempFolder / "old.log"));
    EXPECT_TRUE(fs::exists(tempFolder / "keep/inner.txt"));
}

TEST_F(Config, VerbosityComesFromTavoEngineIni)
{
    WriteWork("game.ini", "[main]\nname=Verbose\n");
    StartEngine();
    temp.Write("xdg-data/Verbose/TavoEngine.ini", "[TavoEngine]\nverbose=3\n");
    appReadLogVerbosity();
    EXPECT_EQ(EngineGetVerbosity(), 3);
    EngineSetVerbosity(kVerbosityUnread);
}

// The flag lasts for the process: the test starts it unset, as at program
// start, and leaves it as it found it. Boxes are answered at once and seen
// through the log hook.
TEST_F(Config, VersionCheck)
{
    const bool initialised = gEngineInitialised;
    gEngineInitialised = false;
    std::vector<std::string> boxes;
    platform::SetMessageBoxAnswer(platform::IDOK);
    platform::SetMessageBoxLogHook([&](std::string_view caption, std::string_view text) {
        boxes.push_back(std::string(caption) + "|" + std::string(text));
    });
    appRequireEngineInit();
    EXPECT_TRUE(appTavoEngineInit(TAVOENGINE_VERSION));
    // 0x20102 holds one version part per byte, 2.1.2, which differs from the library's 2.1.1 and
    // adds the second box.
    EXPECT_FALSE(appTavoEngineInit(0x20102));
    // Adds no box: the first successful call satisfied the requirement, and the mismatch did not
    // undo it. Two boxes in all are expected.
    appRequireEngineInit();
    // The hook refers to the local list of boxes, so it must be gone before the test returns.
    platform::SetMessageBoxLogHook(nullptr);
    platform::SetMessageBoxAnswer(std::nullopt);
    gEngineInitialised = initialised;
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "TavoEngine version error|Please call "
                         "appTavoEngineInit(TAVOENGINE_VERSION); from GameInit()",
                         "TavoEngine version mismatch|TavoEngine version mismatch: \r\nIncoming "
                         "version is 2.1.2 while Library version is 2.1.1"}));
}

TEST(SystemLanguage, LanguageTable)
{
    EXPECT_STREQ(LanguageCodeFromId(0), "en");
    EXPECT_STREQ(LanguageCodeFromId(46), "en");
    EXPECT_STREQ(LanguageCodeFromId(7), "de");
    EXPECT_STREQ(LanguageCodeFromId(83), "kh");
    EXPECT_STREQ(LanguageCodeFromId(136), "wo");
    EXPECT_EQ(LanguageIdFromLocaleCode("ru"), 25);
    // An unknown code gives id 0, which the table turns into "en", so English is the fallback.
    EXPECT_EQ(LanguageIdFromLocaleCode("xx"), 0);
}

TEST(SystemLanguage, FromTheLocale)
{
    struct Case {
        const char* locale;
        const char* expected;
    };
    // Some locales map to a different code: Croatian and Serbian give "bs", km gives "kh" and nb
    // gives "no". "C" and the unlisted "eo" fall back to "en".
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"pt_BR", "pt"}, {"hr_HR.UTF-8", "bs"}, {"sr_RS@latin", "bs"},
        {"km_KH", "kh"},       {"nb_NO", "no"}, {"C", "en"},           {"eo", "en"},
    };
    for (const Case& c : cases) {
        // LC_ALL outranks the other locale variables, so the machine's own settings do not matter.
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(appGetSystemLanguage(), c.expected) << c.locale;
    }
    unsetenv("LC_ALL");
}
