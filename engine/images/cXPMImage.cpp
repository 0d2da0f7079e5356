/*
 * Turns XPM text lines into 32-bit pixels. ParseSizeLine serves both Load and ReadSize; Load then
 * checks that enough lines exist, and ReadPixels builds a table from key character to colour and
 * looks up each pixel in it.
 */
#include "engine/images/cXPMImage.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "engine/images/ImageLimits.h"
#include "engine/images/PixelChannel.h"

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// "#RRGGBB" as red, green, blue, alpha 255 in bytes 0 to 3; any other
// colour text ("None") is transparent black.
uint32_t ParseColour(char kind, const char* text)
{
    unsigned long rgb = 0;
    if (kind != 'c' || text[0] != '#') {
        return 0;
    }
    std::from_chars(text + 1, text + std::strlen(text), rgb, 16);
    // Red and blue change places: "#FF8000" is read as 0xFF8000 and becomes 0xFF0080FF, whose low
    // byte is red. Text without hex digits leaves rgb at 0, which gives opaque black.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16) | kOpaque;
}

} // namespace

std::optional<cXPMImage::SizeLine> cXPMImage::ParseSizeLine() const
{
    int width = 0, height = 0, colours = 0, perPixel = 0;
    if (m_lines.empty() || !m_lines[0] ||
        std::sscanf(m_lines[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4) {
        return std::nullopt;
    }
    return SizeLine{width, height, colours};
}

int cXPMImage::Load(EngineBuffer, int)
{
    Unload();
    const std::optional<SizeLine> size = ParseSizeLine();
    // The table must hold every colour and row line it announces.
    if (!size || size->colours < 0 || !IsAcceptedImageSize(size->width, size->height, 4) ||
        m_lines.size() < size_t(1) + size_t(size->colours) + size_t(size->height) ||
        !ReadPixels(*size)) {
        // ReadPixels sets the size and the store before it has seen every row, so a bad row leaves
        // a partial picture to drop.
        Unload();
        return 1;
    }
    return 0;
}

bool cXPMImage::ReadPixels(const SizeLine& size)
{
    std::unordered_map<char, uint32_t> colours;
    for (int i = 1; i <= size.colours; ++i) {
        char key = 0, kind = 0;
        char text[64] = {};
        // The first %c skips no blanks, so a space can be a key, while the blank before the second
        // skips any run of them. %63s leaves room for the closing zero.
        if (!m_lines[i] || std::sscanf(m_lines[i], "%c %c %63s", &key, &kind, text) != 3) {
            return false;
        }
        // When a key is given twice, the later line wins.
        colours[key] = ParseColour(kind, text);
    }
    m_width = size.width;
    m_height = size.height;
    m_bitsPerPixel = 32;
    m_store = AdoptEngineBuffer(EngineMalloc(size_t(size.width) * size_t(size.height) * 4));
    m_pixels = m_store.get();
    if (!m_pixels) {
        return false;
    }
    for (int row = 0; row < size.height; ++row) {
        const char* line = m_lines[1 + size.colours + row];
        // A short row fails the load; characters beyond the width are ignored.
        if (!line || std::strlen(line) < size_t(size.width)) {
            return false;
        }
        uint8_t* out = m_pixels + size_t(row) * size_t(size.width) * 4;
        for (int column = 0; column < size.width; ++column) {
            // A key without a colour line is added as transparent black.
            WritePixel(out + column * 4, 4, colours[line[column]]);
        }
    }
    return true;
}

bool cXPMImage::ReadSize(const std::string&)
{
    const std::optional<SizeLine> size = ParseSizeLine();
    if (!size) {
        return false;
    }
    m_width = size->width;
    m_height = size->height;
    return true;
}
