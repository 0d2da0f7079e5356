/*
 * Fills a cFontNG from the constants and glyph table in BuiltInFontMetrics instead of a font file.
 * The constructor runs Load, so the description is in place from the start; the quality argument
 * is ignored.
 */
#include "engine/fonts/CBuiltInFont.h"

#include "engine/fonts/BuiltInFontMetrics.h"
#include "engine/graphics/Sprites.h"

namespace metrics = BuiltInFontMetrics;

CBuiltInFont* CBuiltInFont::Instance()
{
    return InstanceOf<CBuiltInFont>();
}

CBuiltInFont::CBuiltInFont()
{
    Load(-1);
}

CBuiltInFont::~CBuiltInFont()
{
    Release();
}

void CBuiltInFont::LoadTexture(int index)
{
    if (index >= 0 && index < static_cast<int>(textures.size())) {
        textures[index].normal = grCreateSprite(textures[index].name, nullptr, -1);
    }
}

void CBuiltInFont::Load(int)
{
    name = metrics::kName;
    number = metrics::kNumber;
    biggest = metrics::kBiggest;
    lineSpacing = metrics::kLineSpacing;
    states = false;
    spacing = metrics::kSpacing;
    textures.assign(1, {metrics::kTextureName, metrics::kTextureWidth, metrics::kTextureHeight});
    LoadTexture(0);
    // Indexed directly by code, hence 127 slots for a biggest code of 126; codes 0 to 31 keep
    // default glyphs.
    glyphs.assign(metrics::kBiggest + 1, Glyph{});
    for (int code = metrics::kFirstCode; code <= metrics::kBiggest; ++code) {
        const metrics::Glyph& glyph = metrics::GlyphOf(code);
        glyphs[code] = {glyph.width, glyph.height, glyph.left, glyph.right, glyph.x, glyph.y, 0, 0};
    }
    loaded = true;
}
