/*
 * Loads fonts of two kinds, an XML glyph description and a plain table over a sprite, and checks
 * widths and pixels against sums worked out from those texts. The pictures are solid colour, so a
 * glyph lights its entire rectangle and its pixel count is width times height. Comparing the count
 * in the expected box with that of the whole frame shows that nothing was drawn elsewhere. Loaded
 * fonts are shared and counted, so each successful load is paired with a release, except in the
 * shutdown test.
 */
#include "FontFixture.h"
#include "LogCapture.h"

#include "engine/fonts/CGraphFont.h"
#include "engine/fonts/Fonts.h"
#include "engine/fonts/cFontFH.h"
#include "engine/fonts/cFontManager.h"
#include "engine/fonts/cFontNG.h"
#include "engine/fonts/cWrappedFontFH.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/SpriteRegistry.h"
#include "engine/graphics/Sprites.h"
#include "engine/graphics/cResManager.h"

namespace grtest {
namespace {

using platform::PixelImage;

const BlendState kText(0x65010404);

// Glyphs: 'A' 8 wide, 'B' 6 wide with bearings 1 and 2, drawn 4 points
// above the line top; a symbol code outside the table and a negative one.
constexpr const char* kCaption = R"(<?xml version="1.0"?>
<font name="caption" number="4" biggest="70" states="yes" lineSpacing="12" spacing="2">
  <textures><texture name="caption.png" width="32" height="16"/></textures>
  <symbols>
    <symbol code="65" tex="0" x="0" y="0" width="8" height="10"/>
    <symbol code="66" tex="0" x="8" y="0" width="6" height="10" left="1" right="2" yOffset="4"/>
    <symbol code="500" tex="0" x="0" y="0" width="8" height="10"/>
    <symbol code="-3" tex="0" x="0" y="0" width="8" height="10"/>
  </symbols>
</font>)";

// Three state rows of font height 10; code 200 (a 1251 letter) with
// bearings; code 33 reaches past the width limit; a five-number line, a
// negative code and a code beyond UTF-16 are malformed.
constexpr const char* kButton = "32 10\n"
                                "8\n"
                                "65 0 0 8\n"
                                "200 8 0 1 6 1\n"
                                "\n"
                                "33 30 0 5\n"
                                "66 0 0 8 1\n"
                                "-4 0 0 8\n"
                                "70000 0 0 8\n"
                                "99999999999 0 0 8\n"
                                "168 0 0 4\n";

class Fonts : public FontTest {
protected:
    void SetUp() override
    {
        FontTest::SetUp();
        WriteWork("data/fonts/caption.fxml", kCaption);
        // This font takes each state from a separate picture, whereas the button font below stacks
        // its states as three 10-row bands in one picture. The colours identify the state that was
        // drawn.
        WriteBands("data/fonts/caption.png", 32, 16, {0xFFFFFF});
        WriteBands("data/fonts/caption_pressed.png", 32, 16, {0xFF0000});
        WriteBands("data/fonts/caption_selected.png", 32, 16, {0x00FF00});
        WriteBands("data/fonts/caption_disabled.png", 32, 16, {0x0000FF});
        WriteWork("data/fonts/button.fh", kButton);
        WriteBands("data/fonts/button.png", 32, 10, {0xFFFFFF, 0x00FF00, 0x0000FF});
    }

    PixelImage Draw(CGraphFont* font, const char16_t* text, int x, int y, int state)
    {
        return Frame([&] {
            // The black fill comes first so that LitPixels sees nothing but the text.
            grFillRect(0, 0, 128, 64, 0xFF000000);
            grDrawText(kText, font, x, y, 1.0f, 1.0f, text, 0xFFFFFFFF, state, -1, -1);
        });
    }
};

TEST_F(Fonts, DescribedFontMeasuresAndDrawsItsGlyphs)
{
    // The name has no extension; the description is found because caption.fxml exists. The button
    // font has only an .fh file and so loads as the other kind.
    CGraphFont* font = grLoadFont("data/fonts/caption", nullptr, nullptr);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->IsNG());
    EXPECT_EQ(grGetFontHeight(font), 12);
    // Each glyph: left + width + right − spacing.
    EXPECT_EQ(grGetTextWidth(font, u"AB", 2), (8 - 2) + (1 + 6 + 2 - 2));
    // The last argument limits how many characters are measured: one leaves just 'A', 8 - 2 = 6.
    EXPECT_EQ(grGetTextWidth(font, u"AB", 1), 6);
    // A code the font lacks measures as −spacing; controls and soft hyphens nothing.
    EXPECT_EQ(grGetTextWidth(font, u"A?\n\u00AD", 4), 6 - 2);
    // Malformed symbols were skipped: nothing landed outside the table.
    EXPECT_EQ(font->GetGlyphWidth(500), 0);
    // Code 70 lies inside the table but has no symbol, so its width is 0, the same as for a code
    // outside it.
    EXPECT_EQ(font->GetGlyphWidth(70), 0);

    // Spacing 2 shifts the text one point left and up: 'A' covers x 19..26.
    PixelImage image = Draw(font, u"A", 20, 20, 1);
    EXPECT_TRUE(Near(At(image, 22, 22), {255, 255, 255}));
    EXPECT_EQ(LitPixels(image, 19, 19, 8, 10), 80);
    EXPECT_EQ(LitPixels(image, 0, 0, 128, 64), 80);
    // 'B' drawn 4 points higher, after its left bearing.
    image = Draw(font, u"?B", 20, 20, 1);
    // The left edge is 20 - 1 for the spacing + 1 for the bearing = 20, and the top is 20 - 1 - 4
    // = 15. The missing '?' therefore moves nothing when drawn, although it measures as -2.
    EXPECT_EQ(LitPixels(image, 20, 15, 6, 10), 60);
    EXPECT_EQ(LitPixels(image, 0, 0, 128, 64), 60);
    grReleaseFont(font);
}

TEST_F(Fonts, DescribedFontStatesUseTheirPicturesAndPressedIsLower)
{
    CGraphFont* font = grLoadFont("data/fonts/caption", nullptr, nullptr);
    ASSERT_NE(font, nullptr);
    struct Case {
        int state;
        Rgb colour;
        int top;
    };
    // State 1 uses the plain picture, 0 the disabled, 2 the selected and 3 the pressed one, which
    // also starts one row lower, at 20 instead of 19.
    for (const Case& c : {Case{1, {255, 255, 255}, 19}, Case{0, {0, 0, 255}, 19},
                          Case{2, {0, 255, 0}, 19}, Case{3, {255, 0, 0}, 20}}) {
        PixelImage image = Draw(font, u"A", 20, 20, c.state);
        EXPECT_TRUE(Near(At(image, 22, 24), c.colour)) << "state " << c.state;
        EXPECT_EQ(LitPixels(image, 19, c.top, 8, 10), 80) << "state " << c.state;
    }
    // Any other state draws nothing for the glyph.
    EXPECT_EQ(LitPixels(Draw(font, u"A", 20, 20, 5), 0, 0, 128, 64), 0);
    grReleaseFont(font);
}

TEST_F(Fonts, SpriteFontDuplicatesCyrillicAndDrawsStateRows)
{
    CGraphFont* font = grLoadFont("data/fonts/button", nullptr, nullptr);
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->IsNG());
    EXPECT_EQ(grGetFontHeight(font), 10);
    EXPECT_EQ(grGetTextWidth(font, u"A", 1), 8);
    // Code 200 serves U+0418 too; 168 serves U+0401.
    EXPECT_EQ(grGetTextWidth(font, u"\u0418", 1), 8);
    // The table line "200 8 0 1 6 1" gives x 8, y 0, left 1, width 6 and right 1, so the letter
    // advances 1 + 6 + 1 = 8 points.
    EXPECT_EQ(font->GetGlyphX(1048), 8);
    EXPECT_EQ(font->GetGlyphWidth(1025), 4);
    // Past the width limit: cleared. Malformed lines: absent. Space: F / 2.
    EXPECT_EQ(font->GetGlyphWidth(33), 0);
    // The line for 66 has five numbers, where four or six are accepted. Code 33 above was cleared
    // because 30 + 5 passes the limit of 32.
    EXPECT_EQ(font->GetGlyphWidth(66), 0);
    EXPECT_EQ(grGetTextWidth(font, u"A A", 3), 8 + 5 + 8);
    // The picture is 30 rows high and the font 10, which gives three state rows.
    EXPECT_EQ(grGetSpriteAnimPeriod(SpriteRegistry::Find("data/fonts/button")), 3);

    struct Case {
        int state;
        Rgb colour;
        int top;
    };
    // States 0 and 1 share the first row, so a disabled text looks like a normal one here. There
    // is no spacing shift, so the top is 20, or 21 when pressed.
    for (const Case& c : {Case{1, {255, 255, 255}, 20}, Case{0, {255, 255, 255}, 20},
                          Case{2, {0, 255, 0}, 20}, Case{3, {0, 0, 255}, 21}}) {
        PixelImage image = Draw(font, u"A", 20, 20, c.state);
        EXPECT_TRUE(Near(At(image, 23, 25), c.colour)) << "state " << c.state;
        EXPECT_EQ(LitPixels(image, 20, c.top, 8, 10), 80) << "state " << c.state;
        EXPECT_EQ(LitPixels(image, 0, 0, 128, 64), 80) << "state " << c.state;
    }
    // The Cyrillic letter's bearing puts it one point right.
    EXPECT_EQ(LitPixels(Draw(font, u"\u0418", 20, 20, 1), 21, 20, 6, 10), 60);
    grReleaseFont(font);
}

TEST_F(Fonts, SpriteFontLineHeightOverrideAndRoundedWidths)
{
    // The third number of the first line, 14, replaces the font height of 10 as the line height.
    WriteWork("data/fonts/small.fh", "64 10 14\n2\n65 0 0 7.6\n66 8 0 -0.5 4.4 1.5\n");
    WriteBands("data/fonts/small.png", 32, 10, {0xFFFFFF});
    CGraphFont* font = grLoadFont("data/fonts/small", nullptr, nullptr);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(grGetFontHeight(font), 14);
    // Glyph widths are rounded to whole points, 7.6 to 8, while bearings keep their fraction.
    EXPECT_EQ(font->GetGlyphWidth('A'), 8);
    EXPECT_FLOAT_EQ(font->GetGlyphLeft('B'), -0.5f);
    // 8 + (−0.5 + 4 + 1.5): the sum is rounded once.
    EXPECT_EQ(grGetTextWidth(font, u"AB", 2), 13);
    grReleaseFont(font);
}

TEST_F(Fonts, ManagerSharesFontsByNormalisedNameAndCountsThem)
{
    CGraphFont* font = grLoadFont("data/fonts/caption", nullptr, "Fonts/Caption");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(grFindFont("fonts\\caption"), font);
    // Case and separators do not matter in the name, so this gives the same font again and raises
    // its count to 2. Two releases are then needed before it can no longer be found.
    EXPECT_EQ(grLoadFont("data/fonts/caption", nullptr, "FONTS\\caption"), font);
    EXPECT_EQ(font->GetRefCount(), 2);
    grReleaseFont(font);
    EXPECT_EQ(grFindFont("fonts/caption"), font);
    grReleaseFont(font);
    EXPECT_EQ(grFindFont("fonts/caption"), nullptr);

    // A failed load returns null and leaves no entry under its name; a file with the wrong root
    // element fails in the same way.
    EXPECT_EQ(cFontManager::Instance()->LoadNG("missing", "data/fonts/missing", -1), nullptr);
    EXPECT_EQ(grFindFont("missing"), nullptr);
    WriteWork("data/fonts/broken.fxml", "<notafont/>");
    EXPECT_EQ(cFontManager::Instance()->LoadNG("broken", "data/fonts/broken", -1), nullptr);

    EXPECT_EQ(grGetTextWidth(nullptr, u"A", 1), 0);
    EXPECT_EQ(grGetFontHeight(nullptr), 0);
    grReleaseFont(nullptr);
}

TEST_F(Fonts, ADescriptionCutShortKeepsItsGlyphsAndIsNamedInTheLog)
{
    const std::string whole = kCaption;
    // Cuts just before the third symbol: 'A' and 'B' are complete, but the closing tags are gone,
    // so the parser fails after both have been read.
    WriteWork("data/fonts/cut.fxml", whole.substr(0, whole.find("<symbol code=\"500\"")));
    WriteBands("data/fonts/cut.png", 32, 16, {0xFFFFFF});
    LogCapture log;
    CGraphFont* cut = cFontManager::Instance()->LoadNG("cut", "data/fonts/cut", -1);
    CGraphFont* caption = grLoadFont("data/fonts/caption", nullptr, nullptr);
    ASSERT_TRUE(cut && caption);
    EXPECT_EQ(grGetTextWidth(cut, u"AB", 2), grGetTextWidth(caption, u"AB", 2));
    EXPECT_NE(log.Text().find("XML data\\fonts\\cut.fxml: "), std::string::npos) << log.Text();
    // The intact font is loaded under the same capture and must add no complaint of its own.
    EXPECT_EQ(log.Text().find("caption"), std::string::npos) << log.Text();
    grReleaseFont(cut);
    grReleaseFont(caption);
}

TEST_F(Fonts, QualityComesFromTheFontEntryOrTheDefault)
{
    WriteWork("data/resources.xml", R"(<properties><fonts_properties>
        <font name="button" path="data/fonts/button" quality="3" localized="1"/>
        <font name="caption" path="data/fonts/caption" quality="2"/>
        </fonts_properties></properties>)");
    // The entries have to be loaded before the fonts, which take their quality from them at load
    // time.
    cResManager::Instance()->Load();
    WriteWork("data/fonts/small.fh", "64 10\n1\n65 0 0 8\n");
    WriteBands("data/fonts/small.png", 32, 10, {0xFFFFFF});
    gGraphics.defaultSpriteQuality = 5;

    CGraphFont* button = grLoadFont("data/fonts/button", nullptr, nullptr);
    CGraphFont* caption = grLoadFont("data/fonts/caption", nullptr, nullptr);
    CGraphFont* small = grLoadFont("data/fonts/small", nullptr, nullptr);
    // Calling LoadNG directly keeps the quality passed in: it stays -1 although the same path has
    // an entry with 2.
    CGraphFont* plain = cFontManager::Instance()->LoadNG("plain", "data/fonts/caption", -1);
    ASSERT_TRUE(button && caption && small && plain);
    // The cast relies on "button" having loaded from an .fh file; a described font is a cFontNG
    // instead.
    const cFontFH* buttonSprite = static_cast<cWrappedFontFH*>(button)->Sprite();
    EXPECT_EQ(buttonSprite->quality, 3);
    EXPECT_TRUE(buttonSprite->localized);
    EXPECT_EQ(static_cast<cFontNG*>(caption)->quality, 2);
    const cFontFH* smallSprite = static_cast<cWrappedFontFH*>(small)->Sprite();
    // No entry names this font, so it takes the default of 5 set above and is not localized.
    EXPECT_EQ(smallSprite->quality, 5);
    EXPECT_FALSE(smallSprite->localized);
    EXPECT_EQ(static_cast<cFontNG*>(plain)->quality, -1);
    for (CGraphFont* font : {button, caption, small, plain}) {
        grReleaseFont(font);
    }
    // The default is global, so it is put back for the tests that follow.
    gGraphics.defaultSpriteQuality = 0;
}

TEST_F(Fonts, FontsStillHeldAtShutDownAreReleasedOnce)
{
    // The returned pointers are dropped on purpose, leaving both fonts for the manager to release
    // when the singletons are destroyed.
    ASSERT_NE(grLoadFont("data/fonts/caption", nullptr, nullptr), nullptr);
    ASSERT_NE(grLoadFont("data/fonts/button", nullptr, nullptr), nullptr);
    appDestroySingletons();
    EXPECT_FALSE(cFontManager::HasInstance());
}

} // namespace
} // namespace grtest
