/*
 * Checks that the compiled-in font picture and the glyph metrics table describe the same font. The
 * picture is XPM text, so the tests index its strings directly through Row and InkAt, and one test
 * covers the header, the row lengths and the characters used. Two more compare ink with cells in
 * both directions, and the last pins sample cells of the table to known numbers.
 */
#include "engine/fonts/BuiltInFontMetrics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

#include "engine/fonts/BuiltInFontImage.inc"

namespace M = BuiltInFontMetrics;

constexpr int kHeaderLines = 3; // size line and two colour lines

std::string_view Row(int y)
{
    return kBuiltInFontImage[kHeaderLines + y];
}

bool InkAt(int x, int y)
{
    // Ink is the space character and empty ground is the dot, because the header maps ' ' to white
    // and '.' to None.
    return Row(y)[static_cast<size_t>(x)] == ' ';
}

// The cell holding a pixel, or null when the pixel lies outside every cell.
const M::Glyph* CellAt(int x, int y)
{
    for (const M::Glyph& cell : M::kGlyphs) {
        if (x >= cell.x && x < cell.x + cell.width && y >= cell.y && y < cell.y + cell.height) {
            return &cell;
        }
    }
    return nullptr;
}

TEST(BuiltInFontImage, ParsesAsTwoColourXpm)
{
    // A wrong string count ends the test here, since the checks below index by it.
    ASSERT_EQ(std::size(kBuiltInFontImage), size_t{kHeaderLines + M::kTextureHeight});
    int width = 0, height = 0, colours = 0, perPixel = 0;
    ASSERT_EQ(
        std::sscanf(kBuiltInFontImage[0], "%d %d %d %d", &width, &height, &colours, &perPixel), 4);
    EXPECT_EQ(width, M::kTextureWidth);
    EXPECT_EQ(height, M::kTextureHeight);
    EXPECT_EQ(colours, 2);
    EXPECT_EQ(perPixel, 1);

    // %c does not skip blanks, so the first one can read a key that is itself a space; the blank
    // in the format then skips to the 'c'.
    char key = 0, kind = 0;
    char colour[16] = {};
    ASSERT_EQ(std::sscanf(kBuiltInFontImage[1], "%c %c %15s", &key, &kind, colour), 3);
    EXPECT_EQ(key, ' ');
    EXPECT_EQ(kind, 'c');
    EXPECT_STREQ(colour, "#FFFFFF");
    ASSERT_EQ(std::sscanf(kBuiltInFontImage[2], "%c %c %15s", &key, &kind, colour), 3);
    EXPECT_EQ(key, '.');
    EXPECT_EQ(kind, 'c');
    EXPECT_STREQ(colour, "None");

    for (int y = 0; y < M::kTextureHeight; ++y) {
        ASSERT_EQ(Row(y).size(), size_t{M::kTextureWidth}) << "row " << y;
        EXPECT_EQ(Row(y).find_first_not_of(" ."), std::string_view::npos) << "row " << y;
    }
}

TEST(BuiltInFontImage, EveryPrintableGlyphHasInkInsideItsCell)
{
    for (int code = M::kFirstCode; code <= M::kBiggest; ++code) {
        const M::Glyph& cell = M::GlyphOf(code);
        int ink = 0;
        for (int y = cell.y; y < cell.y + cell.height; ++y) {
            for (int x = cell.x; x < cell.x + cell.width; ++x) {
                ink += InkAt(x, y);
            }
        }
        if (code == ' ') {
            EXPECT_EQ(ink, 0);
        } else {
            EXPECT_GT(ink, 0) << "code " << code;
        }
    }
}

TEST(BuiltInFontImage, NoInkOutsideTheCells)
{
    for (int y = 0; y < M::kTextureHeight; ++y) {
        for (int x = 0; x < M::kTextureWidth; ++x) {
            if (InkAt(x, y)) {
                ASSERT_NE(CellAt(x, y), nullptr) << "ink at " << x << "," << y;
            }
        }
    }
}

TEST(BuiltInFontMetrics, CellsFollowEachOtherInTwoRows)
{
    struct Case {
        char code;
        int x, y, width, left;
    };
    // A cell starts where the one before it ends: space is 5 wide, so '!' starts at x 5. 'S' opens
    // the second row at x 0, y 25.
    const Case cases[] = {
        {' ', 0, 0, 5, 0},  {'!', 5, 0, 6, 0},      {'A', 313, 0, 12, 0},  {'J', 406, 0, 10, -2},
        {'S', 0, 25, 9, 0}, {'j', 222, 25, 10, -2}, {'~', 407, 25, 11, 0},
    };
    for (const Case& c : cases) {
        const M::Glyph& g = M::GlyphOf(c.code);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(g.x, c.x);
        EXPECT_EQ(g.y, c.y);
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, M::kGlyphHeight);
        EXPECT_EQ(g.left, c.left);
        // Both bearings are equal in each sampled glyph, so one column serves for left and right.
        EXPECT_EQ(g.right, c.left);
    }
}

} // namespace
