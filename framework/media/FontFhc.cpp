/*
 * Reads a font's symbol table from text: a line with the texture size, a line with the symbol
 * count, then one line of integers per symbol. The lines go into a temporary list first, because
 * the table can be sized only when the largest accepted code is known. A second pass turns each
 * list entry into a FontSymbol.
 */
#include "framework/media/Font.h"

#include "engine/config/Log.h"
#include "framework/core/ProgramError.h"
#include "framework/data/FileStream.h"

#include <algorithm>
#include <vector>

namespace {

// "code x y left width right": up to six integers separated by single
// blanks, the missing ones -1.
struct FhcLine {
    int32_t values[6] = {-1, -1, -1, -1, -1, -1};

    int32_t Code() const { return values[0]; }
};

// "65 10 0" gives 65, 10, 0 and leaves the last three values at -1. Anything after a sixth value
// is ignored.
FhcLine ParseLine(const String& line)
{
    FhcLine parsed;
    int32_t start = 0;
    for (int32_t& value : parsed.values) {
        int32_t end = line.Find(' ', start);
        if (end < 0) {
            end = line.Length();
        }
        value = line.Substring(start, end - start).ToInt();
        if (end == line.Length()) {
            break;
        }
        start = end + 1;
    }
    return parsed;
}

} // namespace

void Font::ReadFhc(const String& path)
{
    FileStream stream;
    stream.Open(path, false);
    ReadFhcTable(stream);
}

void Font::ReadFhcTable(FileStream& stream)
{
    const String size = stream.ReadLine().Trim();
    const int32_t space = size.Find(' ', 0);
    const int32_t width = space >= 0 ? size.Substring(0, space).ToInt() : 0;
    const int32_t height = space >= 0 ? size.SubstringFrom(space + 1).ToInt() : 0;
    const int32_t count = stream.ReadLine().Trim().ToInt();

    std::vector<FhcLine> lines;
    int32_t largest = -1;
    // The count is only believed as far as the file has lines.
    for (int32_t i = 0; i < count && stream.Remaining() > 0; ++i) {
        const String text = stream.ReadLine().Trim();
        try {
            const FhcLine line = ParseLine(text);
            if (line.Code() < 0 || line.Code() >= kMaxSymbols) {
                throw ProgramError("the code is outside the symbol table");
            }
            lines.push_back(line);
            largest = std::max(largest, line.Code());
        } catch (const ProgramError& error) {
            LogPrintf("Font: \"%s\": symbol line \"%s\" skipped (%s)", stream.Path().Chars(),
                      text.Chars(), error.what());
        }
    }

    // Sized before any At(code) below; with no accepted line, largest is still -1 and the table
    // gets size 0.
    ResizeTable(largest + 1);
    for (const FhcLine& line : lines) {
        const auto [code, x, y, left, glyphWidth, right] = line.values;
        FontSymbol& symbol = symbols.At(code);
        symbol.offsetLeft = left;
        symbol.width = glyphWidth;
        symbol.offsetRight = right;
        symbol.height = height;
        // Pixels become fractions of the texture: x 64 on a width of 256 gives 0.25. A line
        // without an x keeps -1, so with a positive width textureLeft is negative and IsBlank()
        // holds.
        symbol.textureLeft = static_cast<float>(x) / static_cast<float>(width);
        symbol.textureTop = static_cast<float>(y) / static_cast<float>(height);
        symbol.textureWidth = static_cast<float>(glyphWidth) / static_cast<float>(width);
        symbol.textureHeight = 1.0f;
    }
}
