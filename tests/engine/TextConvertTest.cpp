/*
 * Pins down how text is checked as UTF-8 and converted between UTF-8, UTF-16 and code page 1251.
 * The check and the conversion differ in strictness: the check looks at the form of a sequence and
 * passes overlong and surrogate codes, while the conversion replaces them with U+FFFD.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/text/TextConvert.h"

TEST(Utf8Check, SequenceLengths)
{
    struct Case {
        std::string bytes;
        size_t expected;
    };
    // An expected 0 means no valid sequence starts here: a wrong or missing following byte, a
    // stray following byte, or a lead byte from 0xFA up. Five-byte forms are accepted.
    const Case cases[] = {
        {"A", 1},
        {"\xC3\xA4", 2},
        {"\xE2\x82\xAC", 3},
        {"\xF0\x9F\x98\x80", 4},
        {"\xF8\x88\x80\x80\x80", 5},
        {"\xF9\x88\x80\x80\x80", 5},
        {"\xC3\x41", 0},
        {"\x80", 0},
        {"\xE2\x82", 0},
        {"\xFA\x88\x80\x80\x80", 0},
        {"\xFF", 0},
        {"\xC0\xAF", 2},     // overlong, yet accepted
        {"\xED\xA0\x80", 3}, // surrogate, yet accepted
    };
    for (const Case& c : cases) {
        auto bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
        EXPECT_EQ(Utf8SequenceLength(bytes, c.bytes.size()), c.expected) << c.bytes;
    }
    EXPECT_EQ(Utf8SequenceLength(reinterpret_cast<const unsigned char*>("A"), 0), 0u);
}

TEST(Utf8Check, WholeBuffers)
{
    EXPECT_TRUE(IsValidUtf8("\xC3\xA4", 2));
    EXPECT_TRUE(IsValidUtf8("\xE2\x82\xAC", 3));
    EXPECT_TRUE(IsValidUtf8("k=\xC3\xA4\r\n", 6));
    EXPECT_TRUE(IsValidUtf8("", 0));
    EXPECT_FALSE(IsValidUtf8("\xC3\x41", 2));
    EXPECT_FALSE(IsValidUtf8("\x80", 1));
    EXPECT_FALSE(IsValidUtf8("ab\xE9", 3));
    // A sequence cut by the buffer's end is not valid.
    EXPECT_FALSE(IsValidUtf8("\xE2\x82\xAC", 2));
}

TEST(TextConvert, Utf8AndUtf16RoundTrip)
{
    // One, two, three and four bytes become 1 + 1 + 1 + 2 UTF-16 units, the last being a surrogate
    // pair.
    const std::string utf8 = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80";
    const std::u16string utf16 = u"a\u00E4\u20AC\U0001F600";
    EXPECT_EQ(NarrowToWide(utf8.c_str()), utf16);
    EXPECT_EQ(WideToNarrow(utf16.c_str()), utf8);
    EXPECT_EQ(NarrowToWide(nullptr), u"");
    EXPECT_EQ(WideToNarrow(nullptr), "");
}

TEST(TextConvert, CountedFormsConvertExactlyTheGivenLength)
{
    // The length counts bytes even for wide text: 4 bytes are two UTF-16 units, so half the string
    // is converted.
    EXPECT_EQ(WideToNarrowN(u"abcd", 4), "ab");
    EXPECT_EQ(NarrowToWideN("ab\0cd", 5), std::u16string(u"ab\0cd", 5));
    EXPECT_EQ(NarrowToWideN("abc", 0), u"");
}

TEST(TextConvert, InvalidInputBecomesReplacementCharacters)
{
    // The literal is split because the A would otherwise be read as part of the hex escape. The
    // broken lead byte must not swallow the letter after it.
    EXPECT_EQ(NarrowToWide("a\xC3"
                           "A"),
              u"a\uFFFDA");
    // Here and in the next two cases every bad byte gives a replacement character of its own.
    EXPECT_EQ(NarrowToWide("\xC0\xAF"), u"\uFFFD\uFFFD");
    EXPECT_EQ(NarrowToWide("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(NarrowToWide("\xE2\x82"), u"\uFFFD\uFFFD");
    const char16_t loneHigh[] = {u'x', 0xD800, u'y', 0};
    EXPECT_EQ(WideToNarrow(loneHigh), "x\xEF\xBF\xBDy");
    const char16_t loneLow[] = {0xDC00, 0};
    EXPECT_EQ(WideToNarrow(loneLow), "\xEF\xBF\xBD");
}

TEST(TextConvert, CodePage1251)
{
    // The last byte, 0x98, has no character in the code page and passes through as U+0098.
    const std::string bytes = "Ab\xCF\xF0\xE8\xE2\xE5\xF2\xA8\xB8\x88\xB9\x98";
    EXPECT_EQ(Cp1251ToWide(bytes.data(), bytes.size()),
              u"Ab\u041F\u0440\u0438\u0432\u0435\u0442\u0401\u0451\u20AC\u2116\u0098");
    EXPECT_EQ(Cp1251ToUtf8("\xE9", 1), "\xD0\xB9");
    EXPECT_EQ(Cp1251ToUtf8("", 0), "");
}
