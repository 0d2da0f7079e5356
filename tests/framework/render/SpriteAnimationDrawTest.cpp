#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "RendererFixture.h"
#include "engine/files/DecodedFiles.h"
#include "framework/media/Resources.h"
#include "framework/render/SpriteAnimation.h"
#include "support/TempDir.h"

namespace {

using grtest::Rgb;

void PutBig32(std::string& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

void PutChunk(std::string& out, const char* type, const std::string& data)
{
    PutBig32(out, static_cast<uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
    PutBig32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                              static_cast<uInt>(body.size()))));
}

// An 8-bit RGBA PNG, since frame images are always ".png".
std::string EncodePng(int width, int height, const rendertest::Pixels& pixels)
{
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(0); // no filter
        for (int x = 0; x < width; ++x) {
            const Color c = pixels(x, y);
            rows += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b),
                     static_cast<char>(c.a)};
        }
    }
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(rows.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    std::string header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    header += {8, 6, 0, 0, 0}; // depth 8, RGBA
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), packedSize));
    PutChunk(png, "IEND", "");
    return png;
}

const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kBlack{0, 0, 0};

// Frame 0: the whole 32 x 16 picture (red left half, blue right half) at
// x = 0, and its red half alone at x = 40; the mirror axis is x = 64. The
// picture's hit mask covers its first eight columns.
class SpriteAnimationDrawTest : public rendertest::RendererTest {
protected:
    void SetUp() override
    {
        RendererTest::SetUp();
        WriteWork("data/anim/two_00.png",
                  EncodePng(32, 16, [](int x, int) { return x < 16 ? Color::Red : Color::Blue; }));
        std::string mask(64, '\0');
        for (int row = 0; row < 16; ++row) {
            mask[static_cast<size_t>(row * 4)] = '\xFF';
        }
        WriteWork("data/anim/two_00.alpha", mask);
        WriteWork("data/anim/two_01.png", EncodePng(8, 8, Solid(Color::Red)));
        WriteWork("data/anim/two.xml",
                  "<a><animation name=\"two\"><frame>"
                  "<sprite image=\"0\" width=\"32\" height=\"16\" realwidth=\"64\"/>"
                  "<sprite image=\"0\" width=\"16\" height=\"16\" x=\"40\"/></frame>"
                  "<frame><sprite image=\"1\" width=\"8\" "
                  "height=\"8\"/></frame></animation></a>");
        LoadSpriteAnimationFile("data\\anim\\two.xml");
        animation = Resources::GetSpriteAnimation("data\\anim\\two");
        ASSERT_FALSE(animation.IsNull());
    }
    void TearDown() override
    {
        animation.Release();
        Resources::Clear();
        RendererTest::TearDown();
    }

    // Colours along the row y = 108 at the given x.
    void ExpectRow(const platform::PixelImage& frame,
                   std::initializer_list<std::pair<int, Rgb>> probes, const char* what)
    {
        for (auto [x, colour] : probes) {
            EXPECT_TRUE(grtest::Near(At(frame, x, 108), colour)) << what << " at x " << x;
        }
    }

    EngineRef<SpriteAnimation> animation;
};

TEST_F(SpriteAnimationDrawTest, DrawMirrorsEachSpriteAboutTheRealWidth)
{
    auto frame = Draw([&](Renderer& r) {
        animation->Draw(r, 0, {100, 100}, false, false, Color::White);
    });
    ExpectRow(frame, {{104, kRed}, {124, kBlue}, {136, kBlack}, {148, kRed}, {160, kBlack}},
              "plain");
    // Flipped: the picture covers 132..164 (blue then red), the red half
    // 108..124.
    frame = Draw([&](Renderer& r) {
        animation->Draw(r, 0, {100, 100}, true, false, Color::White);
    });
    ExpectRow(frame, {{104, kBlack}, {116, kRed}, {128, kBlack}, {140, kBlue}, {156, kRed}},
              "flipped");
}

TEST_F(SpriteAnimationDrawTest, NothingIsDrawnOrLoadedForAHiddenOrMissingFrame)
{
    auto frame = Draw([&](Renderer& r) {
        animation->Draw(r, 0, {100, 100}, false, false, Color{255, 255, 255, 0});
        animation->Draw(r, 2, {100, 100}, false, false, Color::White);
        animation->Draw(r, -1, {100, 100}, false, false, Color::White);
    });
    ExpectRow(frame, {{104, kBlack}, {124, kBlack}}, "hidden");
    EXPECT_TRUE(animation->images.At(0).IsNull());
    EXPECT_TRUE(animation->images.At(1).IsNull());
}

TEST_F(SpriteAnimationDrawTest, ImagesComeBackAfterAPurgeWithTheirRectanglesConvertedOnce)
{
    Draw([&](Renderer& r) { animation->Draw(r, 0, {100, 100}, false, false, Color::White); });
    ASSERT_FALSE(animation->images.At(0).IsNull());
    EXPECT_FLOAT_EQ(animation->frames.At(0).At(1).texWidth, 0.5f);

    Resources::PurgeUnused(renderer.get()); // held by the test: the images stay
    EXPECT_FALSE(animation->images.At(0).IsNull());
    // Only the map holds it now: its images go, and with them the cached image.
    const int32_t slot = animation->images.At(0)->slot;
    animation.Release();
    Resources::PurgeUnused(renderer.get());
    EXPECT_EQ(ResourceTable::Global().slots[slot].record, nullptr);
    animation = Resources::GetSpriteAnimation("data\\anim\\two");
    EXPECT_TRUE(animation->images.At(0).IsNull());

    auto frame = Draw([&](Renderer& r) {
        animation->Draw(r, 0, {100, 100}, false, false, Color::White);
    });
    EXPECT_FLOAT_EQ(animation->frames.At(0).At(1).texWidth, 0.5f);
    ExpectRow(frame, {{104, kRed}, {124, kBlue}, {148, kRed}}, "reloaded");
}

// A description file kept from an earlier load is entered again as it was
// read, not as drawing its images left its rectangles, and only while the
// file keeps its identity, size and time.
TEST_F(SpriteAnimationDrawTest, AKeptDescriptionIsEnteredAgainAsRead)
{
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::seconds(10);
    const std::string description = testsupport::TempDir::Read(work / "data/anim/two.xml");
    const std::filesystem::path file = WriteWork("data/anim/two.xml", description);
    std::filesystem::last_write_time(file, past);
    const auto reload = [&] {
        animation.Release();
        Resources::Clear();
        LoadSpriteAnimationFile("data\\anim\\two.xml");
        animation = Resources::GetSpriteAnimation("data\\anim\\two");
    };
    decodedfiles::Keep(true);
    reload();
    Draw([&](Renderer& r) { animation->Draw(r, 0, {100, 100}, false, false, Color::White); });
    EXPECT_FLOAT_EQ(animation->frames.At(0).At(1).texWidth, 0.5f) << "drawn: in fractions";

    std::string narrower = description;
    narrower.replace(narrower.find("width=\"16\""), 10, "width=\"15\"");
    WriteWork("data/anim/two.xml", narrower);
    std::filesystem::last_write_time(file, past);
    reload();
    EXPECT_FLOAT_EQ(animation->frames.At(0).At(1).texWidth, 16.0f) << "kept, as read";
    auto frame = Draw([&](Renderer& r) {
        animation->Draw(r, 0, {100, 100}, false, false, Color::White);
    });
    ExpectRow(frame, {{104, kRed}, {124, kBlue}, {148, kRed}}, "kept");

    std::filesystem::last_write_time(file, past + std::chrono::seconds(5));
    reload();
    decodedfiles::Keep(false);
    EXPECT_FLOAT_EQ(animation->frames.At(0).At(1).texWidth, 15.0f) << "changed: read again";
}

TEST_F(SpriteAnimationDrawTest, DrawTransformedScalesOntoTheTargetAndMirrorsLikeDraw)
{
    // Bounds 0..56 by 0..16 onto 112 by 32: twice the size.
    const FloatRect target{100, 100, 112, 32};
    auto frame = Draw([&](Renderer& r) {
        animation->DrawTransformed(r, 0, target, false, false, 0.0f, {0, 0}, Color::White);
    });
    ExpectRow(frame, {{104, kRed}, {150, kBlue}, {170, kBlack}, {190, kRed}, {216, kBlack}},
              "plain");
    // Each sprite mirrored about x = 64 of the animation, then scaled.
    frame = Draw([&](Renderer& r) {
        animation->DrawTransformed(r, 0, target, true, false, 0.0f, {0, 0}, Color::White);
    });
    ExpectRow(frame, {{108, kBlack}, {124, kRed}, {156, kBlack}, {180, kBlue}, {220, kRed}},
              "flipped");
    // A quarter turn about the target's top-left corner: the picture hangs
    // below it, red on top.
    frame = Draw([&](Renderer& r) {
        animation->DrawTransformed(r, 0, target, false, false, 1.5707964f, {0, 0}, Color::White);
    });
    EXPECT_TRUE(grtest::Near(At(frame, 90, 110), kRed));
    EXPECT_TRUE(grtest::Near(At(frame, 90, 150), kBlue));
}

TEST_F(SpriteAnimationDrawTest, DrawTransformedFlipsALoneSpriteByTheUnscaledRealWidth)
{
    WriteWork("data/anim/one_00.png", EncodePng(8, 8, Solid(Color::Red)));
    WriteWork("data/anim/one.xml", "<animation name=\"one\"><frame><sprite image=\"0\" width=\"8\" "
                                   "height=\"8\" realwidth=\"8\"/></frame></animation>");
    LoadSpriteAnimationFile("data\\anim\\one.xml");
    EngineRef<SpriteAnimation> one = Resources::GetSpriteAnimation("data\\anim\\one");
    ASSERT_FALSE(one.IsNull());
    // Twice the size onto (100, 100): the flipped sprite covers 92..108.
    const auto frame = Draw([&](Renderer& r) {
        one->DrawTransformed(r, 0, {100, 100, 16, 16}, true, false, 0.0f, {0, 0}, Color::White);
    });
    ExpectRow(frame, {{90, kBlack}, {94, kRed}, {106, kRed}, {112, kBlack}}, "flipped");
}

TEST_F(SpriteAnimationDrawTest, HitTestReadsTheMaskOfTheFirstSpriteThere)
{
    const std::pair<FloatPoint, int> cases[] = {
        {{2, 3}, 1},   // masked column of the picture
        {{10, 3}, 0},  // inside the picture, outside the mask
        {{45, 3}, 1},  // the second sprite, column 5
        {{35, 3}, -1}, // between the sprites
        {{2, 20}, -1}, // below them
    };
    for (auto [point, expected] : cases) {
        EXPECT_EQ(animation->HitTest(0, point), expected) << point.x << ", " << point.y;
    }
    EXPECT_EQ(animation->HitTest(1, {2, 2}), -1); // an image without a mask
    EXPECT_EQ(animation->HitTest(2, {2, 2}), -1);
}

} // namespace
