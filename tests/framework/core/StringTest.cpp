/*
 * Pins the behaviour of the 8-bit String: comparison, copying, editing in place, number
 * conversion, trimming, case and path helpers. Several tests run a table of cases through one
 * call, and Text turns the results into std::string values for comparison. Malformed numbers and
 * positions outside the text are expected to throw ProgramError.
 */
#include "framework/core/String.h"
#include "framework/core/ProgramError.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

std::string Text(const String& s)
{
    // Copies by Length and not up to the terminator, so a wrong length shows up in the comparison.
    return std::string(s.Chars(), static_cast<size_t>(s.Length()));
}

TEST(String, CompareTakesBytesAsSigned)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"abc", "abd", -1},     {"abc", "ab", 1},  {"", "", 0},
        {"ab", "abc", -1},      {"abc", "abc", 0}, {"\xE9", "a", -1},
        {"a\x80", "a\x7F", -1},
    };
    for (const Case& c : cases) {
        // The byte 0xE9 is -23 as a signed char and sorts before 'a' (97); likewise 0x80 is -128
        // and sorts before 0x7F.
        EXPECT_EQ(String::Compare(c.a, c.b), c.expected) << c.a << " / " << c.b;
        EXPECT_EQ(String::Compare(c.b, c.a), -c.expected) << c.b << " / " << c.a;
    }
    EXPECT_TRUE(String("ab") != String("abc"));
    EXPECT_TRUE(String("same") == String("same"));
}

TEST(String, CopiesAreDeepAndSelfAssignmentKeepsTheBuffer)
{
    String a("tree");
    String b(a);
    EXPECT_NE(a.Chars(), b.Chars());
    *b.CharAt(0) = 'f';
    EXPECT_EQ(Text(a), "tree");
    const char* before = a.Chars();
    String& same = a;
    a = same;
    // The address must not change: freeing the buffer before copying from it would read released
    // memory.
    EXPECT_EQ(a.Chars(), before);
    EXPECT_EQ(Text(a), "tree");
    a = b;
    EXPECT_EQ(Text(a), "free");
    EXPECT_EQ(a.Chars()[a.Length()], '\0');
}

TEST(String, EmptyAndFreedStringsReadAsEmpty)
{
    String empty;
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_STREQ(empty.Chars(), "");
    String text("gone");
    text.FreeBuffer();
    // A freed string still gives a readable empty text, not a null pointer.
    EXPECT_STREQ(text.Chars(), "");
    EXPECT_EQ(text, String(""));
    EXPECT_EQ(Text(String('x', 3)), "xxx");
}

TEST(String, AppendAndConcatenate)
{
    String path("Data\\Images\\");
    path.Append("tree").Append('.');
    EXPECT_EQ(Text(path + "png"), "Data\\Images\\tree.png");
    EXPECT_EQ(path.Chars()[path.Length()], '\0');
}

// The width is a minimum that includes the sign, and the zeros go in front of the whole text: -5
// has two characters, so width 4 adds two zeros and gives 00-5. Longer numbers are not cut, so 123
// at width 2 stays 123.
TEST(String, FromIntPadsBeforeTheSign)
{
    struct Case {
        int32_t value;
        int32_t width;
        const char* expected;
    } cases[] = {
        {0, 3, "000"},
        {0, 0, "0"},
        {-12, 0, "-12"},
        {-5, 4, "00-5"},
        {42, 5, "00042"},
        {7, 0, "7"},
        {7, 2, "07"},
        {12, 2, "12"},
        {123, 2, "123"},
        {INT_MAX, 0, "2147483647"},
        {INT_MIN, 0, "-2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(String::FromInt(c.value, c.width)), c.expected) << c.value << " " << c.width;
    }
}

TEST(String, ToIntReadsDigitsOrThrows)
{
    struct Case {
        const char* text;
        int32_t expected;
    } valid[] = {{"", 0}, {"-", 0}, {"007", 7}, {"-42", -42}, {"2147483647", INT_MAX}};
    for (const Case& c : valid) {
        EXPECT_EQ(String(c.text).ToInt(), c.expected) << c.text;
    }
    // One leading minus is the only sign accepted. Blanks are not skipped, and a minus after the
    // digits is an error too.
    for (const char* bad : {"12a", " 1", "1 ", "+1", "--1", "1-", "\xD9"}) {
        EXPECT_THROW(String(bad).ToInt(), ProgramError) << bad;
    }
}

TEST(String, TrimRemovesWhiteSpaceAtBothEnds)
{
    const String source("  a b  ");
    EXPECT_EQ(Text(source.Trim()), "a b");
    EXPECT_EQ(Text(source), "  a b  ");
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""},           {"   ", ""},      {" ", ""}, {"x", "x"}, {"\t\r\nx\v\f", "x"},
        {"a\xA0", "a\xA0"}, {"\xA0", "\xA0"},
    };
    // The ASCII blanks go, including vertical tab and form feed, but the byte 0xA0 stays.
    for (const Case& c : cases) {
        EXPECT_EQ(Text(String(c.text).Trim()), c.expected) << c.text;
    }
}

TEST(String, CaseChangesOnlyAsciiLetters)
{
    std::string all;
    // Starts at 1 because a zero byte would end the C string that source is built from. Index i
    // therefore holds byte i + 1, the number the failure messages print.
    for (int b = 1; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const String source(all.c_str());
    const std::string lower = Text(source.ToLower());
    const std::string upper = Text(source.ToUpper());
    ASSERT_EQ(lower.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const char c = all[i];
        const bool isUpper = c >= 'A' && c <= 'Z';
        const bool isLower = c >= 'a' && c <= 'z';
        EXPECT_EQ(lower[i], isUpper ? static_cast<char>(c + 32) : c) << i + 1;
        EXPECT_EQ(upper[i], isLower ? static_cast<char>(c - 32) : c) << i + 1;
    }
    EXPECT_EQ(Text(String("SimpleField").ToLower()), "simplefield");
}

TEST(String, PathParts)
{
    struct Case {
        const char* path;
        const char* title;
        const char* extension;
    } cases[] = {
        {"Data\\Images\\tree.png", "tree", ".png"},
        {"tree.png", "tree", ".png"},
        {"a.b\\c.d.e", "c.d", ".e"},
        {"Data\\noext", "noext", ""},
        {"noext", "noext", ""},
        {"dir.x\\file", "file", ""},
        {"dir\\", "", ""},
        {"", "", ""},
        {".hidden", "", ".hidden"},
    };
    for (const Case& c : cases) {
        const String path(c.path);
        EXPECT_EQ(Text(path.FileTitle()), c.title) << c.path;
        EXPECT_EQ(Text(path.Extension()), c.extension) << c.path;
    }
    EXPECT_EQ(String("a.b.c").LastIndexOf('.'), 3);
    EXPECT_EQ(String("").LastIndexOf('.'), -1);
}

TEST(String, SubstringsAreCheckedAgainstTheText)
{
    const String text("settlers");
    EXPECT_EQ(Text(text.Substring(3, 3)), "tle");
    // A start equal to the length, 8 here, is allowed and gives an empty text.
    EXPECT_EQ(Text(text.SubstringFrom(8)), "");
    // 6 + 3 = 9 reaches past the 8 characters.
    EXPECT_THROW(text.Substring(6, 3), ProgramError);
    EXPECT_THROW(text.Substring(-1, 2), ProgramError);
}

// The last start at which the pattern would still fit is not tried. In these 17 characters "_x"
// stands at 15 = 17 - 2 and is not found, and the full name fails in the same way at 0. An empty
// pattern matches at 0, except in an empty text, which has no start to try.
TEST(String, FindStringSkipsTheLastStartPosition)
{
    const String name("shuttle_forward_x");
    EXPECT_EQ(name.FindString("forward"), 8);
    EXPECT_EQ(name.FindString("_x"), -1);
    EXPECT_EQ(name.FindString("shuttle_forward_x"), -1);
    EXPECT_EQ(name.FindString(""), 0);
    EXPECT_EQ(String("").FindString(""), -1);
    EXPECT_EQ(name.FindString("missing"), -1);
}

TEST(String, StartsWithComparesBytesCaseSensitively)
{
    const String name("air_path_2");
    EXPECT_TRUE(name.StartsWith("air_path"));
    EXPECT_TRUE(name.StartsWith(""));
    EXPECT_TRUE(name.StartsWith("air_path_2"));
    EXPECT_FALSE(name.StartsWith("Air_path"));
    EXPECT_FALSE(String("air").StartsWith("air_path"));
}

TEST(String, EraseAndInsertInPlace)
{
    String text("Levels\\level_07");
    text.Erase(0, 7);
    EXPECT_EQ(Text(text), "level_07");
    // A negative count erases backwards: the three characters before position 8 go.
    text.Erase(text.Length(), -3);
    EXPECT_EQ(Text(text), "level");
    EXPECT_EQ(text.Chars()[text.Length()], '\0');
    text.Erase(2, 0);
    // Both ranges leave the 5 characters: 3 + 3 = 6 is past the end, and 1 - 2 = -1 is before the
    // start.
    EXPECT_THROW(text.Erase(3, 3), ProgramError);
    EXPECT_THROW(text.Erase(1, -2), ProgramError);
    text.InsertAt(0, '_');
    // Inserting at Length appends; position 9 below lies beyond the 7 characters and throws.
    text.InsertAt(text.Length(), '!');
    EXPECT_EQ(Text(text), "_level!");
    EXPECT_THROW(text.InsertAt(9, 'x'), ProgramError);
}

} // namespace
