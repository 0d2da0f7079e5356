/*
 * Checks the engine's logging: the log file, the listener beside it, the time stamp, console
 * output by verbosity, the debug print to stderr and the allocation pair. Tests on the Log fixture
 * start an engine in a work folder, write messages and read the log file back as one string, so
 * line endings count too. The remaining tests call the functions directly and capture stdout or
 * stderr where the text goes there.
 */
#include <filesystem>
#include <regex>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "EngineFolderTest.h"

namespace fs = std::filesystem;

class Log : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        // game.ini has to be in place before StartEngine, so that the engine starts with this
        // configuration.
        WriteWork("game.ini", "[main]\nname=Logger\n");
        StartEngine();
        logFile = Native(appGetTempFolder()) / "gerr.log";
    }

    fs::path logFile;
};

TEST_F(Log, NothingIsWrittenWhileLoggingIsOff)
{
    // A freshly started engine has logging off, and then a message must not even create the file.
    LogPrintf("lost %d", 1);
    EXPECT_FALSE(fs::exists(logFile));
}

TEST_F(Log, SessionHeaderThenStampedEntries)
{
    LogSetEnabled(true);
    LogPrintf("value %d and %s", 42, "text");
    // 3000 characters in one message: the pattern below asks for all of them, so a cut at some
    // buffer size would fail.
    LogPrintf("%s", std::string(3000, 'L').c_str());
    const std::string stamp = R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d -> )";
    const std::string hyphens = "-------------------";
    // regex_match has to cover the whole file, so nothing may stand before the header or after the
    // last entry. The two header messages bring their own line feed, hence \n\r\n after them and a
    // bare \r\n after the ordinary entries.
    const std::regex expected(
        stamp + hyphens + " Session started " + hyphens + "\n\r\n" + stamp + hyphens +
        " Compilation date: [A-Z][a-z]{2} [ 0-9]\\d \\d{4} time: \\d\\d:\\d\\d:\\d\\d " + hyphens +
        "\n\r\n" + stamp + "value 42 and text\r\n" + stamp + "L{3000}\r\n");
    std::string content = testsupport::TempDir::Read(logFile);
    EXPECT_TRUE(std::regex_match(content, expected)) << content.substr(0, 400);
}

TEST_F(Log, EachRunStartsANewFile)
{
    LogSetEnabled(true);
    LogPrintf("first run");
    LogClose();
    // Logging stays enabled through LogClose and the new start; the second message arrives without
    // another LogSetEnabled.
    StartEngine();
    LogPrintf("second run");
    std::string content = testsupport::TempDir::Read(logFile);
    EXPECT_EQ(content.find("first run"), std::string::npos);
    EXPECT_NE(content.find("second run"), std::string::npos);
}

// A record of what happened is written, but only news reach the listener.
TEST_F(Log, RecordsAreWrittenButNotHeard)
{
    LogSetEnabled(true);
    std::string heard;
    LogListener previous =
        LogSetListener([&heard](const std::string& message) { heard += message + "\n"; });
    LogPrintf("news %d", 1);
    LogRecord("record %d", 2);
    // The listener refers to the local string, so the previous one goes back before that string
    // ends.
    LogSetListener(std::move(previous));
    EXPECT_EQ(heard, "news 1\n");
    const std::string content = testsupport::TempDir::Read(logFile);
    EXPECT_NE(content.find("news 1\r\n"), std::string::npos) << content;
    EXPECT_NE(content.find("record 2\r\n"), std::string::npos) << content;
}

TEST(LogTimeStamp, DayMonthYearThenTime)
{
    std::tm time{};
    // tm counts months from 0 and years from 1900; the one-digit values check the padding with
    // zeros.
    time.tm_mday = 5;
    time.tm_mon = 0;
    time.tm_year = 2024 - 1900;
    time.tm_hour = 9;
    time.tm_min = 7;
    time.tm_sec = 3;
    EXPECT_EQ(LogFormatTimeStamp(time), "05-01-2024 09:07:03");
    EXPECT_TRUE(std::regex_match(LogTimeStamp(), std::regex(R"(\d\d-\d\d-\d{4} \d\d:\d\d:\d\d)")));
}

TEST(EngineLog, PrintsUpToTheVerbosity)
{
    EngineSetVerbosity(2);
    testing::internal::CaptureStdout();
    // The result is the count of characters printed, 9 with the line feed. A message above the
    // verbosity prints nothing and returns 2 here.
    EXPECT_EQ(EngineLog(2, "glyph %d\n", 65), 9);
    EXPECT_EQ(EngineLog(3, "hidden\n"), 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "glyph 65\n");

    EngineSetVerbosity(kVerbosityUnread);
    testing::internal::CaptureStdout();
    EngineLog(0, "before the verbosity is read");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(DebugPrint, LongTextsGoOutWhole)
{
    std::string text(5000, 'd');
    testing::internal::CaptureStderr();
    DebugPrint("%s:%d", text.c_str(), 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), text + ":7\r\n");
}

TEST(EngineMemory, BlocksAreUsable)
{
    auto* block = static_cast<char*>(EngineMalloc(16));
    ASSERT_NE(block, nullptr);
    block[15] = 'x';
    EngineFree(block);
    // A request for zero bytes must also give something that EngineFree accepts.
    EngineFree(EngineMalloc(0));
}
