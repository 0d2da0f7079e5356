/*
 * Keeps a map from normalised names to fonts and loads fonts on demand. The map takes no reference
 * of its own: a font from LoadNG starts with one, and each further request for the same key adds
 * another. A font removes itself through Unregister when it is destroyed, so the map must not be
 * walked while fonts are being released.
 */
#include "engine/fonts/cFontManager.h"

#include "engine/fonts/cFontNG.h"
#include "engine/graphics/TextureMap.h"

#include <vector>

cFontManager* cFontManager::Instance()
{
    return InstanceOf<cFontManager>();
}

cFontManager::~cFontManager()
{
    // Emptied first, so that the releases' unregistering finds nothing.
    std::vector<CGraphFont*> left;
    for (auto& [key, font] : fonts_) {
        left.push_back(font);
    }
    fonts_.clear();
    for (CGraphFont* font : left) {
        font->Release();
    }
}

CGraphFont* cFontManager::Find(const std::string& name) const
{
    auto found = fonts_.find(grNormaliseName(name));
    return found == fonts_.end() ? nullptr : found->second;
}

CGraphFont* cFontManager::LoadNG(const std::string& key, const std::string& path, int quality)
{
    if (CGraphFont* font = Find(key)) {
        font->AddRef();
        return font;
    }
    auto* font = new cFontNG(path, quality);
    // The font is not in the map yet, so dropping its only reference leaves no trace, and a later
    // call tries the file again.
    if (!font->IsLoaded()) {
        font->Release();
        return nullptr;
    }
    Register(key, font);
    return font;
}

void cFontManager::Register(const std::string& key, CGraphFont* font)
{
    // Normalised as in Find; otherwise a name with other case or slashes would miss its entry.
    fonts_[grNormaliseName(key)] = font;
}

// The caller gives no key, so the entry is searched by pointer. Returning right after the erase
// matters, as the iterator is no longer valid.
void cFontManager::Unregister(CGraphFont* font)
{
    for (auto entry = fonts_.begin(); entry != fonts_.end(); ++entry) {
        if (entry->second == font) {
            fonts_.erase(entry);
            return;
        }
    }
}

void cFontManager::Release(CGraphFont* font)
{
    if (font) {
        font->Release();
    }
}

CGraphFont* grFindFont(const std::string& name)
{
    return cFontManager::Instance()->Find(name);
}
