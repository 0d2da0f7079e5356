#pragma once

#include "engine/fonts/CGraphFont.h"

#include <string>
#include <vector>

class CBaseSprite;

// A font described by an .fxml file: glyphs on one or more texture images,
// optionally with images for the button states.
class cFontNG : public CGraphFont {
public:
    struct Glyph {
        int32_t width = 0, height = 0, left = 0, right = 0, x = 0, y = 0, tex = 0, yOffset = 0;
    };
    struct Texture {
        std::string name;
        int32_t width = 0, height = 0;
        CBaseSprite* normal = nullptr;
        CBaseSprite* selected = nullptr;
        CBaseSprite* disabled = nullptr;
        CBaseSprite* pressed = nullptr;
    };

    // Empty and unloaded, with one reference.
    cFontNG();
    // Stores path and quality, then loads.
    cFontNG(const std::string& fontPath, int fontQuality);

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
    int16_t GetHeight() const override { return lineSpacing; }
    int16_t GetSpacing() const override { return static_cast<int16_t>(spacing); }
    float GetTextWidthA(const char* text, int count) override;
    float GetTextWidth(const char16_t* text, int count) override;
    bool IsNG() const override { return true; }
    virtual void LoadTexture(int index);
    virtual void Load(int quality);
    void LoadStateTextures(int index);

    // The glyph of a code, null outside the table.
    const Glyph* Find(int code) const;
    Glyph* Find(int code);
    bool IsLoaded() const { return loaded; }

    int32_t number = 0;
    int32_t biggest = 0;
    int16_t lineSpacing = 0;
    std::vector<Glyph> glyphs;
    std::vector<Texture> textures;
    std::string name;
    std::string path;
    bool states = false;
    int32_t quality = -1;
    int32_t spacing = 0;

protected:
    bool loaded = false;
};
