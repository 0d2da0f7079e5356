#pragma once

#include <functional>
#include <string>

class CBaseTexture;

// The one map of textures by name. Keys are names lower-cased (ASCII letters)
// with '/' turned into '\'; a texture without a name gets the next number of
// a counter starting at 0 as its key. Main thread only.
class TextureMap {
public:
    // False (and the texture stays unregistered) when the key exists.
    static bool Insert(const std::string& name, CBaseTexture* texture);
    static bool InsertGenerated(CBaseTexture* texture);
    static CBaseTexture* Find(const std::string& name);
    // False when the texture was not registered.
    static bool Erase(CBaseTexture* texture);
    // In map order.
    static void ForEach(const std::function<void(CBaseTexture&)>& visit);
    // Every texture deleted, whatever its count; the map is emptied.
    static void DeleteAll();
    // For owners whose destruction at exit releases textures.
    static void EnsureCreated();
};

// The registries' key for a name.
std::string grNormaliseName(const std::string& name);
