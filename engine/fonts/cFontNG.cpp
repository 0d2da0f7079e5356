/*
 * Loads a font from an XML description and answers glyph and width queries from it. The
 * constructor stores path and quality and calls Load, which reads the header values, lists the
 * textures, loads the first one and fills a glyph table indexed by character code. The accessors,
 * setters and width functions reach that table through Find. The loaded flag is set at the very
 * end, so it tells a complete font from a failed one.
 */
#include "engine/fonts/cFontNG.h"

#include "engine/app/AppMessages.h"
#include "engine/config/Log.h"
#include "engine/files/cFileManager.h"
#include "engine/fonts/SoftHyphen.h"
#include "engine/fonts/cFontManager.h"
#include "engine/graphics/Sprites.h"
#include "engine/text/TextConvert.h"
#include "engine/text/XmlText.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

namespace {

// Codes are UTF-16 code units: no table grows beyond them.

std::string FontFileName(std::string path)
{
    // With one kind of slash, a single search finds the last folder: "fonts/main.png" becomes
    // "fonts\main.fxml".
    std::replace(path.begin(), path.end(), '/', '\\');
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('\\');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        path.erase(dot);
    }
    return path + ".fxml";
}

// Keeps the trailing slash, so a file name can be appended directly. Both slashes are looked for
// because path is stored as given.
std::string FolderOf(const std::string& path)
{
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void Warn(const char* what, const std::string& file)
{
    appWarning((what + file).c_str(), "Error", 0);
}

// An absent attribute reads as 0 in pugixml, so a symbol needs to give only the values that differ
// from 0.
cFontNG::Glyph ReadGlyph(const pugi::xml_node& node)
{
    cFontNG::Glyph glyph;
    glyph.tex = node.attribute("tex").as_int();
    glyph.x = node.attribute("x").as_int();
    glyph.y = node.attribute("y").as_int();
    glyph.width = node.attribute("width").as_int();
    glyph.height = node.attribute("height").as_int();
    glyph.left = node.attribute("left").as_int();
    glyph.right = node.attribute("right").as_int();
    glyph.yOffset = node.attribute("yOffset").as_int();
    return glyph;
}

} // namespace

// The creator owns this first reference and has to release it.
cFontNG::cFontNG()
{
    AddRef();
}

// Path and quality must be stored before Load, which ignores its argument and works from the
// members. Called from a constructor, the virtual Load runs this class's version even when a
// derived object is being built.
cFontNG::cFontNG(const std::string& fontPath, int fontQuality) : cFontNG()
{
    path = fontPath;
    quality = fontQuality;
    Load(fontQuality);
}

void cFontNG::ReleaseFont()
{
    // The entry goes before the object does, or the manager's map would keep a dangling pointer.
    // Without a manager there is nothing to remove.
    if (cFontManager::HasInstance()) {
        cFontManager::Instance()->Unregister(this);
    }
    delete this;
}

const cFontNG::Glyph* cFontNG::Find(int code) const
{
    // Checked against the table's real size, not against biggest, which keeps the file's unclamped
    // value. A code in range that the file does not list gives a zeroed glyph, not null.
    return code >= 0 && code < static_cast<int>(glyphs.size()) ? &glyphs[code] : nullptr;
}

cFontNG::Glyph* cFontNG::Find(int code)
{
    return code >= 0 && code < static_cast<int>(glyphs.size()) ? &glyphs[code] : nullptr;
}

float cFontNG::GetGlyphLeft(int code) const
{
    const Glyph* glyph = Find(code);
    return glyph ? static_cast<float>(glyph->left) : 0.0f;
}

int cFontNG::GetGlyphWidth(int code) const
{
    const Glyph* glyph = Find(code);
    return glyph ? glyph->width : 0;
}

float cFontNG::GetGlyphRight(int code) const
{
    const Glyph* glyph = Find(code);
    return glyph ? static_cast<float>(glyph->right) : 0.0f;
}

int cFontNG::GetGlyphX(int code) const
{
    const Glyph* glyph = Find(code);
    return glyph ? glyph->x : 0;
}

int cFontNG::GetGlyphY(int code) const
{
    const Glyph* glyph = Find(code);
    return glyph ? glyph->y : 0;
}

void cFontNG::SetGlyphLeft(int code, float left)
{
    if (Glyph* glyph = Find(code)) {
        // Side gaps are whole numbers here: 2.7 is stored as 2 and -2.7 as -2. A code outside the
        // table is ignored, as in the other setters.
        glyph->left = static_cast<int32_t>(left);
    }
}

void cFontNG::SetGlyphWidth(int code, int width)
{
    if (Glyph* glyph = Find(code)) {
        glyph->width = static_cast<int16_t>(width);
    }
}

void cFontNG::SetGlyphRight(int code, float right)
{
    if (Glyph* glyph = Find(code)) {
        glyph->right = static_cast<int32_t>(right);
    }
}

void cFontNG::SetGlyphX(int code, int x)
{
    if (Glyph* glyph = Find(code)) {
        glyph->x = x;
    }
}

void cFontNG::SetGlyphY(int code, int y)
{
    if (Glyph* glyph = Find(code)) {
        glyph->y = y;
    }
}

float cFontNG::GetTextWidthA(const char* text, int count)
{
    if (!text) {
        return 0.0f;
    }
    std::u16string wide = NarrowToWide(text);
    return GetTextWidth(wide.c_str(), count);
}

// Each glyph advances by left + width + right - spacing, so positive spacing draws glyphs
// together: 1 + 8 + 1 with spacing 2 advances 8, and two such glyphs measure 16. The sum is not
// rounded.
float cFontNG::GetTextWidth(const char16_t* text, int count)
{
    float width = 0.0f;
    for (int i = 0; text && i < count && text[i] != 0; ++i) {
        char16_t code = text[i];
        int glyphWidth = GetGlyphWidth(code);
        // Control codes and a space without width add nothing, whereas cFontFH gives them its
        // spaceWidth.
        if (code < 32 || code == kSoftHyphen || (code == 32 && glyphWidth == 0)) {
            continue;
        }
        width += static_cast<float>(GetGlyphLeft(code) + static_cast<float>(glyphWidth) +
                                    GetGlyphRight(code) - static_cast<float>(spacing));
    }
    return width;
}

// Load calls this for the first texture only; the others keep a null sprite until their index is
// asked for. The range check also covers a file that lists no textures.
void cFontNG::LoadTexture(int index)
{
    if (index < 0 || index >= static_cast<int>(textures.size())) {
        return;
    }
    Texture& texture = textures[index];
    texture.normal = grCreateSprite(FolderOf(path) + texture.name, nullptr, quality);
}

// Any folder in the texture name is dropped and the name is cut at its first dot. With the font in
// "fonts/", "img/main.png" leads to "fonts/main_selected.png" and its two siblings.
void cFontNG::LoadStateTextures(int index)
{
    if (index < 0 || index >= static_cast<int>(textures.size())) {
        return;
    }
    Texture& texture = textures[index];
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    std::string base = texture.name.substr(texture.name.find_last_of("/\\") + 1);
    base = FolderOf(path) + base.substr(0, base.find('.'));
    texture.selected = grCreateSprite(base + "_selected.png", nullptr, -1);
    texture.disabled = grCreateSprite(base + "_disabled.png", nullptr, -1);
    texture.pressed = grCreateSprite(base + "_pressed.png", nullptr, -1);
}

void cFontNG::Load(int)
{
    std::string file = FontFileName(path);
    void* buffer = nullptr;
    int size = cFileManager::Instance()->LoadFile(file, &buffer);
    if (!buffer) {
        Warn("CANNOT FIND FONT: ", file);
        return;
    }
    pugi::xml_document document;
    ParseXmlText(document, buffer, static_cast<size_t>(size), file);
    // The document is still read below, so ParseXmlText has to leave it independent of this
    // buffer.
    EngineFree(buffer);
    pugi::xml_node font = document.child("font");
    if (!font) {
        Warn("FONT LOADING ERROR: ", file);
        return;
    }
    name = font.attribute("name").as_string();
    number = font.attribute("number").as_int();
    biggest = font.attribute("biggest").as_int();
    // Only the first character counts, so "1", "true" and "Yes" all switch states on. Without the
    // attribute it is the terminator, which gives false.
    const char first = font.attribute("states").as_string()[0];
    states = first == '1' || first == 'T' || first == 'Y' || first == 't' || first == 'y';
    lineSpacing = static_cast<int16_t>(font.attribute("lineSpacing").as_int());
    spacing = static_cast<int16_t>(font.attribute("spacing").as_int());
    for (pugi::xml_node node : font.child("textures").children()) {
        textures.push_back({node.attribute("name").as_string(), node.attribute("width").as_int(),
                            node.attribute("height").as_int()});
    }
    LoadTexture(0);
    // Biggest is the highest code, so 255 needs 256 slots. Clamping before adding 1 turns a
    // negative value into an empty table and keeps a huge one from overflowing.
    glyphs.assign(static_cast<size_t>(std::clamp(biggest, -1, kMaxGlyphCode) + 1), Glyph{});
    bool logged = false;
    for (pugi::xml_node node : font.child("symbols").children()) {
        // When a code occurs twice, the later symbol replaces the earlier one.
        Glyph* glyph = Find(node.attribute("code").as_int());
        if (glyph) {
            *glyph = ReadGlyph(node);
        } else if (!logged) {
            // Codes outside the table are malformed: skipped, said once per file.
            EngineLog(1, "Font %s: symbol code %d outside 0..%d skipped\n", file.c_str(),
                      node.attribute("code").as_int(), biggest);
            logged = true;
        }
    }
    // The early returns above leave this false, which is how LoadNG recognises a failed font and
    // drops it.
    loaded = true;
}
