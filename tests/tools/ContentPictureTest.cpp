// The picture builder's turn: one drawing placed at an angle, turned whole or
// with its verticals kept upright, its placement given by the build; and the
// ring glow that carries a dialog's border light round its corners.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "tools/content/Picture.h"

namespace {

// The alpha of the rendered pixel (x, y).
uint8_t AlphaAt(cairo_surface_t* surface, int x, int y)
{
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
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

} // namespace
