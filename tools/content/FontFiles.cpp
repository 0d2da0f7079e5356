#include "tools/content/FontFiles.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/content/ImageFiles.h"
#include "tools/content/Tool.h"

namespace content {

namespace {

// What the writers share: the glyphs, their cells and the output names.
struct FontJob {
    const GlyphSet& set;
    Atlas atlas;
    std::string output, base; // base: the output without its extension
    std::vector<std::string>& written;
};

std::string Number(float value)
{
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, end);
}

std::string Attribute(const std::string& name, const std::string& value)
{
    return " " + name + "=\"" + value + "\"";
}

std::string Attribute(const std::string& name, int value)
{
    return Attribute(name, std::to_string(value));
}

void SaveText(FontJob& job, const std::string& path, const std::string& text)
{
    if (path != job.output)
        job.written.push_back(path);
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file)
        throw std::runtime_error(path + ": cannot write");
}

void SavePng(FontJob& job, const std::string& path, const RgbaImage& image)
{
    job.written.push_back(path);
    WritePng(image.width, image.height, image.pixels, path);
}

// Texture rows of a sprite font stacked top to bottom, each the atlas drawn
// in one style.
RgbaImage Stack(const FontJob& job, const std::vector<size_t>& styles)
{
    RgbaImage image{job.atlas.width, job.atlas.height * int(styles.size()), {}};
    for (size_t style : styles) {
        RgbaImage row = DrawAtlas(job.set, job.atlas, style);
        image.pixels.insert(image.pixels.end(), row.pixels.begin(), row.pixels.end());
    }
    return image;
}

// The game's .font: an XML text document of symbols placed at pen - OffsetLeft
// and advancing Width - OffsetRight, texture rectangles in fractions of the
// texture; blank symbols have a negative TextureLeft.
void WriteGameFont(FontJob& job)
{
    const Atlas& atlas = job.atlas;
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Font" +
                      Attribute("MaximumSymbolIndex", job.set.glyphs.back().code) + ">\n";
    for (size_t i = 0; i < job.set.glyphs.size(); ++i) {
        const Glyph& glyph = job.set.glyphs[i];
        const std::optional<AtlasCell>& cell = atlas.cells[i];
        GlyphBox box = cell ? cell->box : GlyphBox{0, 0, glyph.advance, job.set.LineHeight()};
        xml += "  <Symbol" + Attribute("Name", glyph.code) + Attribute("Width", box.width) +
               Attribute("Height", job.set.LineHeight()) +
               Attribute("TextureLeft", cell ? Number(float(cell->x) / atlas.width) : "-1") +
               Attribute("TextureTop", Number(cell ? float(cell->y) / atlas.height : 0)) +
               Attribute("TextureWidth", Number(cell ? float(box.width) / atlas.width : 0)) +
               Attribute("TextureHeight", Number(cell ? float(box.height) / atlas.height : 0)) +
               Attribute("OffsetLeft", -box.x) +
               Attribute("OffsetRight", box.width - glyph.advance) + "/>\n";
    }
    SaveText(job, job.output, xml + "</Font>\n");
    SavePng(job, job.base + ".png", DrawAtlas(job.set, atlas, 0));
}

// Numbers separated by single blanks, ending the line.
std::string Line(const std::vector<int>& values)
{
    std::string line;
    for (int value : values)
        line.append(line.empty() ? "" : " ").append(std::to_string(value));
    return line + "\n";
}

// The game's .fhc: "W H", the symbol count, then "code x y left width right"
// with the same placement as .font; a blank symbol has x = -1.
void WriteFhc(FontJob& job)
{
    const Atlas& atlas = job.atlas;
    std::string text = Line({atlas.width, atlas.height}) + Line({int(job.set.glyphs.size())});
    for (size_t i = 0; i < job.set.glyphs.size(); ++i) {
        const Glyph& glyph = job.set.glyphs[i];
        const std::optional<AtlasCell>& cell = atlas.cells[i];
        GlyphBox box = cell ? cell->box : GlyphBox{0, 0, glyph.advance, 0};
        text += Line(
            {glyph.code, cell ? cell->x : -1, 0, -box.x, box.width, box.width - glyph.advance});
    }
    SaveText(job, job.output, text);
    SavePng(job, job.base + ".png", DrawAtlas(job.set, atlas, 0));
}

// The .fh loader enters codes 192-255 also at 1040-1103 and 168 at 1025, so
// those Cyrillic letters are written in their Windows-1251 codes.
int SpriteFontCode(int code)
{
    if (code == 168 || (code >= 192 && code <= 255))
        throw std::runtime_error("a sprite font keeps codes 168 and 192-255 for Cyrillic letters");
    if (code >= 0x410 && code <= 0x44F)
        return code - 848;
    return code == 0x401 ? 168 : code;
}

// The engine's .fh: "W F", the glyph-line count, then "code x y left width
// right" for cells of the full line height F drawn at pen + left and
// advancing left + width + right. Button states are rows of F below the
// first: disabled, normal, selected, pressed.
void WriteSpriteFont(FontJob& job, bool states)
{
    std::vector<std::vector<int>> rows;
    for (size_t i = 0; i < job.set.glyphs.size(); ++i) {
        const Glyph& glyph = job.set.glyphs[i];
        const AtlasCell& cell = *job.atlas.cells[i];
        rows.push_back({SpriteFontCode(glyph.code), cell.x, cell.y, cell.box.x, cell.box.width,
                        glyph.advance - cell.box.x - cell.box.width});
    }
    std::sort(rows.begin(), rows.end());
    std::string text = Line({job.atlas.width, job.set.LineHeight()}) + Line({int(rows.size())});
    for (const std::vector<int>& row : rows)
        text += Line(row);
    SaveText(job, job.output, text);
    std::vector<size_t> styles{0};
    if (states)
        styles = {1, 0, 2, 3}; // FontSource::Styles order is normal, disabled, selected, pressed
    SavePng(job, job.base + ".png", Stack(job, styles));
}

std::string FileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// The engine's .fxml: tight cells drawn at pen + left and yOffset above the
// line top, advancing left + width + right; state textures beside the first.
void WriteEngineFont(FontJob& job, bool states)
{
    const GlyphSet& set = job.set;
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<font" +
        Attribute("name", FileName(job.base)) + Attribute("number", int(set.glyphs.size())) +
        Attribute("biggest", set.glyphs.back().code) + Attribute("states", states ? 1 : 0) +
        Attribute("lineSpacing", set.LineHeight()) + Attribute("spacing", 0) +
        ">\n  <textures>\n    <texture" + Attribute("name", FileName(job.base) + ".png") +
        Attribute("width", job.atlas.width) + Attribute("height", job.atlas.height) +
        "/>\n  </textures>\n  <symbols>\n";
    for (size_t i = 0; i < set.glyphs.size(); ++i) {
        const Glyph& glyph = set.glyphs[i];
        const AtlasCell& cell = *job.atlas.cells[i];
        xml += "    <symbol" + Attribute("code", glyph.code) + Attribute("tex", 0) +
               Attribute("x", cell.x) + Attribute("y", cell.y) +
               Attribute("width", cell.box.width) + Attribute("height", cell.box.height) +
               Attribute("left", cell.box.x) +
               Attribute("right", glyph.advance - cell.box.x - cell.box.width) +
               Attribute("yOffset", -(cell.box.y + set.ascent)) + "/>\n";
    }
    SaveText(job, job.output, xml + "  </symbols>\n</font>\n");
    SavePng(job, job.base + ".png", DrawAtlas(set, job.atlas, 0));
    for (size_t state = 0; states && state < kFontStates.size(); ++state)
        SavePng(job, job.base + "_" + kFontStates[state] + ".png",
                DrawAtlas(set, job.atlas, state + 1));
}

} // namespace

void WriteFontFiles(const FontSource& source, const GlyphSet& glyphs, const std::string& output,
                    std::vector<std::string>& written)
{
    bool states = !source.states.empty();
    bool engineFont = source.format == FontFormat::Fh || source.format == FontFormat::Fxml;
    if (states && !engineFont)
        throw std::runtime_error("only .fh and .fxml fonts have button states");
    AtlasLayout layout{source.format == FontFormat::Fh || source.format == FontFormat::Fhc,
                       source.format != FontFormat::Fxml, engineFont};
    FontJob job{glyphs, PackGlyphs(glyphs, layout), output, ReplaceExtension(output, ""), written};
    switch (source.format) {
    case FontFormat::Font:
        return WriteGameFont(job);
    case FontFormat::Fhc:
        return WriteFhc(job);
    case FontFormat::Fh:
        return WriteSpriteFont(job, states);
    case FontFormat::Fxml:
        return WriteEngineFont(job, states);
    }
}

} // namespace content
