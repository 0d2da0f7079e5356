/*
 * Checks conversions between wide text and booleans, numbers and points. Reading a float is
 * lenient and gives 0 when no number is found, while booleans and integer points throw
 * ProgramError on text they do not accept.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "framework/core/ProgramError.h"
#include "framework/data/Convert.h"

namespace {

WString W(const char16_t* text)
{
    return WString(text);
}

} // namespace

TEST(Convert, ToBoolTakesFourWordsInAnyCase)
{
    EXPECT_TRUE(Convert::ToBool(W(u"TrUe")));
    EXPECT_TRUE(Convert::ToBool(W(u"1")));
    EXPECT_FALSE(Convert::ToBool(W(u"FALSE")));
    EXPECT_FALSE(Convert::ToBool(W(u"0")));
    for (const char16_t* bad : {u"yes", u" true", u"false ", u"", u"01"}) {
        EXPECT_THROW(Convert::ToBool(W(bad)), ProgramError) << WStringToString(W(bad)).Chars();
    }
}

// A comma counts as the decimal point, but only once: 1,5,7 stops at the second comma and gives
// 1.5. An exponent without digits is left out, so 3e is 3. Hexadecimal stops at the x, and the
// words for infinity and NaN give 0.
TEST(Convert, ToFloatReadsTheLongestDecimalNumberAtTheStart)
{
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {
        {u"1,5", 1.5},        {u"1,5,7", 1.5},        {u"", 0.0},
        {u"  -2.25x", -2.25}, {u"+3e2", 300.0},       {u"abc", 0.0},
        {u".5", 0.5},         {u"\t7", 7.0},          {u"+-1", 0.0},
        {u"1e999", HUGE_VAL}, {u"-1e999", -HUGE_VAL}, {u"1e-999", 0.0},
        {u"12\u00A0", 12.0},  {u"1.5e+1", 15.0},      {u"2E-1x", 0.2},
        {u"3e", 3.0},         {u"4e+", 4.0},          {u"0x1A", 0.0},
        {u" -0X1ag", -0.0},   {u"inf", 0.0},          {u"-Infinity", 0.0},
        {u"nan", 0.0},        {u"NAN(1)", 0.0},       {u"+.5", 0.5},
        {u".", 0.0},          {u"-.e1", 0.0},
    };
    for (const auto& c : cases) {
        // This comparison takes -0.0 and 0.0 as equal, so the sign of a zero is not checked.
        EXPECT_EQ(Convert::ToFloat(W(c.text)), c.value) << WStringToString(W(c.text)).Chars();
    }
}

TEST(Convert, FloatToStringDropsTrailingZerosAndPoint)
{
    const struct {
        float value;
        const char16_t* text;
    } cases[] = {{1.0f, u"1"},   {0.5f, u"0.5"},     {0.0f, u"0"},  {100.0f, u"100"},
                 {0.1f, u"0.1"}, {-2.25f, u"-2.25"}, {1e-8f, u"0"}, {123456.78f, u"123456.78125"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Convert::FloatToString(c.value), W(c.text)) << c.value;
    }
}

TEST(Convert, PointsSplitAtTheFirstSemicolon)
{
    EXPECT_EQ(Convert::ToIntPoint(W(u"10; -20")), (IntPoint{10, -20}));
    EXPECT_EQ(Convert::ToIntPoint(W(u"10 ;-20")), (IntPoint{10, -20}));
    EXPECT_EQ(Convert::ToIntPoint(W(u"7")), (IntPoint{7, 0}));
    // The second part is then 2;3, which is not an integer.
    EXPECT_THROW(Convert::ToIntPoint(W(u"1;2;3")), ProgramError);
    EXPECT_EQ(Convert::ToFloatPoint(W(u" 1,5 ; -0.25 ")), (FloatPoint{1.5f, -0.25f}));
    // U+0141 narrows to its low byte 0x41, the letter A.
    EXPECT_EQ(Convert::ToString(W(u"A\u0141")), String("AA"));
}
