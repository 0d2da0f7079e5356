/*
 * Draws small animation trees and text boxes through the game renderer and judges them by the
 * pixels of the finished frame. A test first writes its pictures, sounds, fonts and .anm2 file to
 * the work folder, then loads the animation and draws it at a chosen time. Solid pictures keep the
 * arithmetic plain: a count of lit pixels gives the number of dots or glyphs drawn, and single
 * pixels just inside and outside an edge give position and size. The text tests add a font to the
 * same fixture.
 */
#include <gtest/gtest.h>

#include "AnimFiles.h"
#include "engine/SoundTestFiles.h"
#include "engine/fonts/Fonts.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/Sprites.h"
#include "engine/sound/Sound.h"
#include "framework/anim/DrawTextBox.h"
#include "framework/anim/KeyframeAnimation.h"
#include "platform/sound/SoundDevice.h"
#include "tests/framework/render/RendererFixture.h"

namespace animtest {
namespace {

using grtest::Rgb;
using platform::PixelImage;

const Rgb kBlack{0, 0, 0};
const Rgb kRed{255, 0, 0};

// Animations drawn through the game renderer on the 1024 x 768 screen.
class AnimDraw : public rendertest::RendererTest {
protected:
    std::string Save(const std::string& name, const aw::Node& root)
    {
        const auto bytes = aw::WriteAnm2(root);
        WriteWork(name, std::string(bytes.begin(), bytes.end()));
        return name;
    }

    // An image node of a size × size picture centred at (x, y).
    static aw::Node ImageNode(const std::string& image, float x, float y, float size)
    {
        aw::Node node;
        node.Text(aw::kImage, image).Keys(aw::kX, {K(0, x)}).Keys(aw::kY, {K(0, y)});
        node.Keys(aw::kWidth, {K(0, size)}).Keys(aw::kHeight, {K(0, size)});
        // A track without keys evaluates to 0, so without these two keys of 1 the image would have
        // no alpha and no size.
        node.Keys(aw::kAlpha, {K(0, 1)}).Keys(aw::kScale, {K(0, 1)});
        return node;
    }

    // Without a colour key the colour evaluates to 0. Equal bytes also leave nothing for the
    // reversal of a single key to change.
    static aw::Node White(aw::Node node)
    {
        aw::Key colour = K(0, 0);
        colour.extra = aw::ColourBytes(255, 255, 255, 255);
        return node.Keys(aw::kColour, {colour});
    }

    PixelImage DrawAnimation(KeyframeAnimation& animation, float time, int track = -1)
    {
        // Draw returns the time the tree was drawn at, which a play track can move away from the
        // time asked for.
        return Draw([&](Renderer& r) { drawn = animation.Draw(r, time, {0, 0}, track); });
    }

    // Pixels brighter than mid grey.
    static int Lit(const PixelImage& frame)
    {
        int count = 0;
        for (uint32_t y = 0; y < 768; ++y) {
            for (uint32_t x = 0; x < 1024; ++x) {
                // Blue is not looked at, so a pure blue pixel counts as dark. The last colour mode
                // test relies on this to tell red glyphs from blue ones.
                count += frame.At(x, y)[0] > 128 || frame.At(x, y)[1] > 128 ? 1 : 0;
            }
        }
        return count;
    }

    float drawn = 0.0f;
};

TEST_F(AnimDraw, ImageNodesTakeTheImageSizeAndColour)
{
    // White in spite of its name: the red on the screen has to come from the colour key.
    WriteImage("red.tga", 16, 16, Solid(Color::White));
    aw::Key red = K(0, 0);
    red.extra = aw::ColourBytes(255, 0, 0, 255); // a single key reverses: byte 2 is red
    Save("one.anm2", ImageNode("red.tga", 100, 200, 16).Keys(aw::kColour, {red}));
    KeyframeAnimation animation(String("one.anm2"));

    const PixelImage frame = DrawAnimation(animation, 0.5f);
    // A size of 16 centred at (100, 200) covers x 92 to 107 and y 192 to 207, so 93 and 106 lie
    // inside and 91 and 209 outside.
    ExpectPixels(frame, {{100, 200, kRed},
                         {93, 193, kRed},
                         {106, 206, kRed},
                         {91, 200, kBlack},
                         {100, 209, kBlack}});
}

TEST_F(AnimDraw, ColourModeZeroAddsTheWeighedColour)
{
    WriteImage("white.tga", 16, 16, Solid(Color::White));
    aw::Key colour = K(0, 0);
    colour.extra = aw::ColourBytes(20, 50, 100, 0);
    aw::Node node = ImageNode("white.tga", 50, 50, 16).Byte(aw::kColourMode, 0);
    // The single key turns (20, 50, 100) into (100, 50, 20); mode 0 turns it back and halves it by
    // the alpha of 0.5. On a black frame the sum is that colour itself.
    node.Keys(aw::kColour, {colour}).Keys(aw::kAlpha, {K(0, 0.5f)});
    KeyframeAnimation animation(String(Save("mode0.anm2", node).c_str()));
    // Node colour bytes (100, 50, 20) become (10, 25, 50): blue, green, red.
    ExpectPixels(DrawAnimation(animation, 0.0f), {{50, 50, {50, 25, 10}}});
}

TEST_F(AnimDraw, CopiesDrawWithTheirOwnSpread)
{
    WriteImage("dot.tga", 8, 8, Solid(Color::White));
    aw::Key x = K(0, 500);
    // Values land within the spread on either side: x from 100 to 900 and y from 80 to 680, which
    // keeps each whole 8 x 8 dot on the screen.
    x.spread = 400.0f;
    aw::Key y = K(0, 380);
    y.spread = 300.0f;
    aw::Node node = White(ImageNode("dot.tga", 0, 0, 8).Int(aw::kCopies, 3));
    node.Keys(aw::kX, {x}).Keys(aw::kY, {y});
    auto root = std::make_unique<N_Animation>(1);
    ASSERT_TRUE(root->Load(Save("copies.anm2", node), ""));
    uint32_t state = 7;
    // Start makes the three copies and moves the keys; the fixed state gives the same places on
    // each run. Overlapping dots would lower the count below.
    root->Start(state);
    const PixelImage frame = Draw([&](Renderer& r) {
        r.Flush();
        root->Draw(0.0f, 0, 0, 1.0f, 1.0f, 0.0f);
    });
    EXPECT_EQ(Lit(frame), 4 * 64);
}

TEST_F(AnimDraw, ClippingNodesCutTheirChildren)
{
    WriteImage("big.tga", 64, 64, Solid(Color::White));
    aw::Node frame;
    frame.Byte(aw::kClip, 1).Keys(aw::kX, {K(0, 300)}).Keys(aw::kY, {K(0, 300)});
    frame.Keys(aw::kWidth, {K(0, 20)}).Keys(aw::kHeight, {K(0, 20)});
    frame.Keys(aw::kAlpha, {K(0, 1)}).Keys(aw::kScale, {K(0, 1)});
    // The child alone would cover 268 to 331 both ways. The frame lets through 290 to 309, so
    // (315, 300) and (300, 285) show the cut.
    frame.Child(White(ImageNode("big.tga", 0, 0, 64)));
    KeyframeAnimation animation(String(Save("clip.anm2", frame).c_str()));
    const PixelImage pixels = DrawAnimation(animation, 0.0f);
    ExpectPixels(pixels, {{300, 300, {255, 255, 255}},
                          {308, 292, {255, 255, 255}},
                          {315, 300, kBlack},
                          {300, 285, kBlack}});
    EXPECT_EQ(Lit(pixels), 20 * 20);
}

TEST_F(AnimDraw, AnimatedImagesAndShortMasks)
{
    WriteImage("strip.tga", 16, 48, Solid(Color::White));
    // The mask comes from the .raw file that shares the picture's stem. It holds 3 of the 97 bytes
    // the mask needs.
    WriteWork("strip.raw", std::string("\x01\x02\x03", 3));
    // The frame count comes before the image, which it cuts into bands.
    aw::Node strip = aw::Node().Int(aw::kFrameCount, 3).Text(aw::kImage, "strip.tga");
    KeyframeAnimation animation(String(Save("strip.anm2", strip).c_str()));
    ASSERT_NE(animation.root->sprite, nullptr);
    EXPECT_EQ(grGetSpriteAnimPeriod(animation.root->sprite), 1000);
    EXPECT_EQ(animation.root->sprite->height, 16);
    ASSERT_NE(animation.root->mask, nullptr);
    // 16 × 16 × 3 bits and one byte more; what the file lacks reads as clear.
    ASSERT_EQ(animation.root->mask->bits.size(), 97u);
    EXPECT_EQ(animation.root->mask->bits[2], 3);
    EXPECT_EQ(animation.root->mask->bits[3], 0);
    EXPECT_EQ(animation.root->mask->bits[96], 0);
}

TEST_F(AnimDraw, PlayTracksMoveTheTimeAndSkipTheKeyAtTheirStart)
{
    platform::SetDefaultSoundOutput(platform::SoundOutput::Pull);
    sndInit(platform::WindowHandle::None);
    WriteWork("beep.wav", soundfiles::Wav(soundfiles::Pcm16(1, 44100),
                                          soundfiles::Tone(1, 44100, 44100 * 3, 441, 0.5)));
    aw::Key at5 = K(5, 0);
    at5.text = "beep.wav";
    aw::Key at6 = K(6, 0);
    at6.text = "beep.wav";
    aw::Node voice;
    voice.Int(aw::kKind, 1).Keys(aw::kSound, {at5, at6});
    Save("story.anm2", aw::Node().Child(voice));
    // Written out of order: sorted by start, "one" becomes track 0 and "two" becomes track 1.
    const auto apl = aw::WriteApl({{"two", "", "", 5.0f, 9.0f}, {"one", "", "", 0.0f, 4.0f}});
    WriteWork("story.apl", std::string(apl.begin(), apl.end()));
    KeyframeAnimation animation(String("story.anm2"));
    const N_Animation& voices = *animation.root->children[0];

    DrawAnimation(animation, 0.5f, 0);
    EXPECT_EQ(drawn, 0.0f); // the earliest track comes first
    // Track 1 begins at 5, so the 0.5 asked for is not used.
    DrawAnimation(animation, 0.5f, 1);
    EXPECT_EQ(drawn, 5.0f);
    EXPECT_TRUE(voices.sounds.empty()); // the key at the start stays silent
    // The step from 5 to 6.5 passes the key at 6 and starts its sound.
    DrawAnimation(animation, 6.5f, 1);
    EXPECT_EQ(drawn, 6.5f);
    EXPECT_EQ(voices.sounds.size(), 1u);
    // A track the file lacks starts at 0 and stops what the tree plays.
    DrawAnimation(animation, 3.0f, 7);
    EXPECT_EQ(drawn, 0.0f);
    EXPECT_EQ(animation.root->currentPlayTrack, -1);
    EXPECT_TRUE(voices.sounds.empty());
    sndDone();
    platform::SetDefaultSoundOutput(platform::SoundOutput::Stream);
}

// A sprite font of 8 x 10 glyphs "A" and "B" on a white picture.
class TextBoxDraw : public AnimDraw {
protected:
    void SetUp() override
    {
        AnimDraw::SetUp();
        // Picture size, glyph count, then a line for each glyph: character code, x, y and width.
        // Code 65 is A.
        WriteWork("fonts/box.fh", "64 10\n2\n65 0 0 8\n66 8 0 8\n");
        // All white, so a full-size glyph lights 8 x 10 = 80 pixels and a lit count divides into
        // glyphs.
        WriteImage("fonts/box.tga", 64, 10, Solid(Color::White));
        font = grLoadFont("fonts/box", nullptr, nullptr);
        ASSERT_NE(font, nullptr);
    }

    void TearDown() override
    {
        grReleaseFont(font);
        AnimDraw::TearDown();
    }

    // The lit pixels of a text box at (500, 300).
    int Box(const char16_t* text, float width, float height, int wrap, float progress)
    {
        const BlendState state(0x65010404);
        return Lit(Draw([&](Renderer&) {
            DrawTextBox(font, text, {500, 300}, width, height, 1.0f, state, 0xFFFFFFFF, 0, 0, wrap,
                        0.0f, progress, 1.0f);
        }));
    }

    CGraphFont* font = nullptr;
};

TEST_F(TextBoxDraw, SingleLinesShrinkToTheBoxAndRevealByProgress)
{
    EXPECT_EQ(Box(u"AAAA", 400, 100, 0, 1.0f), 32 * 10);
    // Twice as wide as its box: half scale both ways.
    EXPECT_NEAR(Box(u"AAAA", 16, 100, 0, 1.0f), 16 * 5, 8);
    EXPECT_EQ(Box(u"AAAAAAAAAA", 400, 100, 0, 0.5f), 5 * 80);
    EXPECT_EQ(Box(u"AAAA", 400, 100, 0, 0.0f), 0);
    EXPECT_EQ(Box(u"AAAA", 400, 0, 0, 1.0f), 0);
}

TEST_F(TextBoxDraw, WrappedTextBreaksAtSeparatorsAndReveals)
{
    const BlendState state(0x65010404);
    const PixelImage frame = Draw([&](Renderer&) {
        // The <> ends a line and is not drawn. The box of 400 x 200 around (500, 300) starts at
        // (300, 200); a line is 16 wide and 10 high, so (320, 205) lies past its end and (303,
        // 225) below the second line.
        DrawTextBox(font, u"AA<>BB", {500, 300}, 400, 200, 1.0f, state, 0xFFFFFFFF, -1, -1, 1, 0.0f,
                    1.0f, 1.0f);
    });
    // Left and top aligned: two lines of two glyphs from (300, 200).
    ExpectPixels(frame, {{303, 205, {255, 255, 255}},
                         {303, 215, {255, 255, 255}},
                         {320, 205, kBlack},
                         {303, 225, kBlack}});
    EXPECT_EQ(Lit(frame), 4 * 80);
    // Half of "AA BB AB" (8 characters): "AA B" over the lines it fills.
    EXPECT_EQ(Box(u"AA BB AB", 400, 200, 1, 0.5f), 3 * 80);
}

TEST_F(TextBoxDraw, TextNodesShowTheirTranslation)
{
    // Written before the animation is built, since loading the node already turns its key into a
    // text index.
    WriteWork("data/translation.ini", "[Comics]\nsay=AB\n");
    aw::Node node;
    node.Text(aw::kTextKey, "say").Text(aw::kFont, "fonts/box").Int(aw::kWrap, 0);
    node.Keys(aw::kX, {K(0, 200)}).Keys(aw::kY, {K(0, 100)});
    node.Keys(aw::kWidth, {K(0, 100)}).Keys(aw::kHeight, {K(0, 40)});
    node.Keys(aw::kAlpha, {K(0, 1)}).Keys(aw::kScale, {K(0, 1)});
    aw::Key white = K(0, 0);
    white.extra = aw::ColourBytes(255, 255, 255, 255);
    // For a text node the frame track is the typing progress: 0 to 1 over two seconds, so time 1
    // shows one glyph of two.
    node.Keys(aw::kColour, {white}).Keys(aw::kFrame, {K(0, 0), K(2, 1)});
    KeyframeAnimation animation(String(Save("say.anm2", node).c_str()));
    ASSERT_NE(animation.root->font, nullptr);
    EXPECT_EQ(Lit(DrawAnimation(animation, 2.0f)), 2 * 80);
    EXPECT_EQ(Lit(DrawAnimation(animation, 1.0f)), 80); // typing progress 0.5
}

// A colour mode other than 0 and 1 leaves the state plain (the vertex colour
// alone, blended by its alpha) and gives the text the node colour as it is.
TEST_F(TextBoxDraw, OtherColourModesKeepThePlainStateAndTheNodeColour)
{
    WriteImage("red.tga", 16, 16, Solid(Color::Red));
    aw::Node image = White(ImageNode("red.tga", 50, 50, 16)).Byte(aw::kColourMode, 2);
    KeyframeAnimation picture(String(Save("mode2.anm2", image).c_str()));
    ExpectPixels(DrawAnimation(picture, 0.0f), {{50, 50, {255, 255, 255}}});

    WriteWork("data/translation.ini", "[Comics]\nsay=AB\n");
    aw::Node text;
    text.Text(aw::kTextKey, "say").Text(aw::kFont, "fonts/box").Int(aw::kWrap, 0);
    text.Byte(aw::kColourMode, 2).Keys(aw::kX, {K(0, 200)}).Keys(aw::kY, {K(0, 100)});
    text.Keys(aw::kWidth, {K(0, 100)}).Keys(aw::kHeight, {K(0, 40)});
    text.Keys(aw::kAlpha, {K(0, 1)}).Keys(aw::kScale, {K(0, 1)}).Keys(aw::kFrame, {K(0, 1)});
    aw::Key red = K(0, 0);
    red.extra = aw::ColourBytes(255, 0, 0, 255); // a single key reverses: byte 2 is red
    text.Keys(aw::kColour, {red});
    KeyframeAnimation say(String(Save("say2.anm2", text).c_str()));
    // Red glyphs; stepped once more as mode 0 does, they would turn blue.
    EXPECT_EQ(Lit(DrawAnimation(say, 0.0f)), 2 * 80);
}

} // namespace
} // namespace animtest
