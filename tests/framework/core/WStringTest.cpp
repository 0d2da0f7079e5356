/*
 * Checks the 16-bit WString and the Locale character classes, with many cases where they differ
 * from the 8-bit String: units compare as unsigned, digits and white space of other scripts count,
 * and integers out of range are clamped. Conversion to and from String is covered as well. Units
 * copies a text by its length so that it can be compared as a std::u16string.
 */
#include "framework/core/WString.h"
#include "framework/core/Locale.h"
#include "framework/core/ProgramError.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

std::u16string Units(const WString& s)
{
    return std::u16string(s.Chars(), static_cast<size_t>(s.Length()));
}

TEST(WString, CompareTakesUnitsAsUnsigned)
{
    // U+00E9 is 233 and sorts after 'a' (97), whereas the byte 0xE9 sorts before it in String.
    EXPECT_EQ(WString::Compare(u"\u00E9", u"a"), 1);
    EXPECT_EQ(WString::Compare(u"a", u"\uFF00"), -1);
    EXPECT_EQ(WString::Compare(u"ab", u"abc"), -1);
    EXPECT_EQ(WString::Compare(u"", u""), 0);
    EXPECT_TRUE(WString(u"ab") != WString(u"abc"));
}

TEST(WString, WideningSignExtendsAndNarrowingKeepsTheLowByte)
{
    const String bytes("A\xC4\x7F\x80");
    const WString wide(bytes);
    // Bytes from 0x80 up widen as negative values, so 0xC4 becomes 0xFFC4 and not U+00C4.
    // Narrowing drops the high byte, which brings each original byte back.
    EXPECT_EQ(Units(wide), (std::u16string{u'A', 0xFFC4, 0x7F, 0xFF80}));
    EXPECT_EQ(WStringToString(wide), bytes);
    // U+0410 keeps only its low byte 0x10, so narrowing loses such a letter for good.
    EXPECT_EQ(WStringToString(WString(u"\u0410z")), String("\x10z"));
}

TEST(WString, FromIntHasNoPadding)
{
    EXPECT_EQ(Units(WString::FromInt(0)), u"0");
    EXPECT_EQ(Units(WString::FromInt(-305)), u"-305");
    // INT_MIN has no positive counterpart in 32 bits, so negating it in that type would overflow.
    EXPECT_EQ(Units(WString::FromInt(INT_MIN)), u"-2147483648");
}

TEST(WString, ToIntReadsDigitsOrThrows)
{
    EXPECT_EQ(WStringToInt(u""), 0);
    EXPECT_EQ(WStringToInt(u"-"), 0);
    EXPECT_EQ(WStringToInt(u"-20"), -20);
    EXPECT_EQ(WStringToInt(u"0042"), 42);
    for (const char16_t* bad : {u" 1", u"+1", u"1x", u"1.5", u"\u00A01"}) {
        EXPECT_THROW(WStringToInt(bad), ProgramError);
    }
}

TEST(WString, ToIntCountsEveryScriptsDigitsByTheirValue)
{
    EXPECT_EQ(WStringToInt(u"\u0660\u0661\u0669"), 19);        // Arabic-Indic
    EXPECT_EQ(WStringToInt(u"-\uFF13\uFF10"), -30);            // full width
    // A digit's value is its distance from the zero of its own run: U+1C45 counts from U+1C40 and
    // gives 5, while U+1C50 starts the next run and gives 0.
    EXPECT_EQ(WStringToInt(u"\u1C45\u1C50\u1C59"), 509);       // two runs side by side
    EXPECT_EQ(WStringToInt(u"7\u0966\u0BEF"), 709);            // mixed scripts
    EXPECT_THROW(WStringToInt(u"\u0660\u066A"), ProgramError); // the sign after the digits
}

TEST(WString, ToIntClampsBeyondThirtyTwoBits)
{
    EXPECT_EQ(WStringToInt(u"2147483647"), INT_MAX);
    EXPECT_EQ(WStringToInt(u"-2147483648"), INT_MIN);
    EXPECT_EQ(WStringToInt(u"2147483648"), INT_MAX);
    EXPECT_EQ(WStringToInt(u"-2147483649"), INT_MIN);
    EXPECT_EQ(WStringToInt(u"99999999999999999999999999"), INT_MAX);
    // Clamping does not end the scan: a stray character after the overflow still throws.
    EXPECT_THROW(WStringToInt(u"99999999999999999999x"), ProgramError);
}

TEST(WString, TrimUsesTheWholeWhiteSpaceClass)
{
    EXPECT_EQ(Units(WString(u"\u3000\u00A0 10 \u2028").Trim()), u"10");
    EXPECT_EQ(Units(WString(u" \u00A0\t").Trim()), u"");
    EXPECT_EQ(Units(WString(u"").Trim()), u"");
    // U+FFA0 is what the byte 0xA0 widens to, and it is not white space, unlike U+00A0.
    EXPECT_EQ(Units(WString(u"\uFFA0x").Trim()), u"\uFFA0x");
}

TEST(WString, CaseFollowsTheCharacterTable)
{
    EXPECT_EQ(Units(WString(u"FALSE \u0410\u00C4x1").ToLower()), u"false \u0430\u00E4x1");
    EXPECT_EQ(Units(WString(u"shop \u0430\u00E4X1").ToUpper()), u"SHOP \u0410\u00C4X1");
}

TEST(WString, SearchAndCut)
{
    const WString point(u"10; -20");
    EXPECT_EQ(point.Find(u';', 0), 2);
    EXPECT_EQ(point.Find(u';', 3), -1);
    // A start equal to the length, 7, is allowed and finds nothing.
    EXPECT_EQ(point.Find(u'1', 7), -1);
    EXPECT_EQ(Units(point.Mid(0, 2)), u"10");
    EXPECT_EQ(Units(point.SubstringFrom(3)), u" -20");
    EXPECT_EQ(point.FindString(u"-20"), 4);
    // Here the last start that fits is tried, so the whole text is found at 0, unlike in
    // String::FindString.
    EXPECT_EQ(point.FindString(u"10; -20"), 0);
    EXPECT_EQ(point.FindString(u"20;"), -1);
    EXPECT_TRUE(point.StartsWith(u"10"));
}

TEST(WString, EditingForTextInput)
{
    WString text(u"name");
    text.InsertAt(2, u'\u00DF');
    EXPECT_EQ(Units(text), u"na\u00DFme");
    // Removes the two units before position 3, at indexes 1 and 2.
    text.Erase(3, -2);
    EXPECT_EQ(Units(text), u"nme");
    text.AppendChar(u'!');
    EXPECT_EQ(Units(text + WString(u"?")), u"nme!?");
}

TEST(Locale, ClassTests)
{
    EXPECT_TRUE(Locale::IsDigit(u'7'));
    EXPECT_TRUE(Locale::IsDigit(u'\u0660'));
    EXPECT_FALSE(Locale::IsDigit(u'x'));
    EXPECT_TRUE(Locale::IsLetterOrDigit(u'\u0416'));
    EXPECT_TRUE(Locale::IsLetterOrDigit(u'5'));
    EXPECT_FALSE(Locale::IsLetterOrDigit(u'-'));
    // A space does not count as printable here, unlike in the C function isprint.
    EXPECT_FALSE(Locale::IsPrint(u' '));
    // An 8-bit char converts with sign extension, like the 8-bit lookups: the
    // byte 0xC0 looks up U+FFC0 (unassigned), not the letter U+00C0.
    EXPECT_TRUE(Locale::IsLetterOrDigit(u'\u00C0'));
    EXPECT_FALSE(Locale::IsLetterOrDigit('\xC0'));
}

} // namespace
