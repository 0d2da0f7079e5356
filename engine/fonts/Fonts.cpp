/*
 * Loads, measures, draws and releases fonts of two kinds behind CGraphFont. grLoadFont first asks
 * the font manager for the key, then lets the file manager's answer choose between an NG font and
 * a sprite font wrapped in cWrappedFontFH; grDrawText makes the matching choice through IsNG. A
 * repeated load returns the registered font with one more reference, and grReleaseFont hands the
 * release to the manager.
 */
#include "engine/fonts/Fonts.h"

#include "engine/files/cFileManager.h"
#include "engine/fonts/FontDrawing.h"
#include "engine/fonts/cFontFH.h"
#include "engine/fonts/cFontManager.h"
#include "engine/fonts/cFontNG.h"
#include "engine/fonts/cWrappedFontFH.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/SpriteRegistry.h"
#include "engine/graphics/Sprites.h"
#include "engine/graphics/cResManager.h"

int grGetTextWidth(CGraphFont* font, const char16_t* text, int count)
{
    // The fraction is dropped: a width of 12.9 becomes 12.
    return font ? static_cast<int>(font->GetTextWidth(text, count)) : 0;
}

int grGetFontHeight(CGraphFont* font)
{
    return font ? font->GetHeight() : 0;
}

void grDrawText(const BlendState& target, CGraphFont* font, int x, int y, float scaleX,
                float scaleY, const char16_t* text, uint32_t colour, int state, int hAlign,
                int vAlign)
{
    if (!font) {
        return;
    }
    const float left = static_cast<float>(x);
    const float top = static_cast<float>(y);
    if (font->IsNG()) {
        DrawTextNG(target, scaleX, scaleY, static_cast<cFontNG*>(font), left, top, text, state,
                   hAlign, vAlign, colour);
    } else {
        // The cast is unchecked, so a font that answers false to IsNG has to be a cWrappedFontFH.
        DrawTextFH(target, scaleX, scaleY, static_cast<cWrappedFontFH*>(font)->Sprite(), left, top,
                   text, state, hAlign, vAlign, colour);
    }
}

namespace {

// The sprite font registered under the name, or a new one; an entry of the
// resource descriptions gives its quality and localized flag.
cFontFH* FontSprite(const std::string& name, const char* alphaName, const sFontInfo* entry)
{
    // A sprite of another class under this name counts as not found, and a new font sprite is
    // made.
    auto* sprite = dynamic_cast<cFontFH*>(SpriteRegistry::Find(name));
    if (sprite) {
        // Taken so that a found sprite, like a new one, comes with a reference for the caller to
        // release.
        grRetainSprite(sprite);
        if (!entry) {
            return sprite;
        }
    } else {
        sprite = new cFontFH();
    }
    // Loaded before wrapping: a sprite without a picture is gone at once.
    const int quality = entry ? entry->quality : gGraphics.defaultSpriteQuality;
    if (!grInitSprite(sprite, name, alphaName, quality)) {
        return nullptr;
    }
    if (entry) {
        sprite->localized = entry->localized;
    }
    return sprite;
}

} // namespace

CGraphFont* grLoadFont(const std::string& name, const char* alphaName, const char* key)
{
    // One picture can serve several keys: each key gets its own wrapper, while FontSprite looks
    // the sprite up by name.
    const std::string fontKey = key ? key : name;
    cFontManager* manager = cFontManager::Instance();
    if (CGraphFont* font = manager->Find(fontKey)) {
        font->AddRef();
        return font;
    }
    const sFontInfo* entry = cResManager::Instance()->GetFontInfo(name.c_str());
    if (cFileManager::Instance()->FindFont(name).kind == 1) {
        return manager->LoadNG(fontKey, name, entry ? entry->quality : -1);
    }
    cFontFH* sprite = FontSprite(name, alphaName, entry);
    if (!sprite) {
        return nullptr;
    }
    auto* font = new cWrappedFontFH(sprite);
    // Gives up the reference from FontSprite; the wrapper must hold its own for the sprite to live
    // on.
    grReleaseSprite(sprite);
    manager->Register(fontKey, font);
    return font;
}

void grReleaseFont(CGraphFont* font)
{
    if (font) {
        cFontManager::Instance()->Release(font);
    }
}
