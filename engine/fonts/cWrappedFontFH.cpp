/*
 * Presents a cFontFH through the common font interface by forwarding each query and edit to it.
 * The constructor ensures that sprite_ is not null, so the methods use it unchecked. Glyph edits
 * change the sprite's own table and therefore show in every wrapper of the same sprite.
 */
#include "engine/fonts/cWrappedFontFH.h"

#include "engine/fonts/cFontFH.h"
#include "engine/fonts/cFontManager.h"
#include "engine/graphics/Sprites.h"

cWrappedFontFH::cWrappedFontFH(CBaseSprite* sprite)
{
    AddRef();
    // The cast gives null both for a null pointer and for a sprite of another class; either way an
    // empty font takes its place.
    sprite_ = dynamic_cast<cFontFH*>(sprite);
    if (sprite_) {
        // Only a sprite passed in is retained, since its caller keeps a reference too. ReleaseFont
        // releases once in both cases.
        grRetainSprite(sprite_);
    } else {
        sprite_ = new cFontFH();
    }
}

void cWrappedFontFH::ReleaseFont()
{
    // Unregistered first, so the manager cannot hand out a font that is being deleted.
    if (cFontManager::HasInstance()) {
        cFontManager::Instance()->Unregister(this);
    }
    grReleaseSprite(sprite_);
    delete this;
}

// Reads the table as it stands; unlike GetTextWidth, the glyph accessors do not load the sprite
// first. A code outside the table gives 0.
float cWrappedFontFH::GetGlyphLeft(int code) const
{
    const cFontFH::Metric* metric = sprite_->FindMetric(code);
    return metric ? metric->left : 0.0f;
}

int cWrappedFontFH::GetGlyphWidth(int code) const
{
    const cFontFH::Metric* metric = sprite_->FindMetric(code);
    return metric ? metric->width : 0;
}

float cWrappedFontFH::GetGlyphRight(int code) const
{
    const cFontFH::Metric* metric = sprite_->FindMetric(code);
    return metric ? metric->right : 0.0f;
}

int cWrappedFontFH::GetGlyphX(int code) const
{
    const cFontFH::Position* position = sprite_->FindPosition(code);
    return position ? position->x : 0;
}

int cWrappedFontFH::GetGlyphY(int code) const
{
    const cFontFH::Position* position = sprite_->FindPosition(code);
    return position ? position->y : 0;
}

void cWrappedFontFH::SetGlyphLeft(int code, float left)
{
    if (cFontFH::Metric* metric = sprite_->FindMetric(code)) {
        metric->left = left;
    }
}

void cWrappedFontFH::SetGlyphWidth(int code, int width)
{
    if (cFontFH::Metric* metric = sprite_->FindMetric(code)) {
        metric->width = width;
    }
}

void cWrappedFontFH::SetGlyphRight(int code, float right)
{
    if (cFontFH::Metric* metric = sprite_->FindMetric(code)) {
        metric->right = right;
    }
}

void cWrappedFontFH::SetGlyphX(int code, int x)
{
    if (cFontFH::Position* position = sprite_->FindPosition(code)) {
        // Positions are held in 16 bits, so x has to fit that range; the same goes for y.
        position->x = static_cast<int16_t>(x);
    }
}

void cWrappedFontFH::SetGlyphY(int code, int y)
{
    if (cFontFH::Position* position = sprite_->FindPosition(code)) {
        position->y = static_cast<int16_t>(y);
    }
}

int16_t cWrappedFontFH::GetHeight() const
{
    // The table's line height is optional and stays -1 when absent. A header with font height 20
    // and line height 24 gives 24, one without the latter gives 20.
    return sprite_->lineHeight > 0 ? static_cast<int16_t>(sprite_->lineHeight)
                                   : sprite_->fontHeight;
}

float cWrappedFontFH::GetTextWidthA(const char* text, int count)
{
    return static_cast<float>(sprite_->GetTextWidthA(text, count));
}

float cWrappedFontFH::GetTextWidth(const char16_t* text, int count)
{
    return sprite_->GetTextWidth(text, count);
}
