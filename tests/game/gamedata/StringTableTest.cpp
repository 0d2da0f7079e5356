// The sheet "strings" read into the string table, the language file, and
// the lookup by key.
#include "SettingsTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace settingstest;

class StringTableTest : public SettingsTest {
protected:
    // Returns the keys in the order the table stores them, so a comparison with a list checks the
    // sorting as well as the content.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& row : tables->strings.Rows) {
            keys.push_back(row.key.Chars());
        }
        return keys;
    }
    // Reads through GetString, the same lookup the StringLookupTest covers. A missing key comes
    // back as its own text, so a failed lookup shows up as the key and not as an empty string.
    std::u16string Text(const char* key) const
    {
        const WString text = tables->strings.GetString(String(key));
        return std::u16string(text.Chars(), size_t(text.Length()));
    }
};

TEST_F(StringTableTest, KeysSortAsSignedBytesTrimmedWithTheLastRowWinning)
{
    // Each row is a key followed by one cell for each named column. The key of three blanks trims
    // to nothing and its row is dropped, while "blank" has a real key and keeps its empty text.
    WriteTranslation({Sheet("strings", {"english"},
                            {{"b", "B"},
                             {"a", "A"},
                             {"ab", "AB"},
                             {" title ", "Title"},
                             {"   ", "skipped"},
                             {"\xC3\xA9", "high"},
                             {"menu_play", "Play"},
                             {"menu_play", "Play again"},
                             {"blank", ""}})});
    Load();
    // Keys keep the low byte of each character: U+00E9 is byte -23.
    EXPECT_EQ(Keys(),
              (std::vector<std::string>{"\xE9", "a", "ab", "b", "blank", "menu_play", "title"}));
    EXPECT_EQ(Text("menu_play"), u"Play again");
    // A missing row would give "blank" here, so the empty result proves that the row was stored.
    EXPECT_EQ(Text("blank"), u"");
}

TEST_F(StringTableTest, AReloadDropsTheKeysTheSheetNoLongerHas)
{
    WriteTranslation({Sheet("strings", {"english"}, {{"a", "1"}, {"b", "2"}, {"c", "3"}})});
    Load();
    // The second sheet drops b and lists c before a, so the check covers removal, new texts and
    // sorting together.
    WriteTranslation({Sheet("strings", {"english"}, {{"c", "three"}, {"a", "one"}})});
    Load();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Text("c"), u"three");
    EXPECT_FALSE(tables->strings.Rows.EntryAt(0).value.Stale);
}

TEST_F(StringTableTest, TheLanguageFileNamesTheColumn)
{
    WriteTranslation({Sheet("strings", {"notes", "english", "german", "russian"},
                            {{"play", "note", "Play", "Spielen",
                              "\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C"}})});
    // Only the first line of the file counts, and a byte order mark before it is skipped. The name
    // must match a column exactly: the capital in "German" and the blank after "russian" both lead
    // back to English. Any column can be named, even "notes".
    const struct {
        const char* file; // nullptr: no language file
        std::u16string text;
    } cases[] = {
        {nullptr, u"Play"},
        {"german\r\nrussian\r\n", u"Spielen"},
        {"German", u"Play"},
        {"notes", u"note"},
        {"\xEF\xBB\xBFrussian\n", u"\u0418\u0433\u0440\u0430\u0442\u044C"},
        {"russian ", u"Play"},
    };
    for (const auto& c : cases) {
        // Removed before each case, so that the first one really runs without a file.
        std::filesystem::remove(work / "data" / "language.ini");
        if (c.file != nullptr) {
            WriteWork("data/language.ini", c.file);
        }
        Load();
        EXPECT_EQ(Text("play"), c.text) << (c.file ? c.file : "no file");
    }
}

TEST_F(StringTableTest, WithoutEnglishTheFirstColumnIsRead)
{
    WriteTranslation({Sheet("strings", {"french", "russian"}, {{"play", "Jouer", "x"}})});
    const Game::SettingsOutcome outcome = Load();
    EXPECT_EQ(Text("play"), u"Jouer");
    EXPECT_EQ(outcome.language.position, 0);
    // Russian's column is recorded although the first column is the one read.
    EXPECT_EQ(tables->strings.languagePositions[Game::StringsInfo::Russian], 1);
}

TEST_F(StringTableTest, ALanguageTheSheetNoLongerHasKeepsItsPosition)
{
    WriteTranslation({Sheet("strings", {"german", "english"}, {{"play", "Spielen", "Play"}})});
    Load();
    // The new sheet has "notes" at position 1, where English stood. The position is kept and not
    // looked up again, so the text now comes from the notes.
    WriteTranslation({Sheet("strings", {"german", "notes"}, {{"play", "Spielen", "note"}})});
    const Game::SettingsOutcome outcome = Load();
    EXPECT_EQ(outcome.language.position, 1) << "English's column of the last sheet that had it";
    EXPECT_EQ(Text("play"), u"note");
    EXPECT_EQ(tables->strings.languagePositions[Game::StringsInfo::English], 1);
    EXPECT_EQ(tables->strings.languagePositions[Game::StringsInfo::German], 0);
}

TEST(StringLookupTest, MissingKeysComeBackAsTheirText)
{
    Game::StringsInfo table;
    const auto text = [&](const char* key) {
        const WString found = table.GetString(String(key));
        return std::u16string(found.Chars(), size_t(found.Length()));
    };
    EXPECT_EQ(text("any"), u"any");
    // One key is the start of another, so a lookup that compared only the shorter length would mix
    // up "abc" and "abcd".
    table.Rows.Insert(String("abc"), Game::StringInfo(WString(u"ABC")));
    table.Rows.Insert(String("abcd"), Game::StringInfo(WString(u"ABCD")));
    table.Rows.Insert(String("m"), Game::StringInfo(WString(u"M")));
    EXPECT_EQ(text("abc"), u"ABC");
    EXPECT_EQ(text("abcd"), u"ABCD");
    EXPECT_EQ(text("ab"), u"ab") << "before every key";
    EXPECT_EQ(text("b"), u"b") << "between two keys";
    EXPECT_EQ(text("z"), u"z") << "after every key";
    // Byte E9 is -23 as a signed char, and -23 in 16 bits is FFE9.
    EXPECT_EQ(text("\xE9"), u"\xFFE9") << "each byte sign-extended";
}

} // namespace
