/*
 * Crashes child processes on purpose and inspects the reports that the crash handler leaves in the
 * working folder. Each crash runs inside EXPECT_EXIT, so the test process survives and can read
 * the files afterwards. The handler needs a "dump" folder to install, yet the reports land beside
 * it, named from the prefix, the version and one digit.
 */
#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "EngineFolderTest.h"
#include "engine/config/CrashHandler.h"

namespace fs = std::filesystem;

namespace {

class CrashHandler : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        StartEngine();
    }

    static void CrashWithHandler()
    {
        if (appInstallCrashHandler("dump", "", "0.0")) {
            std::raise(SIGSEGV);
        }
        // Reached only if the handler was not installed; a plain exit fails the expected SIGSEGV,
        // so that case cannot pass unnoticed.
        std::exit(3);
    }

    int DumpCount() const
    {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(work)) {
            count += entry.path().extension() == ".dmp";
        }
        return count;
    }
};

} // namespace

TEST_F(CrashHandler, NotInstalledWithoutTheDumpFolder)
{
    EXPECT_FALSE(appInstallCrashHandler("dump", "", "0.0"));
}

TEST_F(CrashHandler, WritesATextReportAndStillEndsTheProcess)
{
    fs::create_directory(work / "dump");
    EXPECT_EXIT(CrashWithHandler(), testing::KilledBySignal(SIGSEGV), "");
    ASSERT_TRUE(fs::exists(work / "dump0.0.0.dmp"));
    std::string report = testsupport::TempDir::Read(work / "dump0.0.0.dmp");
    EXPECT_NE(report.find("Version: 0.0\nKind: 1\nSignal: 11 (SIGSEGV)\nBacktrace:\n"),
              std::string::npos)
        << report;
    // 11 is the length of "Backtrace:\n", so the report must go on past that heading.
    EXPECT_GT(report.size(), report.find("Backtrace:\n") + 11) << "frames follow";

    // The first report still holds digit 0, so the second crash takes digit 1.
    EXPECT_EXIT(CrashWithHandler(), testing::KilledBySignal(SIGSEGV), "");
    EXPECT_TRUE(fs::exists(work / "dump0.0.1.dmp"));
}

TEST_F(CrashHandler, GivesUpAfterTenNames)
{
    fs::create_directory(work / "dump");
    for (char digit = '0'; digit <= '9'; ++digit) {
        WriteWork(std::string("dump0.0.") + digit + ".dmp", "");
    }
    EXPECT_EXIT(CrashWithHandler(), testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EQ(DumpCount(), 10);
    // The empty file stays empty: with all ten digits taken, no report is overwritten.
    EXPECT_EQ(fs::file_size(work / "dump0.0.9.dmp"), 0u);
}

TEST_F(CrashHandler, KindFollowsTheCrashSetting)
{
    fs::create_directory(work / "dump");
    WriteWork("game.ini", "[main]\ncrash=2\n");
    // SetUp already started the engine without this game.ini, so a new start is needed to pick up
    // crash=2; without the setting the kind is 1.
    StartEngine();
    EXPECT_EXIT(CrashWithHandler(), testing::KilledBySignal(SIGSEGV), "");
    std::string report = testsupport::TempDir::Read(work / "dump0.0.0.dmp");
    EXPECT_NE(report.find("Kind: 2\n"), std::string::npos) << report;
}
