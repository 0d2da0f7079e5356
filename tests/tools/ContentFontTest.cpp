// Checks the built fonts: each table is read by a small reader of its own
// format, and its glyphs are checked against the textures it names.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "ContentImage.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFonts = fs::path(KELVORS_GAME_DIR) / "data/fonts";

using Texture = contenttest::DecodedImage;

// Fonts need 8-bit RGBA textures.
Texture DecodeTexture(const fs::path& path)
{
    Texture texture = contenttest::DecodeWithEngine(path);
    EXPECT_TRUE(texture.HasAlpha()) << path;
    return texture;
}

// A glyph as any of the formats gives it: its pixels in the texture (none
// for a blank symbol) and how far it moves the pen.
struct GlyphRect {
    int x = 0, y = 0, width = 0, height = 0;
    int advance = 0;
    bool blank = false;
};

// A font read back: its textures (an engine font's state textures too), the
// state rows stacked in each texture, and its glyphs by character code.
struct FontTable {
    std::vector<Texture> textures;
    int rows = 1, rowHeight = 0;
    std::map<int, GlyphRect> glyphs;
};

std::vector<std::string> Lines(const fs::path& path)
{
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<int> Integers(const std::string& line)
{
    std::istringstream words(line);
    std::vector<int> values;
    for (int value; words >> value;)
        values.push_back(value);
    return values;
}

// A texture fraction as the pixel it stands for; fails unless it is one.
int Pixel(const pugi::xml_node& symbol, const char* name, int size)
{
    double pixels = symbol.attribute(name).as_double() * size;
    EXPECT_NEAR(pixels, std::round(pixels), 1e-3)
        << name << " of " << symbol.attribute("Name").value();
    return int(std::lround(pixels));
}

// The game's .font, given as XML text: symbols drawn at pen - OffsetLeft,
// advancing Width - OffsetRight, with fractions of the texture beside it.
FontTable ReadGameFont(const fs::path& path)
{
    FontTable font;
    font.textures.push_back(DecodeTexture(fs::path(path).replace_extension(".png")));
    const Texture& texture = font.textures[0];
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(path.c_str())) << path;
    pugi::xml_node root = document.document_element();
    int maximum = root.attribute("MaximumSymbolIndex").as_int(-1);
    for (pugi::xml_node symbol : root.children("Symbol")) {
        int code = symbol.attribute("Name").as_int(-1);
        EXPECT_TRUE(code >= 0 && code <= maximum) << code;
        GlyphRect& glyph = font.glyphs[code];
        glyph.blank = symbol.attribute("TextureLeft").as_double() < 0;
        glyph.advance =
            symbol.attribute("Width").as_int() - symbol.attribute("OffsetRight").as_int();
        font.rowHeight = std::max(font.rowHeight, symbol.attribute("Height").as_int());
        if (glyph.blank)
            continue;
        glyph.x = Pixel(symbol, "TextureLeft", texture.width);
        glyph.y = Pixel(symbol, "TextureTop", texture.height);
        glyph.width = Pixel(symbol, "TextureWidth", texture.width);
        glyph.height = Pixel(symbol, "TextureHeight", texture.height);
        EXPECT_EQ(glyph.width, symbol.attribute("Width").as_int()) << code;
        EXPECT_EQ(glyph.height, symbol.attribute("Height").as_int()) << code;
    }
    return font;
}

// The game's .fhc: "W H", a count, then "code x y left width right" lines;
// every symbol is H high and spans the texture's height.
FontTable ReadFhc(const fs::path& path)
{
    FontTable font;
    font.textures.push_back(DecodeTexture(fs::path(path).replace_extension(".png")));
    std::vector<std::string> lines = Lines(path);
    EXPECT_GE(lines.size(), 2u);
    std::vector<int> size = Integers(lines.at(0));
    EXPECT_EQ(size, (std::vector<int>{font.textures[0].width, font.textures[0].height}));
    font.rowHeight = size.at(1);
    EXPECT_EQ(size_t(Integers(lines.at(1)).at(0)), lines.size() - 2);
    for (size_t i = 2; i < lines.size(); ++i) {
        std::vector<int> v = Integers(lines[i]);
        EXPECT_EQ(v.size(), 6u) << lines[i];
        v.resize(6, -1);
        font.glyphs[v[0]] = {v[1], v[2], v[4], size[1], v[4] - v[5], v[1] < 0};
    }
    return font;
}

// The engine's .fh: "W F", a count, then "code x y left width right" lines
// for cells F high drawn at pen + left. Codes 192-255 and 168 stand for the
// Cyrillic letters 1040-1103 and 1025 too. The texture holds S state rows
// of F, S = its height / (F + the largest y), rounded.
FontTable ReadFh(const fs::path& path)
{
    FontTable font;
    font.textures.push_back(DecodeTexture(fs::path(path).replace_extension(".png")));
    std::vector<std::string> lines = Lines(path);
    std::vector<int> header = Integers(lines.at(0));
    EXPECT_EQ(header.size(), 2u) << "no line-height override";
    int limit = header.at(0), height = header.at(1), largestY = 0;
    EXPECT_EQ(limit, font.textures[0].width);
    EXPECT_EQ(size_t(Integers(lines.at(1)).at(0)), lines.size() - 2);
    for (size_t i = 2; i < lines.size(); ++i) {
        std::vector<int> v = Integers(lines[i]);
        EXPECT_EQ(v.size(), 6u) << lines[i];
        v.resize(6, 0);
        GlyphRect glyph{v[1], v[2], v[4], height, v[3] + v[4] + v[5], false};
        EXPECT_LE(glyph.x + glyph.width, limit) << lines[i];
        largestY = std::max(largestY, glyph.y);
        font.glyphs[v[0]] = glyph;
        if ((v[0] >= 192 && v[0] <= 255) || v[0] == 168)
            font.glyphs[v[0] == 168 ? 1025 : v[0] + 848] = glyph;
    }
    font.rowHeight = height;
    font.rows = int(std::lround(double(font.textures[0].height) / (height + largestY)));
    return font;
}

// The engine's .fxml: textures named relative to the file, symbols drawn at
// pen + left and advancing left + width + right - spacing; with states, the
// _disabled, _selected and _pressed textures beside each texture.
FontTable ReadFxml(const fs::path& path)
{
    FontTable font;
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(path.c_str())) << path;
    pugi::xml_node root = document.child("font");
    int biggest = root.attribute("biggest").as_int(-1),
        spacing = root.attribute("spacing").as_int();
    for (pugi::xml_node entry : root.child("textures").children()) {
        fs::path image = path.parent_path() / entry.attribute("name").value();
        font.textures.push_back(DecodeTexture(image));
        EXPECT_EQ(font.textures.back().width, entry.attribute("width").as_int()) << image;
        EXPECT_EQ(font.textures.back().height, entry.attribute("height").as_int()) << image;
        for (const char* state : {"_disabled", "_selected", "_pressed"})
            if (root.attribute("states").as_bool())
                font.textures.push_back(
                    DecodeTexture(image.parent_path() / (image.stem().string() + state + ".png")));
    }
    EXPECT_EQ(font.textures.size(), 4u) << "one texture with its three states";
    size_t symbols = 0;
    for (pugi::xml_node symbol : root.child("symbols").children()) {
        ++symbols;
        int code = symbol.attribute("code").as_int(-1);
        EXPECT_TRUE(code >= 0 && code <= biggest) << code;
        EXPECT_EQ(symbol.attribute("tex").as_int(), 0) << code;
        font.glyphs[code] = {symbol.attribute("x").as_int(),
                             symbol.attribute("y").as_int(),
                             symbol.attribute("width").as_int(),
                             symbol.attribute("height").as_int(),
                             symbol.attribute("left").as_int() +
                                 symbol.attribute("width").as_int() +
                                 symbol.attribute("right").as_int() - spacing,
                             false};
    }
    EXPECT_EQ(root.attribute("number").as_uint(), symbols);
    font.rowHeight = root.attribute("lineSpacing").as_int();
    return font;
}

bool HasInk(const Texture& texture, const GlyphRect& glyph, int top)
{
    for (int y = top; y < top + glyph.height; ++y)
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x)
            if (texture.At(x, y)[3] != 0)
                return true;
    return false;
}

// Two glyphs drawing from shared pixels, as "code and code"; empty when none
// do. A sprite font's Cyrillic letters share their rectangles with their
// Windows-1251 codes.
std::string SharedPixels(const FontTable& font)
{
    for (auto a = font.glyphs.begin(); a != font.glyphs.end(); ++a)
        for (auto b = std::next(a); b != font.glyphs.end(); ++b) {
            const GlyphRect &p = a->second, &q = b->second;
            bool same = p.x == q.x && p.y == q.y && p.width == q.width;
            if (!p.blank && !q.blank && !same && p.x < q.x + q.width && q.x < p.x + p.width &&
                p.y < q.y + q.height && q.y < p.y + p.height)
                return std::to_string(a->first) + " and " + std::to_string(b->first);
        }
    return "";
}

// What every font must hold: Latin and Cyrillic letters, glyphs inside their
// textures and apart from one another, 'A' with ink and an advance, and a
// space without any pixels.
void CheckGlyphs(const FontTable& font)
{
    ASSERT_FALSE(font.textures.empty());
    for (int code :
         std::vector<int>{'0', 'A', 'Z', 'a', 'z', '~', 0x401, 0x410, 0x416, 0x44F, 0x451})
        EXPECT_TRUE(font.glyphs.count(code)) << "code " << code;
    for (const Texture& texture : font.textures) {
        EXPECT_EQ(texture.width, font.textures[0].width);
        EXPECT_EQ(texture.height, font.textures[0].height);
    }
    const Texture& texture = font.textures[0];
    EXPECT_LE(font.rows * font.rowHeight, texture.height);
    for (const auto& [code, glyph] : font.glyphs) {
        if (glyph.blank)
            continue;
        EXPECT_TRUE(glyph.x >= 0 && glyph.y >= 0 && glyph.x + glyph.width <= texture.width &&
                    glyph.y + (font.rows - 1) * font.rowHeight + glyph.height <= texture.height)
            << "code " << code << " lies outside its texture";
    }
    EXPECT_EQ(SharedPixels(font), "");
    const GlyphRect& a = font.glyphs.at('A');
    EXPECT_GT(a.advance, 0);
    const GlyphRect& space = font.glyphs.at(' ');
    EXPECT_GT(space.advance, 0);
    for (const Texture& state : font.textures)
        for (int row = 0; row < font.rows; ++row) {
            EXPECT_TRUE(HasInk(state, a, a.y + row * font.rowHeight)) << "row " << row;
            EXPECT_TRUE(space.blank || !HasInk(state, space, space.y + row * font.rowHeight));
        }
}

struct FontCase {
    const char* file;
    std::function<FontTable(const fs::path&)> read;
    int rows;
};

TEST(ContentFont, EveryFormatHoldsPlacedGlyphs)
{
    for (const FontCase& c :
         {FontCase{"font.font", ReadGameFont, 1}, FontCase{"small.fhc", ReadFhc, 1},
          FontCase{"button.fh", ReadFh, 4}, FontCase{"caption.fxml", ReadFxml, 1}}) {
        SCOPED_TRACE(c.file);
        FontTable font = c.read(kFonts / c.file);
        EXPECT_EQ(font.rows, c.rows);
        CheckGlyphs(font);
    }
}

// Texts take their colour from the renderer, so the main font is pure white.
TEST(ContentFont, MainFontIsWhiteAndOneLineHigh)
{
    FontTable font = ReadGameFont(kFonts / "font.font");
    ASSERT_EQ(font.textures.size(), 1u);
    const Texture& texture = font.textures[0];
    for (size_t i = 0; i < texture.rgba.size(); i += 4)
        if (texture.rgba[i + 3] != 0) {
            ASSERT_EQ(texture.rgba[i] + texture.rgba[i + 1] + texture.rgba[i + 2], 3 * 255);
        }
    EXPECT_TRUE(font.glyphs.at(' ').blank);
    for (const auto& [code, glyph] : font.glyphs)
        EXPECT_TRUE(glyph.blank || glyph.height == font.rowHeight) << code;
    EXPECT_GT(font.glyphs.at('W').advance, font.glyphs.at('i').advance);
}

// The sprite font lists its Cyrillic letters in their Windows-1251 codes,
// which the engine enters at their Unicode codes as well.
TEST(ContentFont, SpriteFontWritesCyrillicInWindows1251Codes)
{
    std::vector<std::string> lines = Lines(kFonts / "button.fh");
    std::set<int> codes;
    for (size_t i = 2; i < lines.size(); ++i)
        codes.insert(Integers(lines[i]).at(0));
    for (int code = 192; code <= 255; ++code)
        EXPECT_TRUE(codes.count(code)) << code;
    EXPECT_TRUE(codes.count(168));
    EXPECT_EQ(codes.lower_bound(1025), codes.lower_bound(1104))
        << "Cyrillic at Unicode codes beside yo";
}

// A button caption looks different in each state: disabled, normal, selected
// and pressed are rows of the sprite font and textures of the engine font.
TEST(ContentFont, ButtonStatesDiffer)
{
    FontTable sprite = ReadFh(kFonts / "button.fh");
    FontTable engine = ReadFxml(kFonts / "caption.fxml");
    auto colour = [](const Texture& texture, const GlyphRect& glyph, int top) {
        std::vector<uint8_t> pixels;
        for (int y = top; y < top + glyph.height; ++y)
            pixels.insert(pixels.end(), texture.At(glyph.x, y),
                          texture.At(glyph.x + glyph.width, y));
        return pixels;
    };
    const GlyphRect& a = sprite.glyphs.at('A');
    for (int row = 1; row < sprite.rows; ++row)
        EXPECT_NE(colour(sprite.textures[0], a, a.y),
                  colour(sprite.textures[0], a, a.y + row * sprite.rowHeight))
            << "row " << row;
    const GlyphRect& b = engine.glyphs.at('A');
    for (size_t state = 1; state < engine.textures.size(); ++state)
        EXPECT_NE(colour(engine.textures[0], b, b.y), colour(engine.textures[state], b, b.y))
            << state;
}

} // namespace
