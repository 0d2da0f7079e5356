/*
 * Reads a .font description into the symbol table. ReadDescription binds the root's size attribute
 * and the attributes of each Symbol element to member callbacks, then loads the file, which drives
 * them. Each symbol is gathered in loadIndex and loadSymbol: the start callback clears them, the
 * attribute callbacks fill them, and the end callback stores the result.
 */
#include "framework/media/Font.h"

#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "framework/data/Convert.h"
#include "framework/data/XmlBinAttribute.h"
#include "framework/data/XmlElementBinding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Integers, or numbers with their fraction cut toward 0; values beyond the
// 32-bit range are held at its ends.
int32_t TruncatedInt(const XmlBinAttribute& attribute)
{
    if (attribute.type != XmlBinF32 && attribute.type != XmlBinText) {
        return attribute.GetInt();
    }
    const double value = attribute.type == XmlBinF32 ? attribute.floatValue
                                                     : Convert::ToFloat(attribute.GetString());
    // Clamping does not remove a NaN, and converting one to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // Clamped before the cast, which is undefined out of range; -3.7 becomes -3.
    return static_cast<int32_t>(std::trunc(std::clamp<double>(value, INT32_MIN, INT32_MAX)));
}

template <auto Method> XmlAttributeBinding Attribute(const char* name, Font* font)
{
    return XmlAttributeBinding(String(name), XmlAttributeCallbacks::Bind<Method>(font));
}

} // namespace

void Font::ReadDescription(const String& path)
{
    if (!FileExists(path.Chars())) {
        LogPrintf("Font: \"%s\" not found; the font has no symbols", path.Chars());
        // Load still goes on to FinishTable, which works on the table as it stands.
        return;
    }
    XmlElementBinding symbol(String("Symbol"),
                             XmlElementCallbacks::Bind<&Font::OnSymbolStart>(this),
                             XmlElementCallbacks::Bind<&Font::OnSymbolEnd>(this));
    symbol.AddAttribute(Attribute<&Font::OnName>("Name", this));
    symbol.AddAttribute(Attribute<&Font::OnWidth>("Width", this));
    symbol.AddAttribute(Attribute<&Font::OnHeight>("Height", this));
    symbol.AddAttribute(Attribute<&Font::OnTextureLeft>("TextureLeft", this));
    symbol.AddAttribute(Attribute<&Font::OnTextureTop>("TextureTop", this));
    symbol.AddAttribute(Attribute<&Font::OnTextureWidth>("TextureWidth", this));
    symbol.AddAttribute(Attribute<&Font::OnTextureHeight>("TextureHeight", this));
    symbol.AddAttribute(Attribute<&Font::OnOffsetLeft>("OffsetLeft", this));
    symbol.AddAttribute(Attribute<&Font::OnOffsetRight>("OffsetRight", this));
    XmlElementBinding root;
    root.AddAttribute(Attribute<&Font::OnMaximumSymbolIndex>("MaximumSymbolIndex", this));
    root.AddChild(symbol);
    // The callbacks run inside this call, so every binding must be added before it.
    root.Load(path);
    FontSymbol& space = symbols.At(kSpace);
    // Done after loading, since the file may define the space itself; its own left offset is
    // replaced by the right one.
    space.offsetLeft = space.offsetRight;
}

void Font::OnMaximumSymbolIndex(const XmlBinAttribute& attribute)
{
    const int32_t last = attribute.GetInt();
    // A last index of 255 gives 256 entries. The comparison comes first so that adding 1 cannot
    // overflow, and ResizeTable raises small or negative counts to the minimum. Symbols beyond the
    // current size are not stored, so the size has to be set before they arrive.
    ResizeTable(last < kMaxSymbols ? last + 1 : kMaxSymbols);
}

void Font::OnSymbolStart(XmlBinReader&)
{
    // Without this, a Symbol lacking a Name would overwrite the entry of the one before it.
    loadIndex = -1;
    loadSymbol = FontSymbol();
}

void Font::OnSymbolEnd(XmlBinReader&)
{
    // Storing waits for the element's end, so Name may stand anywhere among the attributes. A
    // repeated code replaces the earlier symbol.
    if (loadIndex >= 0 && loadIndex < symbols.Count()) {
        symbols.At(loadIndex) = loadSymbol;
    }
}

void Font::OnName(const XmlBinAttribute& attribute)
{
    // The Name attribute is read as a number, the character code that indexes the table.
    loadIndex = attribute.GetInt();
}

void Font::OnWidth(const XmlBinAttribute& attribute)
{
    // For the space this value does not last: FinishTable sets that width from the line height.
    loadSymbol.width = TruncatedInt(attribute);
}

void Font::OnHeight(const XmlBinAttribute& attribute)
{
    loadSymbol.height = TruncatedInt(attribute);
}

void Font::OnTextureLeft(const XmlBinAttribute& attribute)
{
    // Texture positions and sizes keep their fractions, unlike the whole-number layout metrics.
    loadSymbol.textureLeft = attribute.GetFloat();
}

void Font::OnTextureTop(const XmlBinAttribute& attribute)
{
    loadSymbol.textureTop = attribute.GetFloat();
}

void Font::OnTextureWidth(const XmlBinAttribute& attribute)
{
    loadSymbol.textureWidth = attribute.GetFloat();
}

void Font::OnTextureHeight(const XmlBinAttribute& attribute)
{
    loadSymbol.textureHeight = attribute.GetFloat();
}

void Font::OnOffsetLeft(const XmlBinAttribute& attribute)
{
    loadSymbol.offsetLeft = TruncatedInt(attribute);
}

void Font::OnOffsetRight(const XmlBinAttribute& attribute)
{
    loadSymbol.offsetRight = TruncatedInt(attribute);
}
