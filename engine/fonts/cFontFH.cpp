/*
 * Loads a sprite font and measures text with it. The base class loads the image; Load then finds
 * the text table beside it, and ReadTable turns each line into an entry of positions and metrics.
 * These two arrays are indexed by character code and grow together in Enter, which also sets
 * tableSize. The lookups and width functions read them, and Unload empties them along with the
 * image.
 */
#include "engine/fonts/cFontFH.h"

#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "engine/fonts/CGraphFont.h"
#include "engine/fonts/SoftHyphen.h"
#include "engine/graphics/Rounding.h"
#include "engine/text/TextConvert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace {

// Longest stretch taken as one line; what follows in a longer line is read as the next one.
constexpr std::ptrdiff_t kMaxLine = 256;
// Windows-1251 letters that also serve their Unicode code points.
constexpr int kCyrillicFirst = 192;
constexpr int kCyrillicLast = 255;
// Moves 192..255 to 1040..1103, the Unicode capital and small letters in the same order.
constexpr int kCyrillicShift = 848;
// This letter lies outside the contiguous range in both encodings, so it gets its own pair.
constexpr int kYo1251 = 168;
constexpr int kYoUnicode = 1025;

// Numbers far outside any table are held at a bound, so no cast overflows.
int ToInt(double value)
{
    return static_cast<int>(std::clamp(value, -1.0e9, 1.0e9));
}

int RoundedWidth(double value)
{
    return grRound(static_cast<float>(std::clamp(value, -1.0e9, 1.0e9)));
}

// A minus sign starts a number, so "10-20" reads as 10 and -20. A leading plus sign or decimal
// point counts as a separator.
bool IsNumberStart(char c)
{
    return (c >= '0' && c <= '9') || c == '-';
}

// Numbers in a text, any other character separating them.
class NumberReader {
public:
    NumberReader(const char* from, const char* to) : at_(from), end_(to) {}

    bool Next(double& value)
    {
        while (at_ < end_ && !IsNumberStart(*at_)) {
            ++at_;
        }
        if (at_ == end_) {
            return false;
        }
        auto [stop, error] = std::from_chars(at_, end_, value);
        // After a failed parse, such as a lone '-', the cursor still moves one character, so a
        // further call cannot stick at the same place.
        at_ = error == std::errc() ? stop : at_ + 1;
        return error == std::errc();
    }
    // A missing or unreadable number gives 0; a fraction is cut off, so 7.9 gives 7.
    int NextInt()
    {
        double value = 0.0;
        return Next(value) ? ToInt(value) : 0;
    }
    // Hands out the cursor itself, so ReadTable can step over blanks and line breaks between two
    // numbers.
    const char*& At() { return at_; }
    const char* End() const { return end_; }

private:
    const char* at_;
    const char* end_;
};

std::string TableName(const std::string& spriteName)
{
    size_t dot = spriteName.find_last_of('.');
    size_t slash = spriteName.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "a.b/main" becomes "a.b/main.fh", while
    // "a/main.png" becomes "a/main.fh".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return spriteName + ".fh";
    }
    return spriteName.substr(0, dot) + ".fh";
}

} // namespace

void cFontFH::Load(int newQuality)
{
    // Taken before the base call, so the table is read only when this call brings the image in.
    // Loading again leaves the table, with any edited metrics, as it was.
    bool wasLoaded = loaded;
    CBaseSprite::Load(newQuality);
    if (wasLoaded || !loaded) {
        return;
    }
    std::string file = TableName(name);
    void* buffer = nullptr;
    int size = FileLoad(file.c_str(), &buffer);
    if (!buffer) {
        // Without a table the font is kept, with every code measuring as a space.
        EngineLog(1, "Sprite font %s: no glyph table in %s\n", name.c_str(), file.c_str());
        return;
    }
    const char* text = static_cast<const char*>(buffer);
    ReadTable(text, text + size);
    // ReadTable keeps numbers only and no pointers into the text, so the buffer can go at once.
    EngineFree(buffer);
}

void cFontFH::Unload()
{
    CBaseSprite::Unload();
    positions.clear();
    metrics.clear();
    // Enter grows the arrays only for codes at or above tableSize. A stale value here would let
    // the next load write past the emptied arrays.
    tableSize = 0;
}

// The text starts with the right limit for glyphs, the font height, an optional line height and
// the number of glyph lines. Each glyph line is either code, x, y, width or code, x, y, left,
// width, right.
bool cFontFH::ReadTable(const char* text, const char* end)
{
    NumberReader numbers(text, end);
    const int limit = numbers.NextInt();
    fontHeight = static_cast<int16_t>(numbers.NextInt());
    lineHeight = -1;
    const char*& at = numbers.At();
    // Only blanks and tabs are skipped, so a line height counts only on the same line as the font
    // height. After a line break the next number is the glyph line count and lineHeight stays -1.
    while (at < end && (*at == ' ' || *at == '\t')) {
        ++at;
    }
    if (at < end && *at >= '0' && *at <= '9') {
        lineHeight = numbers.NextInt();
    }
    glyphLineCount = numbers.NextInt();
    positions.clear();
    metrics.clear();
    int largestY = 0;
    bool logged = false;
    for (int line = 0; line < glyphLineCount && at < end; ++line) {
        // Swallows CR LF pairs and empty lines, which therefore do not use up the line count.
        while (at < end && (*at == '\r' || *at == '\n')) {
            ++at;
        }
        const char* stop = at;
        while (stop < end && *stop != '\r' && *stop != '\n' && stop - at < kMaxLine) {
            ++stop;
        }
        NumberReader fields(at, stop);
        at = stop;
        // The seventh slot exists to detect surplus numbers: a line with seven or more ends with
        // count 7 and is refused instead of passing as a six-number line.
        double value[7] = {};
        int count = 0;
        while (count < 7 && fields.Next(value[count])) {
            ++count;
        }
        const int code = ToInt(value[0]);
        if ((count != 4 && count != 6) || code < 0 || code > kMaxGlyphCode) {
            // Malformed lines are skipped, said once per file.
            if (!logged) {
                EngineLog(1, "Sprite font %s: bad glyph line %d skipped\n", name.c_str(), line + 1);
                logged = true;
            }
            continue;
        }
        Position position{static_cast<int16_t>(ToInt(value[1])),
                          static_cast<int16_t>(ToInt(value[2]))};
        Metric metric;
        // "65 10 20 8" gives width 8 and no side gaps; "65 10 20 1 8 0.5" gives left 1, width 8
        // and right 0.5, which measures 9.5.
        if (count == 4) {
            metric.width = RoundedWidth(value[3]);
        } else {
            metric = {RoundedWidth(value[4]), static_cast<float>(value[3]),
                      static_cast<float>(value[5])};
        }
        // A glyph crossing the right limit keeps its entry but is zeroed: with limit 256, x 250
        // and width 8 reach 258. This comes before largestY is updated, so such a glyph does not
        // affect the row count.
        if (position.x + metric.width > limit) {
            position = {};
            metric = {};
        }
        largestY = std::max<int>(largestY, position.y);
        Enter(code, position, metric);
        // Cyrillic letters are entered twice, so 192 and 1040 find the same glyph. A later line
        // for either code overwrites the entry.
        if (code >= kCyrillicFirst && code <= kCyrillicLast) {
            Enter(code + kCyrillicShift, position, metric);
        } else if (code == kYo1251) {
            Enter(kYoUnicode, position, metric);
        }
    }
    // One state's block reaches from 0 to the bottom of its lowest glyph. With font height 20,
    // largest y 44 and an image 256 high, 256 / 64 gives 4 state rows.
    const int rowHeight = fontHeight + largestY;
    const int rows = rowHeight > 0 ? grRound(static_cast<float>(height) / rowHeight) : 1;
    SetAnimation(std::max(rows, 1), 1);
    // Stands in for a space without a width of its own: a font height of 20 gives 10.
    spaceWidth = static_cast<int16_t>(fontHeight / 2);
    return true;
}

void cFontFH::Enter(int code, const Position& position, const Metric& metric)
{
    if (code >= tableSize) {
        // Skipped codes get zeroed entries: entering 65 first makes 66 slots, and 0..64 are then
        // found with width 0 rather than as null.
        tableSize = code + 1;
        positions.resize(static_cast<size_t>(tableSize));
        metrics.resize(static_cast<size_t>(tableSize));
    }
    positions[code] = position;
    metrics[code] = metric;
}

// The result points into the vector, so it must not be kept across a load or Unload.
const cFontFH::Metric* cFontFH::FindMetric(int code) const
{
    return code >= 0 && code < static_cast<int>(metrics.size()) ? &metrics[code] : nullptr;
}

cFontFH::Metric* cFontFH::FindMetric(int code)
{
    return code >= 0 && code < static_cast<int>(metrics.size()) ? &metrics[code] : nullptr;
}

cFontFH::Position* cFontFH::FindPosition(int code)
{
    return code >= 0 && code < static_cast<int>(positions.size()) ? &positions[code] : nullptr;
}

float cFontFH::GetTextWidth(const char16_t* text, int count)
{
    // The table is empty while the sprite is unloaded, so this has to come before the first
    // lookup.
    EnsureLoaded();
    float width = 0.0f;
    for (int i = 0; text && i < count && text[i] != 0; ++i) {
        const char16_t code = text[i];
        const Metric* metric = FindMetric(code);
        if (code == kSoftHyphen) {
            continue;
        }
        // Codes above 32 without an entry add nothing. Control codes, line breaks included, and a
        // space of zero width add spaceWidth.
        if (code > 32 || (code == 32 && metric && metric->width != 0)) {
            width +=
                metric ? metric->left + static_cast<float>(metric->width) + metric->right : 0.0f;
        } else {
            width += spaceWidth;
        }
    }
    // Rounded once on the sum, so fractions of single glyphs are not lost along the way.
    return static_cast<float>(grRound(width));
}

// The text is widened first, so count limits converted characters, not bytes. The cast loses
// nothing, as the width is already rounded.
int cFontFH::GetTextWidthA(const char* text, int count)
{
    if (!text) {
        return 0;
    }
    std::u16string wide = NarrowToWide(text);
    return static_cast<int>(GetTextWidth(wide.c_str(), count));
}
