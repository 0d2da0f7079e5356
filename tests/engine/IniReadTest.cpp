/*
 * Exercises the reading half of the ini functions on small files written into a temporary folder.
 * A lookup opens and parses its file on first use and later ones are answered from a cache, so the
 * fixture empties that cache around each test and the tests that watch output start capturing
 * before the first access. The cases cover line syntax, text encodings, number parsing, defaults,
 * the cache itself and the console messages.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/config/Ini.h"
#include "engine/config/Log.h"
#include "engine/config/gINI.h"
#include "engine/text/TextConvert.h"
#include "support/TempDir.h"

namespace {

class IniRead : public testsupport::TempDirTest {
protected:
    // The cache outlives a test, so it is emptied before and after; otherwise a test could see
    // files or unsaved changes of another one.
    void SetUp() override { IniCloseAll(); }
    void TearDown() override { IniCloseAll(); }

    // A fresh file name per call, so that the cache never answers for an
    // earlier file.
    std::string Ini(const std::string& bytes)
    {
        return temp.Write("file" + std::to_string(m_files++) + ".ini", bytes).string();
    }

    // A default that no test file contains, which tells a key that is absent from a key that is
    // present without a value.
    static constexpr const char* kMissing = "<missing>";

private:
    // Starts at 0 again in each test because googletest builds a new fixture object for it.
    int m_files = 0;
};

} // namespace

TEST_F(IniRead, LineForms)
{
    struct Case {
        const char* text;
        const char* section;
        const char* key;
        const char* expected;
    };
    // A null section reads the keys above the first header. Blanks around key and value are
    // trimmed, the first run of separators ends the key (so "a=b" stays whole as a value), the
    // last of two equal keys wins, and a leading quote is dropped while a closing one is kept.
    const Case cases[] = {
        {"key = value", nullptr, "key", "value"},
        {"key=value", nullptr, "key", "value"},
        {"key value", nullptr, "key", "value"},
        {"key==value", nullptr, "key", "value"},
        {" \tkey \t= \t  two words \t \r\n", nullptr, "key", "two words"},
        {"key = a=b", nullptr, "key", "a=b"},
        {"KEY=1", nullptr, "key", "1"},
        {"key=1", "tavoengine_default_section", "key", "1"},
        {"key", nullptr, "key", ""},
        {"; key=1", nullptr, "key", kMissing},
        {"=value", nullptr, "value", kMissing},
        {"key=1\nkey=2", nullptr, "key", "2"},
        {"[Main]\nkey=1", "main", "KEY", "1"},
        {"[main] ; comment\nkey=1", "MAIN", "key", "1"},
        {"[main]x\nkey=1", "main", "key", "1"},
        {"a=1\r\n\r\n\n\rkey=2\r\n", nullptr, "key", "2"},
        {"key=1\n[s]\nkey=2", nullptr, "key", "1"},
        {"key=1\n[s]\nkey=2", "s", "key", "2"},
        {"key=1\n[s]\nkey=2", "", "key", "1"},
        {"key=\"  abc\"", nullptr, "key", "  abc\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IniGetString(Ini(c.text).c_str(), c.section, c.key, kMissing), c.expected)
            << c.text;
    }
}

TEST_F(IniRead, Encodings)
{
    struct Case {
        std::string bytes;
        const char* expected;
    };
    // The length is given because the text holds zero bytes, which would otherwise end it: 2 bytes
    // of signature and 10 units of 2 bytes make 22.
    const std::string utf16 = std::string("\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0\x1F\x04\x40\x04!\0", 22);
    // Bytes without a signature are taken as UTF-8 when they are valid UTF-8. CF F0 E8 is not, so
    // it is read as Windows-1251 and comes back as three Cyrillic letters in UTF-8.
    const Case cases[] = {
        {utf16, "\xD0\x9F\xD1\x80!"},    {"\xEF\xBB\xBF[s]\nk=\xC3\xA4", "\xC3\xA4"},
        {"[s]\nk=\xC3\xA4", "\xC3\xA4"}, {"[s]\nk=\xCF\xF0\xE8", "\xD0\x9F\xD1\x80\xD0\xB8"},
        {"[s]\nk=\xE9", "\xD0\xB9"},
    };
    for (const Case& c : cases) {
        std::string file = Ini(c.bytes);
        EXPECT_EQ(IniGetString(file.c_str(), "s", "k", kMissing), c.expected);
        // The wide lookup has to agree with the narrow one for every encoding.
        EXPECT_EQ(IniGetWString(file.c_str(), "s", "k", u""), NarrowToWide(c.expected));
    }
}

TEST_F(IniRead, Utf16KeyWithoutValueAndOddTrailingByte)
{
    // 15 bytes: the signature, six whole units and a single "!" that forms no unit. The value of j
    // must be "x", without the stray byte.
    std::string bytes("\xFF\xFE"
                      "k\0\r\0\n\0j\0=\0x\0!",
                      15);
    std::string file = Ini(bytes);
    EXPECT_EQ(IniGetString(file.c_str(), nullptr, "k", kMissing), "");
    EXPECT_EQ(IniGetString(file.c_str(), nullptr, "j", kMissing), "x");
}

TEST_F(IniRead, MalformedHeaderStopsTheParseAndKeepsEarlierKeys)
{
    // The header lacks its closing bracket, has blanks inside, or has no name. Keys read before it
    // stay; everything after it is lost, even the well-formed [s] of the first text.
    const char* texts[] = {"a=1\n[main\nb=2\n[s]\nc=3", "a=1\n[ main ]\nb=2", "a=1\n[]\nb=2"};
    for (const char* text : texts) {
        std::string file = Ini(text);
        // The report is written while the file is parsed, which the first lookup sets off, so
        // capturing has to start before it.
        testing::internal::CaptureStderr();
        EXPECT_EQ(IniGetString(file.c_str(), nullptr, "a", kMissing), "1") << text;
        std::string report = testing::internal::GetCapturedStderr();
        EXPECT_NE(report.find("gINI::ParseTavoBuffer::Invalid section detected in file " + file),
                  std::string::npos)
            << report;
        EXPECT_EQ(IniGetString(file.c_str(), nullptr, "b", kMissing), kMissing) << text;
        EXPECT_EQ(IniGetString(file.c_str(), "s", "c", kMissing), kMissing) << text;
    }
}

TEST_F(IniRead, LookupsWithoutTheFileOrKeyGiveDefaults)
{
    std::string missing = (temp / "missing.ini").string();
    EXPECT_EQ(IniGetString(missing.c_str(), "s", "k", "dflt"), "dflt");
    // A null default is allowed and reads as an empty string.
    EXPECT_EQ(IniGetString(missing.c_str(), "s", "k", nullptr), "");
    EXPECT_EQ(IniGetInt(missing.c_str(), "s", "k", 7), 7);
    EXPECT_FLOAT_EQ(IniGetFloat(missing.c_str(), "s", "k", 1.5f), 1.5f);
    EXPECT_EQ(IniGetWString(missing.c_str(), "s", "k", u"w"), u"w");
    EXPECT_NE(IniFind(missing.c_str()), nullptr) << "a missing file is cached empty";
    EXPECT_EQ(IniGetString(nullptr, "s", "k", "dflt"), "dflt");

    std::string file = Ini("[s]\nk=1");
    EXPECT_EQ(IniGetWString(file.c_str(), "s", "", u"w"), u"w");
    EXPECT_EQ(IniGetString(file.c_str(), "other", "k", "d"), "d");
}

TEST_F(IniRead, Numbers)
{
    std::string file = Ini("a=-12abc\nb=abc\nc= \t+42\nd=2147483648\n"
                           "f=-1.25\ng=3.\nh=+2.5x\ni=.5\nj=0.000000000000000000001\n");
    // Digits are read up to the first other character, so "-12abc" gives -12. A value without
    // digits gives 0 and not the default 9, which is kept for absent keys.
    EXPECT_EQ(IniGetInt(file.c_str(), nullptr, "a", 9), -12);
    EXPECT_EQ(IniGetInt(file.c_str(), nullptr, "b", 9), 0);
    EXPECT_EQ(IniGetInt(file.c_str(), nullptr, "c", 9), 42);
    // 2147483648 is one more than the largest int and wraps to the smallest. That is written as a
    // subtraction because the literal 2147483648 does not fit an int.
    EXPECT_EQ(IniGetInt(file.c_str(), nullptr, "d", 9), -2147483647 - 1);
    EXPECT_FLOAT_EQ(IniGetFloat(file.c_str(), nullptr, "f", 9), -1.25f);
    EXPECT_FLOAT_EQ(IniGetFloat(file.c_str(), nullptr, "g", 9), 3.0f);
    EXPECT_FLOAT_EQ(IniGetFloat(file.c_str(), nullptr, "h", 9), 2.5f);
    EXPECT_FLOAT_EQ(IniGetFloat(file.c_str(), nullptr, "i", 9), 0.5f);
    // EXPECT_FLOAT_EQ allows only 4 units in the last place, so this demands zero itself and not
    // merely a tiny number.
    EXPECT_FLOAT_EQ(IniGetFloat(file.c_str(), nullptr, "j", 9), 0.0f);
}

TEST_F(IniRead, TextValuesAndTranslationKeys)
{
    std::string file = Ini("a=#UNK\nb=\nc=plain \xC3\xA4\nd=\"quoted\ne=#TITLE\n");
    // A value starting with "#" is a translation key. One that cannot be translated gives the
    // caller's default and not the key, and so does a key with nothing after its "=".
    EXPECT_EQ(IniGetText(file.c_str(), nullptr, "a", u"dflt"), u"dflt");
    EXPECT_EQ(IniGetText(file.c_str(), nullptr, "b", u"dflt"), u"dflt");
    EXPECT_EQ(IniGetText(file.c_str(), nullptr, "c", u"dflt"), u"plain \u00E4");
    EXPECT_EQ(IniGetText(file.c_str(), nullptr, "d", u"dflt"), u"quoted");
    EXPECT_EQ(IniGetText(file.c_str(), nullptr, "e", u"dflt"), u"dflt") << "unknown key";
    EXPECT_EQ(IniGetText(file.c_str(), nullptr, "missing", u"dflt"), u"dflt");
}

TEST_F(IniRead, LongValuesComeBackWhole)
{
    std::string longValue(5000, 'v');
    std::string file = Ini("[s]\nk=" + longValue + "\n");
    EXPECT_EQ(IniGetString(file.c_str(), "s", "k", ""), longValue);
    EXPECT_EQ(IniGetWString(file.c_str(), "s", "k", u"").size(), 5000u);
    // Results are owned: earlier ones survive any number of later calls.
    std::string first = IniGetString(file.c_str(), "s", "k", "");
    for (int i = 0; i < 5; ++i) {
        IniGetString(file.c_str(), "s", "k", "");
    }
    EXPECT_EQ(first, longValue);
}

TEST_F(IniRead, SectionNamesInCreationOrder)
{
    // The loose x opens the default section first. [b] matches the existing B without regard to
    // case, so it adds no third name and the first spelling stays.
    std::string file = Ini("x=1\n[B]\n[a]\n[b]\ny=2\n");
    EXPECT_EQ(IniGetSectionNames(file.c_str()),
              (std::vector<std::string>{"tavoengine_default_section", "B", "a"}));
    EXPECT_TRUE(IniGetSectionNames((temp / "none.ini").string().c_str()).empty());
}

TEST_F(IniRead, FileNamesCompareWithoutCase)
{
    std::string file = Ini("k=1");
    std::string upper = file;
    for (char& c : upper) {
        // The cast keeps bytes above 127 from reaching toupper as negative values, which is
        // undefined.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    gINI* opened = IniOpen(file.c_str());
    // The same pointer shows that both spellings share one cached object and not two copies that
    // could drift apart.
    EXPECT_EQ(IniFind(upper.c_str()), opened);
}

TEST_F(IniRead, ConsoleWarningsFollowTheVerbosity)
{
    std::string plain = Ini("k=1");
    std::string empty = Ini("");
    // Engine paths come with backslashes; the line shows the system's form.
    const std::string missingNative = (temp / "sub" / "missing.ini").string();
    const std::string missing = temp.Path().string() + "\\sub\\missing.ini";
    EngineSetVerbosity(0);
    testing::internal::CaptureStdout();
    IniOpen(plain.c_str());
    IniOpen(missing.c_str());
    IniOpen(empty.c_str());
    // Three files were opened at verbosity 0, but only the empty one is reported.
    std::string printed = testing::internal::GetCapturedStdout();
    // A missing file is what a first start has: told only from verbosity 2.
    EXPECT_EQ(printed, "Cannot load ini from file (" + empty + ")\n");
    // Files still in the cache would not be loaded again and would print nothing, so it is emptied
    // before each change of verbosity.
    IniCloseAll();
    EngineSetVerbosity(2);
    testing::internal::CaptureStdout();
    IniOpen(missing.c_str());
    IniOpen((temp.Path().string() + "/other.ini").c_str());
    printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "Cannot load ini from file (" + missingNative +
                           ")\nCannot load ini from file (" + temp.Path().string() +
                           "/other.ini)\n");

    IniCloseAll();
    EngineSetVerbosity(4);
    std::string noValue = Ini("lonely");
    testing::internal::CaptureStdout();
    IniOpen(plain.c_str());
    IniOpen(noValue.c_str());
    printed = testing::internal::GetCapturedStdout();
    // Put back before the checks, so that later tests do not inherit level 4.
    EngineSetVerbosity(kVerbosityUnread);
    // The plain file has no signature, which is what the warning is about; it appears at this
    // level although the file loads.
    EXPECT_NE(printed.find("Performance warning: please use utf-8 or utf-16 files with "
                           "signatures (" +
                           plain + ")\n"),
              std::string::npos);
    EXPECT_NE(printed.find("(gIniKey): Key wihout a value (lonely)!\n"), std::string::npos);
}
