/*
 * Hands out a glyph by reference, so callers can change the stored one.
 */
#include "gui/FormattedText.h"

namespace Game {

Glyph& FormattedText::GetGlyph(int32_t index)
{
    return glyphs.At(index);
}

} // namespace Game
