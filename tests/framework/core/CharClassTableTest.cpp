#include "framework/core/CharClassTable.h"

#include <gtest/gtest.h>

namespace {

// Counted once from Unicode 5.1 (characters dated 5.1 or earlier by
// DerivedAge.txt, categories and case mappings of the 5.2 database, whose
// categories for those characters agree with 5.1 on L*, Lu and Nd).
constexpr int kUpperWithLowerPartner = 910; // Lu whose simple lower case is also 5.1
constexpr int kDecimalDigits = 310;         // Nd
constexpr int kLetters = 47672;             // L*
constexpr int kUnitsWithOtherCase = 1970;   // any simple case mapping to a 5.1 character
constexpr int kWhiteSpaceUnits = 26;        // the engine's fixed list

bool Has(char16_t unit, uint8_t bit)
{
    return (CharClassTable::Lookup(unit).classBits & bit) != 0;
}

TEST(CharClassTable, CountsMatchUnicode51)
{
    int upperWithPartner = 0, digits = 0, letters = 0, withOtherCase = 0, spaces = 0;
    for (uint32_t u = 0; u <= 0xFFFF; ++u) {
        const CharClassEntry& e = CharClassTable::Lookup(static_cast<char16_t>(u));
        bool hasOther = e.otherCase != u;
        upperWithPartner += (e.classBits & CharClassTable::Upper) && hasOther;
        digits += (e.classBits & CharClassTable::Digit) != 0;
        letters += (e.classBits & CharClassTable::Letter) != 0;
        spaces += (e.classBits & CharClassTable::Space) != 0;
        withOtherCase += hasOther;
        ASSERT_EQ(e.spare, 0) << std::hex << u;
        ASSERT_EQ(e.classBits & ~0x0F, 0) << std::hex << u;
        if (e.classBits & CharClassTable::Upper) {
            ASSERT_TRUE(e.classBits & CharClassTable::Letter) << std::hex << u;
        }
    }
    EXPECT_EQ(upperWithPartner, kUpperWithLowerPartner);
    EXPECT_EQ(digits, kDecimalDigits);
    EXPECT_EQ(letters, kLetters);
    EXPECT_EQ(withOtherCase, kUnitsWithOtherCase);
    EXPECT_EQ(spaces, kWhiteSpaceUnits);
}

TEST(CharClassTable, CasePairs)
{
    struct Case {
        char16_t unit;
        char16_t other;
        bool upper;
    };
    const Case cases[] = {
        {u'A', u'a', true},      {u'a', u'A', false},
        {u'Z', u'z', true},      {0x0416, 0x0436, true},  // Cyrillic Zhe
        {0x0436, 0x0416, false}, {0x0401, 0x0451, true},  // Cyrillic Io
        {0xFF21, 0xFF41, true},  {0xFF41, 0xFF21, false}, // full-width A
        {0x01C5, 0x01C6, false},                          // title case maps to lower case
        {0x0130, u'i', true},    {0x0131, u'I', false},   // Turkish dotted and dotless i
        {0x1E9E, 0x00DF, true},  {0x00DF, 0x00DF, false}, // sharp s has no upper case in 5.1
        {0x0265, 0x0265, false},                          // its upper case came after 5.1
        {0x13A0, 0x13A0, false},                          // Cherokee was not case-paired in 5.1
        {0x2160, 0x2170, false}, // Roman numerals pair without being letters
        {u'1', u'1', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<int>(c.unit));
        EXPECT_EQ(CharClassTable::Lookup(c.unit).otherCase, c.other);
        EXPECT_EQ(Has(c.unit, CharClassTable::Upper), c.upper);
    }
}

TEST(CharClassTable, Classes)
{
    struct Case {
        char16_t unit;
        uint8_t bits;
    };
    const Case cases[] = {
        {u'0', CharClassTable::Digit},
        {0x0663, CharClassTable::Digit}, // Arabic-Indic three
        {0xFF19, CharClassTable::Digit}, // full-width nine
        {0x00B2, 0},                     // superscript two is not a decimal digit
        {u'\t', CharClassTable::Space},
        {u'\r', CharClassTable::Space},
        {0x00A0, CharClassTable::Space},
        {0x180E, CharClassTable::Space},
        {0x200A, CharClassTable::Space},
        {0x200B, 0}, // zero-width space is not in the list
        {0x3000, CharClassTable::Space},
        {u'_', 0},
        {0x4E00, CharClassTable::Letter}, // CJK ideograph
        {0xAC00, CharClassTable::Letter}, // Hangul syllable
        {0x0CF1, 0},                      // a symbol in 5.1, a letter only later
        {0xA7AA, 0},                      // assigned after 5.1
        {0xD800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<int>(c.unit));
        EXPECT_EQ(CharClassTable::Lookup(c.unit).classBits & ~CharClassTable::Upper, c.bits);
    }
}

TEST(CharClassTable, BytesSignExtend)
{
    EXPECT_EQ(&CharClassTable::Lookup8('A'), &CharClassTable::Lookup(u'A'));
    EXPECT_EQ(CharClassTable::Lookup8('A').otherCase, u'a');
    EXPECT_EQ(&CharClassTable::Lookup8('\x7F'), &CharClassTable::Lookup(0x007F));

    const CharClassEntry& e9 = CharClassTable::Lookup8(static_cast<char>(0xE9));
    EXPECT_EQ(&e9, &CharClassTable::Lookup(0xFFE9));
    EXPECT_EQ(e9.otherCase, 0xFFE9);
    EXPECT_EQ(
        e9.classBits & (CharClassTable::Upper | CharClassTable::Digit | CharClassTable::Space), 0);

    // No byte above 0x7F is ever upper case, a digit, white space or case-paired.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const CharClassEntry& e = CharClassTable::Lookup8(static_cast<char>(b));
        EXPECT_EQ(e.otherCase, 0xFF00 | b) << b;
        EXPECT_EQ(e.classBits & ~CharClassTable::Letter, 0) << b;
    }
}

} // namespace
