/*
 * Keeps the table from normalised names to textures. Insert also stores the key in the texture's
 * mapKey_, which lets Erase work from the texture alone; an empty mapKey_ means not registered.
 */
#include "engine/graphics/TextureMap.h"

#include "engine/graphics/CBaseTexture.h"

#include <unordered_map>
#include <vector>

namespace {

using Map = std::unordered_map<std::string, CBaseTexture*>;

// Built on the first call. Statics are destroyed in reverse order of construction, so an owner
// that calls EnsureCreated while being constructed is destroyed before the map.
Map& Textures()
{
    static Map map(8);
    return map;
}

int g_generatedTextureNames = 0;

} // namespace

std::string grNormaliseName(const std::string& name)
{
    std::string key = name;
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        } else if (c == '/') {
            c = '\\';
        }
    }
    return key;
}

bool TextureMap::Insert(const std::string& name, CBaseTexture* texture)
{
    std::string key = grNormaliseName(name);
    if (!Textures().emplace(key, texture).second) {
        return false;
    }
    texture->mapKey_ = std::move(key);
    return true;
}

bool TextureMap::InsertGenerated(CBaseTexture* texture)
{
    return Insert(std::to_string(g_generatedTextureNames++), texture);
}

CBaseTexture* TextureMap::Find(const std::string& name)
{
    const auto entry = Textures().find(grNormaliseName(name));
    return entry != Textures().end() ? entry->second : nullptr;
}

bool TextureMap::Erase(CBaseTexture* texture)
{
    if (texture->mapKey_.empty()) {
        return false;
    }
    Textures().erase(texture->mapKey_);
    texture->mapKey_.clear();
    return true;
}

void TextureMap::ForEach(const std::function<void(CBaseTexture&)>& visit)
{
    for (const auto& [key, texture] : Textures()) {
        visit(*texture);
    }
}

void TextureMap::EnsureCreated()
{
    Textures();
}

void TextureMap::DeleteAll()
{
    std::vector<CBaseTexture*> textures;
    for (auto& [key, texture] : Textures()) {
        // Keys are cleared and the map emptied before the first delete, so an Erase call from a
        // destructor returns early and cannot disturb this loop.
        texture->mapKey_.clear();
        textures.push_back(texture);
    }
    Textures().clear();
    for (CBaseTexture* texture : textures) {
        delete texture;
    }
}
