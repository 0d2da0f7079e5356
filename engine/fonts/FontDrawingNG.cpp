/*
 * Draws one line of UTF-16 text from glyph rectangles that may be spread over several textures,
 * and holds the alignment helpers that DrawTextFH uses as well. StateSprite loads a texture when a
 * glyph first needs it, so drawing can change the font. The pen position stays fractional;
 * WholePixels cuts just the values handed to grBlitSpriteF, so the lost fractions do not build up
 * along the line.
 */
#include "engine/config/Log.h"
#include "engine/fonts/FontDrawing.h"
#include "engine/fonts/SoftHyphen.h"
#include "engine/fonts/cFontNG.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Rounding.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The sprite of the glyph's texture for the state; null draws nothing.
CBaseSprite* StateSprite(cFontNG& font, int index, int state)
{
    if (index < 0 || index >= static_cast<int>(font.textures.size())) {
        return nullptr;
    }
    cFontNG::Texture& texture = font.textures[index];
    if (!texture.normal) {
        font.LoadTexture(index);
    }
    if (state == 1 || !font.states) {
        return texture.normal;
    }
    // One absent picture is enough to request the state textures. A font without states has
    // already returned its normal picture above, whatever the state.
    if (!texture.selected || !texture.disabled || !texture.pressed) {
        font.LoadStateTextures(index);
    }
    switch (state) {
    case 0:
        return texture.disabled;
    case 2:
        return texture.selected;
    case 3:
        return texture.pressed;
    default:
        return nullptr;
    }
}

// Whole pixels toward zero; a damaged font's offsets beyond an int's range
// stop at its ends.
float WholePixels(float value)
{
    // Below an int's limit of 2147483647 and held exactly by a float.
    constexpr float kMost = 1.0e9f;
    return std::trunc(std::clamp(value, -kMost, kMost));
}

} // namespace

float AlignText(float position, float extent, int align)
{
    if (align < 0) {
        return position;
    }
    // At position 100 with extent 40, centred text starts at 80 and far-edge text at 60.
    return align == 0 ? position - extent * 0.5f : position - extent;
}

float AlignLine(float position, int height, int align)
{
    if (align < 0) {
        return position;
    }
    // Centred with height 25, the line moves up 12, not 12.5.
    return position - static_cast<float>(align == 0 ? height / 2 : height);
}

void DrawTextNG(const BlendState& target, float scaleX, float scaleY, cFontNG* font, float x,
                float y, const char16_t* text, int state, int hAlign, int vAlign, uint32_t colour)
{
    if (!font || !text || scaleX == 0.0f || scaleY == 0.0f) {
        return;
    }
    if (state == 3) {
        y += 1.0f;
    }
    int length = static_cast<int>(std::char_traits<char16_t>::length(text));
    x = AlignText(x, font->GetTextWidth(text, length) * scaleX, hAlign);
    int lineHeight = grRound(static_cast<float>(font->lineSpacing) * scaleY);
    y = AlignLine(y, lineHeight, vAlign);
    x -= static_cast<float>(font->spacing) * scaleX * 0.5f;
    y -= static_cast<float>(font->spacing) * scaleY * 0.5f;
    for (; *text; ++text) {
        const cFontNG::Glyph* glyph = font->Find(*text);
        if (*text == kSoftHyphen) {
            continue;
        }
        if (!glyph || (glyph->left == 0 && glyph->width == 0 && glyph->right == 0)) {
            EngineLog(2, "Glyph was not found for code %d\n", *text);
            continue;
        }
        if (CBaseSprite* sprite = StateSprite(*font, glyph->tex, state)) {
            grBlitSpriteF(target, WholePixels(x + glyph->left * scaleX),
                          WholePixels(y - glyph->yOffset * scaleY),
                          WholePixels(glyph->width * scaleX), WholePixels(glyph->height * scaleY),
                          sprite, glyph->x, glyph->y, glyph->width, glyph->height, colour, 0);
        }
        // The spacing is taken off the advance: width 10, bearings of -2 on both sides and spacing
        // 1 give 5 at scale 1.
        x += static_cast<float>(glyph->width + glyph->left + glyph->right - font->spacing) * scaleX;
    }
}
