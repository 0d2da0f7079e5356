/*
 * Loads a bitmap font and answers symbol lookups. Load takes the texture, lets the file's
 * extension pick the reader that fills the symbol table, and ends with FinishTable, which drops
 * oversized symbols and derives the line height and space width. GetSymbol then relies on the
 * table's minimum size for its fallback.
 */
#include "framework/media/Font.h"

#include "engine/config/Log.h"
#include "framework/core/CharClassTable.h"
#include "framework/core/ProgramError.h"
#include "framework/media/Resources.h"

#include <algorithm>
#include <cstdlib>

Font::Font()
{
    ResizeTable(kMinSymbols);
}

Font::~Font() = default;

void Font::Load(const String& path)
{
    const int32_t dot = path.LastIndexOf('.');
    const String extension = dot >= 0 ? path.SubstringFrom(dot + 1).ToLower() : String();
    // "a.font" gives "a.png"; a path without a dot just gets the ending added.
    image = Resources::GetImage((dot >= 0 ? path.Substring(0, dot) : path) + String(".png"));
    try {
        if (extension == String("font")) {
            ReadDescription(path);
        } else if (extension == String("fhc")) {
            ReadFhc(path);
        } else {
            throw ProgramError("neither a .font description nor a .fhc table");
        }
    } catch (const ProgramError& error) {
        LogPrintf("Font: \"%s\" cannot be read (%s); it keeps the symbols read before",
                  path.Chars(), error.what());
    }
    // Runs after a failed read too, so the symbols that were kept are still checked and measured.
    FinishTable(path);
}

void Font::ResizeTable(int32_t count)
{
    symbols.Resize(std::clamp(count, kMinSymbols, kMaxSymbols));
}

void Font::FinishTable(const String& path)
{
    lineHeight = 0;
    for (int32_t code = 0; code < symbols.Count(); ++code) {
        FontSymbol& symbol = symbols.At(code);
        // Widened to 64 bits because the absolute value of the lowest 32-bit integer does not fit
        // in 32 bits.
        const int64_t largest =
            std::max({std::abs(int64_t{symbol.offsetLeft}), std::abs(int64_t{symbol.offsetRight}),
                      std::abs(int64_t{symbol.width}), std::abs(int64_t{symbol.height})});
        if (largest > kMaxMetric) {
            LogPrintf("Font: \"%s\": symbol %d dropped (a metric beyond %d points)", path.Chars(),
                      code, kMaxMetric);
            // Replaced before the line height is taken, so a dropped symbol cannot stretch it.
            symbol = FontSymbol();
        }
        lineHeight = std::max(lineHeight, symbol.height);
    }
    // Overrides any width from the file: a line height of 30 gives a space of 10.
    symbols.At(kSpace).width = lineHeight / 3;
}

const FontSymbol* Font::GetSymbol(int32_t code) const
{
    if (code < 0) {
        return &symbols.At(kSpace);
    }
    if (code < symbols.Count() && symbols.At(code).IsDefined()) {
        return &symbols.At(code);
    }
    if (code <= 0xFF) {
        const CharClassEntry& entry = CharClassTable::Lookup(static_cast<char16_t>(code));
        if ((entry.classBits & CharClassTable::Upper) == 0 && entry.otherCase != code) {
            // A letter the font lacks in both cases is drawn as a space, not
            // as an empty slot without height.
            const int32_t upper = entry.otherCase;
            const bool usable = upper < symbols.Count() && symbols.At(upper).IsDefined();
            return &symbols.At(usable ? upper : kSpace);
        }
    }
    // An undefined code inside the table returns its own empty slot; only codes past the end
    // become the space.
    return &symbols.At(code < symbols.Count() ? code : kSpace);
}
