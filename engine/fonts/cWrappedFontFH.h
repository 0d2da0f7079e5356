#pragma once

#include "engine/fonts/CGraphFont.h"

class CBaseSprite;
class cFontFH;

// A sprite font behind the font interface, holding one reference to its
// sprite.
class cWrappedFontFH : public CGraphFont {
public:
    // Takes a reference to the sprite when it is a sprite font; otherwise a
    // new empty one, which the caller registers and loads by name.
    explicit cWrappedFontFH(CBaseSprite* sprite);

    void ReleaseFont() override;
    float GetGlyphLeft(int code) const override;
    int GetGlyphWidth(int code) const override;
    float GetGlyphRight(int code) const override;
    int GetGlyphX(int code) const override;
    int GetGlyphY(int code) const override;
    void SetGlyphLeft(int code, float left) override;
    void SetGlyphWidth(int code, int width) override;
    void SetGlyphRight(int code, float right) override;
    void SetGlyphX(int code, int x) override;
    void SetGlyphY(int code, int y) override;
    int16_t GetHeight() const override;
    int16_t GetSpacing() const override { return 0; }
    float GetTextWidthA(const char* text, int count) override;
    float GetTextWidth(const char16_t* text, int count) override;
    bool IsNG() const override { return false; }

    cFontFH* Sprite() const { return sprite_; }

private:
    cFontFH* sprite_;
};
