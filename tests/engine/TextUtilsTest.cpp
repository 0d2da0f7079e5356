/*
 * Covers the small string helpers and the two owning string classes, gWString for UTF-16 and CStr
 * for bytes. The helpers are checked for their bounds and return values, the classes for owning
 * separate buffers, and the path functions for adding a separator only where one is missing. Null
 * input is part of the contract for StrCopyN and for both constructors.
 */
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/text/CStr.h"
#include "engine/text/TextUtils.h"
#include "engine/text/gWString.h"

TEST(StrCopyN, CopiesAtMostNMinusOneAndTerminates)
{
    const char* src = "abcdef";
    char dest[8];
    // The filler shows which bytes the copy touched.
    std::memset(dest, 'x', sizeof dest);
    // The result points at the first source character not copied: size 4 leaves room for three and
    // the terminator, so it is src + 3. A caller can tell a cut copy by that character not being
    // the terminator.
    EXPECT_EQ(StrCopyN(dest, src, 4), src + 3);
    EXPECT_STREQ(dest, "abc");

    std::memset(dest, 'x', sizeof dest);
    EXPECT_EQ(StrCopyN(dest, src, 1), src);
    EXPECT_EQ(dest[0], '\0');
    // The rest of the buffer is not padded with zeros.
    EXPECT_EQ(dest[1], 'x');

    EXPECT_EQ(StrCopyN(dest, src, sizeof dest), src + 6);
    EXPECT_STREQ(dest, "abcdef");
}

TEST(StrCopyN, ZeroSizeOrNullWritesNothing)
{
    const char* src = "abc";
    char dest[2] = {'x', 'x'};
    EXPECT_EQ(StrCopyN(dest, src, 0), src);
    EXPECT_EQ(dest[0], 'x');
    EXPECT_EQ(StrCopyN(nullptr, src, 4), src);
    // With a null source the target is not even terminated, so a caller must not read it as a
    // string afterwards.
    EXPECT_EQ(StrCopyN(dest, nullptr, 4), nullptr);
    EXPECT_EQ(dest[0], 'x');
}

TEST(TextUtils, LowerCasesOnlyAsciiLetters)
{
    // An array, because the text is changed in place. '@' and '[' are the neighbours of 'A' and
    // 'Z', and the two high bytes would be letters in some code pages.
    char text[] = "AbZ-\xC4\xE9@[";
    EXPECT_EQ(StrToLower(text), text);
    EXPECT_STREQ(text, "abz-\xC4\xE9@[");
}

TEST(TextUtils, IsAscii)
{
    EXPECT_TRUE(IsAscii("plain text ~\x7F"));
    EXPECT_TRUE(IsAscii(""));
    EXPECT_FALSE(IsAscii("caf\xC3\xA9"));
    EXPECT_FALSE(IsAscii("\x80"));
}

TEST(TextUtils, IntToString)
{
    EXPECT_STREQ(IntToString(-5).c_str(), "-5");
    EXPECT_STREQ(IntToString(0).c_str(), "0");
    // The smallest int has no positive counterpart, so a conversion that simply negates it would
    // overflow.
    EXPECT_STREQ(IntToString(-2147483647 - 1).c_str(), "-2147483648");
    EXPECT_STREQ(IntToString(2147483647).c_str(), "2147483647");
}

TEST(gWString, HoldsDeepCopies)
{
    gWString empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.c_str()[0], u'\0');
    EXPECT_TRUE(gWString(nullptr).IsEmpty());

    char16_t source[] = u"abc";
    gWString text(source);
    // Changing the source afterwards shows that the constructor copied the characters and did not
    // keep the pointer.
    source[0] = u'z';
    gWString copy(text);
    gWString assigned;
    assigned = text;
    EXPECT_EQ(std::u16string(text.c_str()), u"abc");
    EXPECT_NE(copy.c_str(), text.c_str());
    EXPECT_EQ(std::u16string(assigned.c_str()), u"abc");

    const char16_t* before = assigned.c_str();
    const gWString& self = assigned;
    // Self-assignment must keep the buffer; freeing it before copying would read released memory.
    assigned = self;
    EXPECT_EQ(assigned.c_str(), before);
}

TEST(gWString, AssignUtf8AndConcat)
{
    gWString text(u"old");
    text.AssignUtf8("\xC3\xA4\xE2\x82\xAC");
    EXPECT_EQ(std::u16string(text.c_str()), u"\u00E4\u20AC");
    // Length counts UTF-16 units: five bytes of UTF-8 became two.
    EXPECT_EQ(text.Length(), 2u);

    gWString joined = text.Concat(gWString(u"x"));
    EXPECT_EQ(std::u16string(joined.c_str()), u"\u00E4\u20ACx");

    text.AssignUtf8("");
    EXPECT_TRUE(text.IsEmpty());
}

TEST(gWString, LongTextIsKeptWhole)
{
    // 70000 is more than a 16-bit length can hold; it would be cut to 4464.
    std::u16string longText(70000, u'w');
    gWString text(longText.c_str());
    gWString assigned;
    assigned = text;
    EXPECT_EQ(assigned.Length(), 70000u);
}

TEST(PathAddSeparatorW, AddsOnlyWhenMissing)
{
    struct Case {
        const char16_t* path;
        char16_t separator;
        const char16_t* expected;
    };
    // Either slash at the end counts as a separator, whichever is asked for. An empty path stays
    // empty, since a lone separator would turn a relative path into the root.
    const Case cases[] = {
        {u"", u'\\', u""},
        {u"a/", u'\\', u"a/"},
        {u"a\\", u'/', u"a\\"},
        {u"a", u'\\', u"a\\"},
        {u"data/maps", u'/', u"data/maps/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::u16string(PathAddSeparatorW(gWString(c.path), c.separator).c_str()),
                  c.expected);
    }
}

TEST(CStr, JoinsPathsWithOneBackslash)
{
    EXPECT_STREQ(CStr::JoinPath("data", "tree.png").c_str(), "data\\tree.png");
    EXPECT_STREQ(CStr::JoinPath("data/", "tree.png").c_str(), "data/tree.png");
    EXPECT_STREQ(CStr::JoinPath("data\\", "tree.png").c_str(), "data\\tree.png");
    EXPECT_STREQ(CStr::JoinPath("", "tree.png").c_str(), "tree.png");
    EXPECT_STREQ(CStr::WithSeparator("", '/').c_str(), "");
    EXPECT_STREQ(CStr::WithSeparator("a", '/').c_str(), "a/");
}

TEST(CStr, CopiesConcatenatesAndConvertsWideText)
{
    CStr empty;
    EXPECT_STREQ(empty.c_str(), "");
    EXPECT_STREQ(CStr(nullptr).c_str(), "");

    CStr name("tree");
    CStr copy;
    copy.CopyFrom(name);
    // Different pointers prove that the copy has its own buffer.
    EXPECT_NE(copy.c_str(), name.c_str());
    EXPECT_STREQ(copy.Concat(".png").c_str(), "tree.png");
    EXPECT_STREQ(name.c_str(), "tree");

    name.AssignWide(u"\u0416ar");
    // U+0416 is two bytes in UTF-8. The literal is split so that the 'a' is not taken into the hex
    // escape.
    EXPECT_STREQ(name.c_str(), "\xD0\x96"
                               "ar");
    name.AssignWide(u"");
    EXPECT_STREQ(name.c_str(), "");
}
