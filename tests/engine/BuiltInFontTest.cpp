/*
 * Measures and draws text with the built-in font, judging drawn frames by their count of lit
 * pixels. Frames are filled with black first, so what is lit comes from the font or the rate
 * display. The frame rate test replaces the clock and resets the global counter, and puts both
 * back at its end because they are shared by the whole process.
 */
#include "FontFixture.h"

#include "engine/app/App.h"
#include "engine/app/AppFps.h"
#include "engine/fonts/CBuiltInFont.h"
#include "engine/fonts/Fonts.h"
#include "engine/fonts/cFontManager.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/Drawing.h"
#include "platform/system/Clock.h"

namespace grtest {
namespace {

using platform::PixelImage;

class BuiltInFont : public FontTest {};

TEST_F(BuiltInFont, MeasuresFromItsTable)
{
    CBuiltInFont* font = CBuiltInFont::Instance();
    // One pixel comes off per character: 12 + 5 - 2 = 15 here, and 10 - 4 - 1 = 5 for J below.
    EXPECT_EQ(grGetTextWidth(font, u"Hi", 2), 12 + 5 - 2);
    // J carries bearings −2 and −2.
    EXPECT_EQ(grGetTextWidth(font, u"J", 1), 10 - 4 - 1);
    EXPECT_EQ(grGetFontHeight(font), 20);
    EXPECT_EQ(font->GetGlyphX('S'), 0);
    EXPECT_EQ(font->GetGlyphY('S'), 25);
    EXPECT_EQ(font->GetGlyphWidth(31), 0);
    EXPECT_EQ(font->GetGlyphWidth(127), 0);
    EXPECT_EQ(cFontManager::Instance()->Find("tavoengine"), nullptr);

    // Its release leaves it whole.
    font->AddRef();
    font->Release();
    EXPECT_EQ(CBuiltInFont::Instance(), font);
    EXPECT_EQ(grGetTextWidth(font, u"Hi", 2), 15);
}

TEST_F(BuiltInFont, DrawsWhiteTextFromTheCompiledInPicture)
{
    CBuiltInFont* font = CBuiltInFont::Instance();
    auto draw = [&](const char16_t* text) {
        return Frame([&] {
            grFillRect(0, 0, 128, 64, 0xFF000000);
            grDrawText(BlendState(0x65010404), font, 10, 10, 1.0f, 1.0f, text, 0xFFFFFFFF, 1, -1,
                       -1);
        });
    };
    PixelImage image = draw(u"Hi");
    // The text starts at x 10 and is 15 wide, so a box from 9 that is 16 wide ends with it; the
    // equal count over the full frame then shows that nothing is lit outside.
    const int lit = LitPixels(image, 9, 9, 16, 26);
    EXPECT_GT(lit, 20);
    EXPECT_EQ(LitPixels(image, 0, 0, 128, 64), lit);
    // Codes the font lacks draw nothing.
    EXPECT_EQ(LitPixels(draw(u"\x1F\x7F\u0416"), 0, 0, 128, 64), 0);
}

TEST_F(BuiltInFont, FrameRateAppearsAfterTheCountedPresents)
{
    // The counter lasts for the process: it starts here as at program start.
    gFpsCounter = FpsCounter{};
    platform::UseManualClock(1000);
    appTimerInit();
    appSetShowFps(true);
    // Each present counts a frame and shows the rate once 101 intervals are measured.
    auto frame = [&] {
        // A step of 20 gives 1000 / 20 = 50 frames a second, whatever the machine's real speed.
        platform::AdvanceManualClock(20);
        return Frame([] { grFillRect(0, 0, 128, 64, 0xFF000000); });
    };
    PixelImage image = frame();
    int presents = 1;
    // The limit of 120 ends the loop if the rate never shows.
    while (LitPixels(image, 0, 0, 128, 64) == 0 && presents < 120) {
        image = frame();
        ++presents;
    }
    EXPECT_GE(presents, 100);
    EXPECT_LT(presents, 106);
    // "FPS=50.0" in magenta over its dark box from (8, 8).
    EXPECT_GT(LitPixels(image, 8, 8, 100, 24), 50);
    EXPECT_EQ(LitPixels(image, 0, 0, 8, 64), 0);
    Rgb brightest{0, 0, 0};
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 100; ++x) {
            const Rgb pixel = At(image, x, y);
            // Red plus blue ranks pixels by strength of magenta, so blended glyph edges lose to
            // solid strokes; green is left to the check after the loop.
            if (pixel.r + pixel.b > brightest.r + brightest.b) {
                brightest = pixel;
            }
        }
    }
    EXPECT_TRUE(Near(brightest, {255, 0, 255}, 8));
    gFpsCounter = FpsCounter{};
    platform::UseSystemClock();
}

} // namespace
} // namespace grtest
