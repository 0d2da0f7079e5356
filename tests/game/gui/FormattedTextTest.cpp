#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineFolderTest.h"
#include "framework/core/HandleOf.h"
#include "framework/core/New.h"
#include "framework/core/ProgramError.h"
#include "framework/media/Font.h"
#include "framework/media/Resources.h"
#include "framework/render/FormattedText.h"

namespace {

// A font of line height 10: 'a' advances 5; 'b' sits one point left of the
// pen and advances 7; the space is blank and advances 10 / 3 = 3.
constexpr const char* kFont = "100 10\n3\n97 0 0 0 5 0\n98 5 0 1 6 -1\n32 -1 0 0 9 0\n";

struct Place {
    int x, y;
    bool operator==(const Place&) const = default;
};

class FormattedTextTest : public EngineFolderTest {
protected:
    void SetUp() override
    {
        EngineFolderTest::SetUp();
        StartEngine();
        WriteWork("data/fonts/test.fhc", kFont);
        font = ResourceRef<Font>(Resources::GetFont("data/fonts/test.fhc"));
    }
    void TearDown() override
    {
        font.Release();
        Resources::Clear();
        EngineFolderTest::TearDown();
    }

    static std::vector<Place> Places(const Game::FormattedText& text)
    {
        std::vector<Place> places;
        for (const Game::Glyph& glyph : text.glyphs) {
            places.push_back({glyph.x, glyph.y});
        }
        return places;
    }

    ResourceRef<Font> font;
};

TEST_F(FormattedTextTest, OneLineAdvancesByWidthLessOffsetRight)
{
    Game::FormattedText text(u"ab a", font);
    EXPECT_EQ(Places(text), (std::vector<Place>{{0, 0}, {4, 0}, {12, 0}, {15, 0}}));
    EXPECT_EQ(text.width, 20);
    EXPECT_EQ(text.height, 10);
    EXPECT_EQ(text.glyphs.At(1).w, 6);
    EXPECT_EQ(text.glyphs.At(1).h, 10);

    Game::FormattedText empty(u"", font);
    EXPECT_EQ(empty.glyphs.Count(), 0);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 10);
}

TEST_F(FormattedTextTest, WrappingMovesWordsAndBreaksLongOnes)
{
    struct Case {
        const char16_t* text;
        int32_t wrap;
        std::vector<Place> places;
        int32_t width, height;
    };
    const Case cases[] = {
        // The second word moves; the blank stays at the end of the first line.
        {u"aa aa", 14, {{0, 0}, {5, 0}, {10, 0}, {0, 10}, {5, 10}}, 13, 20},
        // Moved once, leaving the first line empty, then broken where it
        // overflows.
        {u"aaaa", 12, {{0, 10}, {5, 10}, {10, 10}, {0, 20}}, 10, 30},
        // Width 0: each word moves once, then one character or blank a line.
        {u"ab a", 0, {{0, 10}, {-1, 20}, {0, 30}, {0, 50}}, 0, 70},
        // The moved word's first letter reached 18 on the first line: the
        // width keeps it though no line that remains is that wide.
        {u"a aaa", 19, {{0, 0}, {5, 0}, {0, 10}, {5, 10}, {10, 10}}, 18, 20},
    };
    for (const Case& c : cases) {
        Game::FormattedText text(c.text, font, c.wrap);
        EXPECT_EQ(Places(text), c.places) << c.wrap;
        EXPECT_EQ(text.width, c.width) << c.wrap;
        EXPECT_EQ(text.height, c.height) << c.wrap;
    }
}

TEST_F(FormattedTextTest, JustifySpreadsAllButTheLastLineRoundingHalvesDown)
{
    // One point to share between two gaps: the second word moves by 0.5,
    // rounded down to 0, the third by 1.
    Game::FormattedText text(u"a a a aa", font, 25, true);
    EXPECT_EQ(
        Places(text),
        (std::vector<Place>{{0, 0}, {5, 0}, {8, 0}, {13, 0}, {17, 0}, {22, 0}, {0, 10}, {5, 10}}));
}

TEST_F(FormattedTextTest, JustifyMovesAWordWithItsFirstBlankOnly)
{
    // Two blanks after the first word: the second is no part of its span and
    // stays; the second word and its blank take the whole extra space.
    Game::FormattedText text(u"a  a aaa", font, 20, true);
    EXPECT_EQ(
        Places(text),
        (std::vector<Place>{{0, 0}, {5, 0}, {8, 0}, {12, 0}, {17, 0}, {0, 10}, {5, 10}, {10, 10}}));
    // One word on a line: nothing moves.
    Game::FormattedText single(u"aa aa", font, 14, true);
    EXPECT_EQ(Places(single), (std::vector<Place>{{0, 0}, {5, 0}, {10, 0}, {0, 10}, {5, 10}}));
}

TEST_F(FormattedTextTest, GetGlyphTakesTheTextureFromTheFont)
{
    HandleOf<Game::FormattedText> text = New<Game::FormattedText>(WString(u"ba"), font);
    Game::Glyph& glyph = text->GetGlyph(0);
    EXPECT_EQ(glyph.texRect, (FloatRect{0.05f, 0.0f, 0.06f, 1.0f}));
    EXPECT_EQ(glyph.image.Get(), font->image.Get());
    EXPECT_THROW(text->GetGlyph(2), ProgramError);
    EXPECT_THROW(text->GetGlyph(-1), ProgramError);
}

} // namespace
