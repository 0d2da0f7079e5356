/*
 * Holds sprites in a list for registration order, with one map from key to list position and
 * another from sprite to key. The three must change together. List iterators stay valid while
 * other entries come and go, which is what lets the first map store them.
 */
#include "engine/graphics/SpriteRegistry.h"

#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/TextureMap.h"

#include <list>
#include <unordered_map>

namespace {

struct Registry {
    std::list<CBaseSprite*> order;
    std::unordered_map<std::string, std::list<CBaseSprite*>::iterator> byKey{8};
    std::unordered_map<const CBaseSprite*, std::string> keys;
};

Registry& Sprites()
{
    static Registry registry;
    return registry;
}

int g_generatedSpriteNames = 0;

} // namespace

bool SpriteRegistry::Register(const std::string& name, CBaseSprite* sprite)
{
    Registry& r = Sprites();
    const std::string key =
        name.empty() ? std::to_string(g_generatedSpriteNames++) : grNormaliseName(name);
    // A sprite already registered is refused as well, even under a new name.
    if (r.byKey.contains(key) || r.keys.contains(sprite)) {
        return false;
    }
    r.byKey.emplace(key, r.order.insert(r.order.end(), sprite));
    r.keys.emplace(sprite, key);
    return true;
}

CBaseSprite* SpriteRegistry::Find(const std::string& name)
{
    const auto entry = Sprites().byKey.find(grNormaliseName(name));
    return entry != Sprites().byKey.end() ? *entry->second : nullptr;
}

// Looks up the address alone and does not read the sprite.
bool SpriteRegistry::Contains(const CBaseSprite* sprite)
{
    return Sprites().keys.contains(sprite);
}

void SpriteRegistry::Remove(const CBaseSprite* sprite)
{
    Registry& r = Sprites();
    const auto key = r.keys.find(sprite);
    if (key == r.keys.end()) {
        return;
    }
    const auto entry = r.byKey.find(key->second);
    r.order.erase(entry->second);
    r.byKey.erase(entry);
    r.keys.erase(key);
}

// The visitor must not remove the sprite it is given, as the loop steps on from that list node.
void SpriteRegistry::ForEach(const std::function<void(CBaseSprite&)>& visit)
{
    for (CBaseSprite* sprite : Sprites().order) {
        visit(*sprite);
    }
}

void SpriteRegistry::DeleteAll()
{
    Registry& r = Sprites();
    std::list<CBaseSprite*> sprites;
    // The registry is emptied before the first delete, so a call back into it during deletion
    // finds nothing and cannot disturb this loop.
    sprites.swap(r.order);
    r.byKey.clear();
    r.keys.clear();
    for (CBaseSprite* sprite : sprites) {
        delete sprite;
    }
}
