#pragma once

#include <functional>
#include <string>

class CBaseSprite;

// The one registry of sprites by key (the name lower-cased, '/' turned into
// '\'; a sprite without a name gets the next number of a counter starting at
// 0). An existing key is never overwritten. Visits run in registration
// order. Main thread only.
class SpriteRegistry {
public:
    // False (the sprite stays unregistered) when the key exists.
    static bool Register(const std::string& name, CBaseSprite* sprite);
    static CBaseSprite* Find(const std::string& name);
    static bool Contains(const CBaseSprite* sprite);
    static void Remove(const CBaseSprite* sprite);
    static void ForEach(const std::function<void(CBaseSprite&)>& visit);
    // Every sprite deleted and the registry emptied.
    static void DeleteAll();
};
