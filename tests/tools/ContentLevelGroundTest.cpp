// A level's ground and its margins: the picture builder mirrors the
// playfield's sides into the margin tiles, and every built level's tiles
// continue its playfield, across the playfield's edge and from one tile row
// to the next; the brook reaches that levels lay on their ground.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "ContentImage.h"
#include "support/TempDir.h"
#include "tools/content/LevelGround.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGroundGame = KELVORS_GAME_DIR;

constexpr int kMarginTileWidth = 143;
constexpr int kMarginTileHeight = 76;
constexpr int kMarginTileCount = 20;

struct GroundRgb {
    int r, g, b;
};

GroundRgb GroundPixelAt(cairo_surface_t* surface, int x, int y)
{
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    return {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)};
}

// Green ground: red along the playfield's left edge, yellow 150 to 170
// points in from it, blue along the right edge, and the ground cut out
// beside the left edge in the seventh row of 76.8 points; magenta from y 700
// in the last row; the water is white.
constexpr const char* kGroundSource = "canvas 1024 1024\n"
                                      "rect 0 0 1024 768 fill=#00ff00\n"
                                      "rect 0 0 20 768 fill=#ff0000\n"
                                      "rect 150 0 21 768 fill=#ffff00\n"
                                      "rect 1004 0 20 768 fill=#0000ff\n"
                                      "rect 0 460.8 171 76.8 erase=1\n"
                                      "rect 20 700 130 68 fill=#ff00ff\n";

struct GroundCase {
    const char* what;
    int x, y;
    GroundRgb colour;
};

void ExpectGroundPixels(cairo_surface_t* surface, std::initializer_list<GroundCase> cases)
{
    for (const GroundCase& c : cases) {
        SCOPED_TRACE(c.what);
        const GroundRgb pixel = GroundPixelAt(surface, c.x, c.y);
        EXPECT_EQ(pixel.r, c.colour.r);
        EXPECT_EQ(pixel.g, c.colour.g);
        EXPECT_EQ(pixel.b, c.colour.b);
    }
}

TEST(ContentLevelGround, MarginsMirrorThePlayfieldsSides)
{
    testsupport::TempDir temp;
    const content::Picture picture =
        content::LoadPicture(temp.Write("ground.draw", kGroundSource).string(), {});
    const std::string water =
        temp.Write("water.draw", "canvas 8 8\nrect 0 0 8 8 fill=#ffffff\n").string();
    const content::Surface below =
        content::RenderWithMargins(picture, {{"margins", "below"}, {"water", water}});
    ExpectGroundPixels(
        below.get(),
        {
            {"the playfield stays on top", 5, 100, {255, 0, 0}},
            {"tile 1 starts at the screen's edge", 1 + 2, 800, {255, 255, 0}},
            {"and ends at the playfield's", 1 + 140, 800, {255, 0, 0}},
            {"its gutter runs on past that edge", 144, 800, {255, 0, 0}},
            {"tile 2 starts at the playfield's edge", 146 + 2, 800, {0, 0, 255}},
            {"and ends in the ground beyond", 146 + 140, 800, {0, 255, 0}},
            {"tile 13 shows the water where the ground is cut out",
             726 + 70,
             851 + 38,
             {255, 255, 255}},
            {"tile 19 keeps the last row's ground at its top", 581 + 70, 929 + 5, {0, 255, 0}},
            {"and its magenta from y 700", 581 + 70, 929 + 12, {255, 0, 255}},
            {"tile 11 above it holds ground", 436 + 2, 851 + 38, {255, 255, 0}},
        });
    const content::Surface sheet = content::RenderWithMargins(picture, {{"margins", "sheet"}});
    EXPECT_EQ(cairo_image_surface_get_height(sheet.get()), 256);
    ExpectGroundPixels(sheet.get(), {{"a sheet starts with tile 1", 1 + 140, 30, {255, 0, 0}},
                                     {"tile 8 on its second row", 1 + 2, 79 + 30, {0, 0, 255}}});
    EXPECT_THROW(content::RenderWithMargins(picture, {{"margins", "beside"}}), std::runtime_error);
}

// Where a level's picture list places a picture: the image's number and the
// rectangle's top left corner.
struct PicturePlacement {
    int image = -1, left = 0, top = 0;
};

PicturePlacement PlacementOf(const pugi::xml_document& list, const std::string& name)
{
    const pugi::xml_node sprite = list.child("animations")
                                      .find_child_by_attribute("animation", "name", name.c_str())
                                      .child("frame")
                                      .child("sprite");
    return {sprite.attribute("image").as_int(-1), sprite.attribute("left").as_int(),
            sprite.attribute("top").as_int()};
}

// The mean difference of red, green and blue between two runs of n pixels,
// in pictures a and b, each pixel averaged with its neighbour across the run
// (dx, dy apart), which evens out a JPEG's grain. Pairs where b is not opaque
// (the ground cut out over the water) are left out.
double MeanDifference(const contenttest::DecodedImage& a, int ax, int ay,
                      const contenttest::DecodedImage& b, int bx, int by, int dx, int dy, int n)
{
    double sum = 0;
    int pairs = 0;
    for (int i = 0; i < n; ++i) {
        const int x0 = ax + i * dy, y0 = ay + i * dx, x1 = bx + i * dy, y1 = by + i * dx;
        if (b.At(x1, y1)[3] < 255 || b.At(x1 + dx, y1 + dy)[3] < 255)
            continue;
        ++pairs;
        for (int channel = 0; channel < 3; ++channel) {
            const int first = a.At(x0, y0)[channel] + a.At(x0 + dx, y0 + dy)[channel];
            const int second = b.At(x1, y1)[channel] + b.At(x1 + dx, y1 + dy)[channel];
            sum += std::abs(first - second) / 2.0;
        }
    }
    return pairs == 0 ? 0.0 : sum / (3.0 * pairs);
}

std::string TileName(int k)
{
    const std::string number = std::to_string(k + 1);
    return (number.size() < 2 ? "ground_0" : "ground_") + number;
}

// The level's picture of that number, found under its PNG name or as JPEG.
fs::path PictureFile(const fs::path& folder, int image)
{
    const std::string stem = folder.filename().string() + "_0" + std::to_string(image);
    const fs::path png = folder / (stem + ".png");
    return fs::exists(png) ? png : folder / (stem + ".jpg");
}

// A tile's inner end meets the playfield's edge in the same band of 76.8
// points (the tiles lie on one sheet of their own or under the ground). The
// check takes the mean over the level, and any one tile's worst.
void CheckMargins(const fs::path& folder, const pugi::xml_document& list)
{
    const PicturePlacement ground = PlacementOf(list, "ground");
    const contenttest::DecodedImage picture =
        contenttest::DecodeWithEngine(PictureFile(folder, ground.image));
    const contenttest::DecodedImage sheet =
        contenttest::DecodeWithEngine(PictureFile(folder, PlacementOf(list, TileName(0)).image));
    ASSERT_GT(picture.width, 0);
    ASSERT_GT(sheet.width, 0);
    double edges = 0, worstEdge = 0;
    for (int k = 0; k < kMarginTileCount; ++k) {
        const PicturePlacement tile = PlacementOf(list, TileName(k));
        const bool left = k % 2 == 0;
        // The two columns at the tile's inner end and at the playfield's edge.
        const int inner = left ? tile.left + kMarginTileWidth - 2 : tile.left;
        const int edge = left ? ground.left : ground.left + 1022;
        const int rowTop = ground.top + int((k / 2) * 76.8 + 0.5);
        const double difference =
            MeanDifference(sheet, inner, tile.top, picture, edge, rowTop, 1, 0, kMarginTileHeight);
        edges += difference / kMarginTileCount;
        worstEdge = std::max(worstEdge, difference);
    }
    EXPECT_LT(edges, 4.0) << "the tiles meet the playfield's edges";
    EXPECT_LT(worstEdge, 16.0) << "every tile meets the playfield's edge";
}

TEST(ContentLevelGround, EveryLevelsMarginsContinueItsGround)
{
    int levels = 0;
    for (const auto& entry : fs::directory_iterator(kGroundGame / "data/images/levels")) {
        const fs::path list = entry.path() / (entry.path().filename().string() + ".xml");
        pugi::xml_document document;
        if (!entry.is_directory() || !document.load_file(list.c_str()) ||
            PlacementOf(document, "ground_01").image < 0) {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        CheckMargins(entry.path(), document);
        ++levels;
    }
    EXPECT_GT(levels, 30);
}

// A brook reach lies alone on the ground in every level that places one, so
// neither of its ends may stop square where it meets its cell's side: each
// narrows to a point there, a few pixels of water at most.
TEST(ContentLevelGround, EveryBrookReachNarrowsToAPointAtItsEnds)
{
    const fs::path folder = kGroundGame / "data/images/objects/decorations/brooks";
    pugi::xml_document list;
    ASSERT_TRUE(list.load_file((folder / "brooks.xml").c_str()));
    const contenttest::DecodedImage sheet = contenttest::DecodeWithEngine(folder / "brooks_00.png");
    ASSERT_GT(sheet.width, 0);
    int reaches = 0;
    for (const pugi::xml_node animation : list.child("animations").children("animation")) {
        const pugi::xml_node sprite = animation.child("frame").child("sprite");
        const int left = sprite.attribute("left").as_int();
        const int top = sprite.attribute("top").as_int();
        const int width = sprite.attribute("width").as_int();
        const int height = sprite.attribute("height").as_int();
        for (const int column : {left, left + width - 1}) {
            int water = 0;
            for (int y = top; y < top + height; ++y)
                water += sheet.At(column, y)[3] > 128 ? 1 : 0;
            EXPECT_LE(water, 4) << animation.attribute("name").as_string() << " at x " << column;
        }
        ++reaches;
    }
    EXPECT_EQ(reaches, 22);
}

} // namespace
