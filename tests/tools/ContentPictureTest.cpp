// The picture builder's turn: one drawing placed at an angle, turned whole or
// with its verticals kept upright, its placement given by the build; the
// ring glow that carries a dialog's border light round its corners; the
// snow that winter trees wear; and an Indian's headband and feathers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "tools/content/Picture.h"

namespace {

// The rendered pixel (x, y), premultiplied ARGB.
uint32_t PixelAt(cairo_surface_t* surface, int x, int y)
{
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const uint32_t*>(row)[x];
}

// The alpha of the rendered pixel (x, y).
uint8_t AlphaAt(cairo_surface_t* surface, int x, int y)
{
    return static_cast<uint8_t>(PixelAt(surface, x, y) >> 24);
}

// Calls see(x, y, pixel) for every pixel of a 64 by 128 picture.
template <class F> void ForEachPixel(cairo_surface_t* surface, F see)
{
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 64; ++x) {
            see(x, y, PixelAt(surface, x, y));
        }
    }
}

struct Point {
    int x, y;
};

struct TurnCase {
    const char* name;
    const char* turn;
    // Pixels the turned bar covers, and one it leaves clear.
    Point covered[2];
    Point left;
};

TEST(ContentPicture, TurnPlacesTheDrawingAtItsAngle)
{
    // A bar 20 long and 4 high at the top left, turned about its left end.
    const TurnCase cases[] = {
        {"a quarter turn stands the bar up", "turn $angle 10 2 0 0", {{8, 4}, {8, 18}}, {16, 2}},
        {"no turn leaves it", "turn 0 0 0 0 0", {{2, 2}, {18, 2}}, {8, 12}},
        // Turned whole its right end would lean back to x 15.
        {"upright slopes the bar, narrowed by the cosine, its ends standing",
         "turn 30 0 10 0 0 upright",
         {{2, 12}, {16, 22}},
         {18, 20}},
    };
    testsupport::TempDir temp;
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto source = temp.Write("bar.draw", std::string("let angle 45\ncanvas 32 32\n") +
                                                       c.turn + "\nrect 0 0 20 4 fill=#ff0000\n");
        const content::Picture picture = content::LoadPicture(source, {{"angle", "90"}});
        const content::Surface surface = content::Render(picture, 32, 32);
        for (const Point& p : c.covered)
            EXPECT_EQ(AlphaAt(surface.get(), p.x, p.y), 255) << p.x << "," << p.y;
        EXPECT_EQ(AlphaAt(surface.get(), c.left.x, c.left.y), 0);
    }
}

// A ring glow about (0, 32) peaking at radius 24 is brightest there and dark
// at its centre and past its rim; a plain glow is brightest at its centre.
TEST(ContentPicture, APeakMakesTheGlowARing)
{
    testsupport::TempDir temp;
    const auto ring = temp.Write("ring.draw", "canvas 32 32\nglow 0 32 32 #ffffffff peak=24\n");
    const content::Surface ringSurface = content::Render(content::LoadPicture(ring, {}), 32, 32);
    EXPECT_GT(AlphaAt(ringSurface.get(), 0, 8), 224) << "on the ring";
    EXPECT_GT(AlphaAt(ringSurface.get(), 17, 15), 224) << "on the ring, diagonally";
    EXPECT_EQ(AlphaAt(ringSurface.get(), 8, 28), 0) << "inside it";
    EXPECT_LT(AlphaAt(ringSurface.get(), 0, 1), 64) << "fading towards its rim";
    const auto plain = temp.Write("plain.draw", "canvas 32 32\nglow 0 32 32 #ffffffff\n");
    const content::Surface plainSurface = content::Render(content::LoadPicture(plain, {}), 32, 32);
    EXPECT_GT(AlphaAt(plainSurface.get(), 1, 30), 224);
}

// A tree given snow wears it over its foliage: white where the snow lies,
// while the middle of its crown stays the leaves' green; without snow it
// has no white at all. The trees are 100 high with their foot at (32, 120);
// a pine's lowest tier passes through (32, 96), a leafy tree's crown through
// (32, 60).
TEST(ContentPicture, SnowLiesOnTheFoliage)
{
    testsupport::TempDir temp;
    const std::pair<const char*, int> kinds[] = {{"pine", 96}, {"leafy", 60}};
    for (const auto& [kind, middleRow] : kinds) {
        SCOPED_TRACE(kind);
        struct Look {
            int white = 0;
            uint32_t middle = 0;
        };
        const auto look = [&](const std::string& snow) {
            const auto source =
                temp.Write("tree.draw", std::string("canvas 64 128\ntree 32 120 100 kind=") + kind +
                                            " leaf=#306030" + snow + "\n");
            const content::Surface surface =
                content::Render(content::LoadPicture(source, {}), 64, 128);
            Look found;
            ForEachPixel(surface.get(), [&found](int, int, uint32_t pixel) {
                found.white += (pixel >> 24) == 255 && (pixel >> 16 & 0xFF) > 220 &&
                                       (pixel >> 8 & 0xFF) > 220 && (pixel & 0xFF) > 220
                                   ? 1
                                   : 0;
            });
            found.middle = PixelAt(surface.get(), 32, middleRow);
            return found;
        };
        const auto greenish = [](uint32_t argb) {
            return int(argb >> 8 & 0xFF) > int(argb >> 16 & 0xFF) + 30;
        };
        const Look snowy = look(" snow=#ffffff");
        EXPECT_GT(snowy.white, 40);
        EXPECT_TRUE(greenish(snowy.middle)) << std::hex << snowy.middle;
        const Look bare = look("");
        EXPECT_EQ(bare.white, 0);
        EXPECT_TRUE(greenish(bare.middle)) << std::hex << bare.middle;
    }
}

// An Indian wears his headband round the head and his feathers rising above
// it in every facing and while he leans into his work; a settler wears
// neither.
TEST(ContentPicture, AnIndiansHeadbandAndFeathersFollowHisHead)
{
    testsupport::TempDir temp;
    struct Worn {
        int band = 0, feather = 0;
        int bandTop = 128, featherTop = 128;
    };
    const auto wear = [&](const std::string& options) {
        const auto source = temp.Write(
            "indian.draw", "canvas 64 128\nsettler 32 120 100 hat=#00000000 " + options + "\n");
        const content::Surface surface = content::Render(content::LoadPicture(source, {}), 64, 128);
        Worn worn;
        ForEachPixel(surface.get(), [&worn](int, int y, uint32_t pixel) {
            const int r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
            if ((pixel >> 24) == 255 && r > 200 && g < 60 && b < 60) {
                ++worn.band;
                worn.bandTop = std::min(worn.bandTop, y);
            }
            if ((pixel >> 24) == 255 && g > 200 && r < 60 && b < 60) {
                ++worn.feather;
                worn.featherTop = std::min(worn.featherTop, y);
            }
        });
        return worn;
    };
    for (const char* pose : {"facing=e", "facing=se", "facing=s", "facing=n", "facing=ne",
                             "facing=w lean=30 arm=120 tool=hammer"}) {
        SCOPED_TRACE(pose);
        const Worn indian = wear(std::string(pose) + " band=#ff0000 feather=#00ff00");
        EXPECT_GT(indian.band, 10);
        EXPECT_GT(indian.feather, 10);
        EXPECT_LT(indian.featherTop + 5, indian.bandTop) << "the feathers rise above the band";
        const Worn settler = wear(pose);
        EXPECT_EQ(settler.band + settler.feather, 0);
    }
}

} // namespace
