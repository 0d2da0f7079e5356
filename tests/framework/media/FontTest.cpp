/*
 * Checks how Font fills its symbol table from line-based .fhc files and from .font descriptions,
 * as text or binary, and how GetSymbol falls back when a character has no symbol. The tests write
 * a file into the working folder, load it and look at the table, which is indexed by character
 * code. Lookups are compared by address, so they show which entry was chosen and not just equal
 * metrics. Log closes the log before reading it, so it is called after the loads.
 */
#include <string>

#include <gtest/gtest.h>

#include "framework/data/XmlTestDocument.h"
#include "framework/media/Font.h"
#include "framework/media/MediaTest.h"
#include "framework/media/Resources.h"

namespace {

using namespace xmlbintest;

class FontTest : public MediaTest {
protected:
    static void ExpectSymbol(const FontSymbol& s, int left, int width, int right, int height)
    {
        EXPECT_EQ(s.offsetLeft, left);
        EXPECT_EQ(s.width, width);
        EXPECT_EQ(s.offsetRight, right);
        EXPECT_EQ(s.height, height);
    }
};

TEST_F(FontTest, FhcLinesGiveMetricsAndTextureFractions)
{
    // The first line is the texture size, 256 by 32, and the second a symbol count. The others
    // give code, texture left and top, left offset, width and right offset.
    WriteWork("data/fonts/small.fhc", "  256 32 \r\n3\n65 10 0 1 12 2\n 66 30 \n90 0 0 0 9 0\n");
    Font font;
    font.Load("data\\fonts\\small.fhc");
    // The highest code is 90, and the table starts at 0.
    ASSERT_EQ(font.SymbolCount(), 91);
    const FontSymbol& a = font.symbols.At('A');
    ExpectSymbol(a, 1, 12, 2, 32);
    // Pixels divided by the texture size: 10 / 256 for the left edge, 12 / 256 for the width.
    EXPECT_FLOAT_EQ(a.textureLeft, 0.0390625f);
    EXPECT_FLOAT_EQ(a.textureTop, 0.0f);
    EXPECT_FLOAT_EQ(a.textureWidth, 0.046875f);
    EXPECT_FLOAT_EQ(a.textureHeight, 1.0f);
    // Missing trailing values are -1.
    ExpectSymbol(font.symbols.At('B'), -1, -1, -1, 32);
    // The missing top is divided like a given one, -1 / 32.
    EXPECT_FLOAT_EQ(font.symbols.At('B').textureTop, -1.0f / 32.0f);
    EXPECT_EQ(font.lineHeight, 32);
    // No line describes the space, so it gets a third of the line height: 32 / 3 is 10.
    EXPECT_EQ(font.symbols.At(Font::kSpace).width, 32 / 3);
}

TEST_F(FontTest, SymbolLookupFallsBackToUpperCaseThenSpace)
{
    WriteWork("data/f.fhc", "100 20\n3\n65 0 0 0 5 0\n200 0 0 0 6 0\n98 0 0 0 7 0\n");
    Font font;
    font.Load("data/f.fhc");
    const FontSymbol* space = &font.symbols.At(Font::kSpace);
    // The table ends at 200. 0xE8 is 232 and lies outside it, but its upper-case form 0xC8 is 200,
    // so the fallback has to be tried before a code is given up as too large.
    const std::pair<int, const FontSymbol*> cases[] = {
        {'A', &font.symbols.At('A')},
        {'a', &font.symbols.At('A')}, // upper-case fallback
        {'b', &font.symbols.At('b')},
        {'B', &font.symbols.At('B')},  // undefined, in the table
        {'c', space},                  // 'C' undefined too
        {0xE8, &font.symbols.At(200)}, // 'è' takes 'È'
        {-1, space},
        {201, space},   // outside the table
        {0x430, space}, // no fallback above 255
    };
    for (auto [code, expected] : cases) {
        EXPECT_EQ(font.GetSymbol(code), expected) << code;
    }
}

TEST_F(FontTest, BadFhcLinesAreSkippedAndTheCountIsNotTrusted)
{
    WriteWork("data/f.fhc", "100 20\n999999\n65 0 0 0 5 0\n-3 0 0 0 5 0\n70000 1 1 1 1 1\n"
                            "66 x 0 0 5 0\n67 0 0 0 8 0");
    Font font;
    font.Load("data/f.fhc");
    // 67 is the highest code accepted, which gives 68 entries despite the count of 999999 and the
    // line for 70000. That last line is read although no line break follows it.
    EXPECT_EQ(font.SymbolCount(), 68);
    EXPECT_EQ(font.symbols.At('A').width, 5);
    // The "x" spoils the whole line, but 66 is below 67, so the entry exists and is merely
    // undefined.
    EXPECT_FALSE(font.symbols.At('B').IsDefined());
    EXPECT_EQ(font.symbols.At('C').width, 8);
    const std::string log = Log();
    EXPECT_NE(log.find("symbol line \"66 x 0 0 5 0\" skipped"), std::string::npos) << log;
    EXPECT_NE(log.find("symbol line \"70000 1 1 1 1 1\" skipped"), std::string::npos) << log;
}

TEST_F(FontTest, MissingFontsAreLoggedAndMeasureNothing)
{
    for (const char* path : {"data/none.fhc", "data/none.font", "data/none.fnt"}) {
        Font font;
        font.Load(path);
        // The table keeps its smallest size even without a file, so there is a space, of width 0,
        // for GetSymbol to return.
        EXPECT_EQ(font.SymbolCount(), Font::kMinSymbols) << path;
        EXPECT_EQ(font.lineHeight, 0) << path;
        EXPECT_EQ(font.GetSymbol('W')->width, 0) << path;
        EXPECT_EQ(font.GetSymbol('W'), &font.symbols.At(Font::kSpace)) << path;
    }
    const std::string log = Log();
    EXPECT_NE(log.find("\"data/none.fhc\" cannot be read"), std::string::npos) << log;
    EXPECT_NE(log.find("\"data/none.font\" not found"), std::string::npos) << log;
    EXPECT_NE(log.find("\"data/none.fnt\" cannot be read"), std::string::npos) << log;
}

TEST_F(FontTest, DescriptionInCapitalsWithASmallTable)
{
    TestDocument doc;
    doc.Start("Font", {Int("MaximumSymbolIndex", 10)});
    doc.Start("Symbol", {Int("Name", 32), Int("Width", 99), Int("Height", 30),
                         Float("TextureLeft", -1.0f), Int("OffsetRight", 3)})
        .End();
    doc.Start("Symbol", {Int("Name", 40), Int("Width", 5), Int("Height", 90)}).End();
    doc.End();
    WriteWork("data/fonts/big.FONT", doc.Xml());
    Font font;
    font.Load("data\\fonts\\big.FONT");
    // An index of 10 would give 11 entries, but the table must reach the space at 32, hence 33.
    // Code 40 is still outside.
    EXPECT_EQ(font.SymbolCount(), 33);
    EXPECT_EQ(font.lineHeight, 30); // the dropped symbol 40 does not count
    const FontSymbol& space = font.symbols.At(Font::kSpace);
    // A third of the line height, 30 / 3, replaces the 99 of the description.
    EXPECT_EQ(space.width, 10);
    EXPECT_EQ(space.offsetLeft, 3);
    EXPECT_TRUE(space.IsBlank());
    // The image lies beside the description with the extension .png. The same image is found
    // although case and separators differ.
    EXPECT_EQ(font.image, Resources::GetImage("DATA/fonts/big.png"));
}

TEST_F(FontTest, BinaryDescriptionConvertsEachNumberType)
{
    TestDocument doc;
    doc.Start("font", {U16("maximumsymbolindex", 70)});
    // Numbers arrive in types other than the field's own: -12.7 is cut towards zero to -12, "2.9"
    // to 2, and "0,25" is read with its comma as the decimal point.
    doc.Start("symbol",
              {Text("name", u"65"), Float("width", -12.7f), I16("height", 24),
               Text("textureleft", u"0,25"), Float("texturetop", 0.5f), Int("texturewidth", 1),
               Text("offsetleft", u"2.9"), Text("offsetright", u"-1")})
        .End();
    doc.Start("symbol", {Int("name", 66), Bool("width", true)}).End(); // refused type
    // Valid and within the 71 entries, so if it is undefined below, the reading has stopped before
    // it.
    doc.Start("symbol", {Int("name", 67), Int("width", 3), Int("height", 3)}).End();
    doc.End();
    WriteWork("data/b.font", doc.Binary());
    Font font;
    font.Load("data/b.font");
    EXPECT_EQ(font.SymbolCount(), 71);
    const FontSymbol& a = font.symbols.At('A');
    ExpectSymbol(a, 2, -12, -1, 24);
    EXPECT_FLOAT_EQ(a.textureLeft, 0.25f);
    EXPECT_FLOAT_EQ(a.textureTop, 0.5f);
    EXPECT_FLOAT_EQ(a.textureWidth, 1.0f);
    // Reading stops at the refused value; what came before stays.
    EXPECT_FALSE(font.symbols.At('B').IsDefined());
    EXPECT_FALSE(font.symbols.At('C').IsDefined());
    EXPECT_EQ(font.lineHeight, 24);
    EXPECT_NE(Log().find("\"data/b.font\" cannot be read"), std::string::npos);
}

} // namespace
