#pragma once

#include "engine/graphics/gRefCounter.h"

#include <cstdint>

// The largest code a font holds a glyph for.
constexpr int kMaxGlyphCode = 65535;

// The engine's font interface. A code is a UTF-16 code unit; a code outside
// the font's table reads as 0 and setters ignore it.
class CGraphFont : public gRefCounter {
public:
    // Unregisters and deletes the font.
    virtual void ReleaseFont() = 0;
    virtual float GetGlyphLeft(int code) const = 0;
    virtual int GetGlyphWidth(int code) const = 0;
    virtual float GetGlyphRight(int code) const = 0;
    virtual int GetGlyphX(int code) const = 0;
    virtual int GetGlyphY(int code) const = 0;
    virtual void SetGlyphLeft(int code, float left) = 0;
    virtual void SetGlyphWidth(int code, int width) = 0;
    virtual void SetGlyphRight(int code, float right) = 0;
    virtual void SetGlyphX(int code, int x) = 0;
    virtual void SetGlyphY(int code, int y) = 0;
    virtual int16_t GetHeight() const = 0;
    virtual int16_t GetSpacing() const = 0;
    virtual float GetTextWidthA(const char* text, int count) = 0;
    virtual float GetTextWidth(const char16_t* text, int count) = 0;
    virtual bool IsNG() const = 0;

protected:
    // The last reference gone: the font's own release.
    void Destroy() override { ReleaseFont(); }
};
