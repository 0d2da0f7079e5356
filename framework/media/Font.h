#pragma once

#include "framework/core/FixedArray.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/ResourceTable.h"
#include "framework/core/String.h"
#include "framework/media/FontSymbol.h"
#include "framework/render/Image.h"

#include <cstdint>

class FileStream;
class XmlBinAttribute;
class XmlBinReader;

// A game bitmap font: one texture image (the font's path with ".png") and a
// table of symbols indexed by character code, read from a .font description
// (XmlBin or XML text) or a .fhc text table.
//
// The table always has at least 33 entries, so the space (the fallback of
// every lookup) exists even in a font that failed to load; such a font has
// only undefined symbols of width 0 and measures every text as 0.
class Font : public ResourceRecord {
public:
    static constexpr int32_t kSpace = 32;
    static constexpr int32_t kMinSymbols = kSpace + 1;
    // Text reaches the font as 16-bit units: larger codes can never be asked for.
    static constexpr int32_t kMaxSymbols = 0x10000;
    // Symbol metrics lie within a texture's 16-bit sizes; a symbol beyond them
    // is dropped, so that laying out a line stays far from integer overflow.
    static constexpr int32_t kMaxMetric = 32767;

    Font();
    ~Font();

    // Reads the table and takes the texture. A missing or malformed file is
    // logged and leaves what was read before the fault (at least the empty
    // table).
    void Load(const String& path);

    // The symbol to draw for a code: its own when defined, else that of its
    // upper-case form (codes up to 255), else the space.
    const FontSymbol* GetSymbol(int32_t code) const;
    int32_t SymbolCount() const { return symbols.Count(); }

    EngineRef<Image> image;
    FixedArray<FontSymbol> symbols;
    int32_t lineHeight = 0;

private:
    void ResizeTable(int32_t count);
    void ReadDescription(const String& path);
    void ReadFhc(const String& path);
    void ReadFhcTable(FileStream& stream);
    void FinishTable(const String& path);

    // Callbacks of the .font description's bindings.
    void OnMaximumSymbolIndex(const XmlBinAttribute& attribute);
    void OnName(const XmlBinAttribute& attribute);
    void OnWidth(const XmlBinAttribute& attribute);
    void OnHeight(const XmlBinAttribute& attribute);
    void OnTextureLeft(const XmlBinAttribute& attribute);
    void OnTextureTop(const XmlBinAttribute& attribute);
    void OnTextureWidth(const XmlBinAttribute& attribute);
    void OnTextureHeight(const XmlBinAttribute& attribute);
    void OnOffsetLeft(const XmlBinAttribute& attribute);
    void OnOffsetRight(const XmlBinAttribute& attribute);
    void OnSymbolStart(XmlBinReader& reader);
    void OnSymbolEnd(XmlBinReader& reader);

    // Scratch of the description being read.
    int32_t loadIndex = -1;
    FontSymbol loadSymbol;
};
