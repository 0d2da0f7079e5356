/*
 * Hands out the game's media from one cache per kind, keyed by the normalised name. Images, fonts,
 * sounds and music go through GetCached, which calls a loader on a miss and enters the result.
 * Sprite animations are instead entered from outside through AddSpriteAnimation, with a source
 * callback asked on a miss, while particle effects and keyframe animations bypass the caches.
 * PurgeUnused trims images between screens, and Clear empties everything.
 */
#include "framework/media/Resources.h"

#include "engine/config/Log.h"
#include "framework/anim/KeyframeAnimation.h"
#include "framework/core/Map.h"
#include "framework/core/ProgramError.h"
#include "framework/media/Font.h"
#include "framework/media/MusicStream.h"
#include "framework/media/ParticleEffect.h"
#include "framework/media/ResourceCache.h"
#include "framework/media/SoundSample.h"
#include "framework/render/Image.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"

#include <memory>

namespace {

ResourceCache<Font> gFontCache;
ResourceCache<SpriteAnimation> gSpriteAnimationMap;
ResourceCache<Image> gImageCache;
ResourceCache<SoundSample> gSoundCache;
ResourceCache<MusicStream> gMusicCache;
// Keys of the images already reported missing, so each is logged once.
Map<String, uint8_t> gMissingImages;
Resources::SpriteAnimationSource gSpriteAnimationSource = nullptr;

// The cache's own reference counts as one, so a count of 1 or less means nobody else holds the
// record.
bool OnlyCached(const ResourceRecord& record)
{
    return ResourceTable::ReferenceCount(record.slot) <= 1;
}

// Always returns an image, which the caller's EngineRef takes over. The empty one made on failure
// is cached like any other, so the file is not tried again until a purge drops it; gMissingImages
// outlasts the purge and keeps the log quiet.
Image* LoadImage(const String& path)
{
    auto image = std::make_unique<Image>();
    try {
        image->LoadFromFile(path);
    } catch (const ProgramError& error) {
        const String key = Resources::Key(path);
        if (gMissingImages.IndexOfKey(key) < 0) {
            gMissingImages.Insert(key, 1);
            LogPrintf("Image \"%s\" cannot be loaded (%s); nothing is drawn for it", path.Chars(),
                      error.what());
        }
        // A new object, so that nothing half loaded remains in the image.
        image = std::make_unique<Image>();
    }
    return image.release();
}

Font* LoadFont(const String& name)
{
    auto font = std::make_unique<Font>();
    font->Load(name);
    return font.release();
}

} // namespace

// "Gfx/Hero.PNG" becomes "gfx\hero.png".
String Resources::Key(const String& name)
{
    String key = name.ToLower();
    for (int32_t i = 0; i < key.Length(); ++i) {
        if (key[i] == '/') {
            *key.CharAt(i) = '\\';
        }
    }
    return key;
}

EngineRef<Image> Resources::GetImage(const String& path)
{
    return GetCached(gImageCache, path, LoadImage);
}

EngineRef<Font> Resources::GetFont(const String& name)
{
    return GetCached(gFontCache, name, LoadFont);
}

EngineRef<SoundSample> Resources::GetSound(const String& name)
{
    return GetCached(gSoundCache, name, [](const String& n) { return new SoundSample(n); });
}

EngineRef<MusicStream> Resources::GetMusic(const String& path)
{
    return GetCached(gMusicCache, path, [](const String& p) { return new MusicStream(p); });
}

// The source returns nothing itself: what it reads has to be entered through AddSpriteAnimation,
// which is why the map is searched a second time. The result is empty if the name is still
// unknown.
EngineRef<SpriteAnimation> Resources::GetSpriteAnimation(const String& name)
{
    const String key = Key(name);
    EngineRef<SpriteAnimation> found = FindCached(gSpriteAnimationMap, key);
    if (found.IsNull() && gSpriteAnimationSource != nullptr) {
        gSpriteAnimationSource(key);
        found = FindCached(gSpriteAnimationMap, key);
    }
    return found;
}

void Resources::SetSpriteAnimationSource(SpriteAnimationSource source)
{
    gSpriteAnimationSource = source;
}

EngineRef<ParticleEffect> Resources::GetParticleEffect(const String& name)
{
    return EngineRef<ParticleEffect>(new ParticleEffect(name));
}

EngineRef<KeyframeAnimation> Resources::GetKeyframeAnimation(const String& path)
{
    return EngineRef<KeyframeAnimation>(new KeyframeAnimation(path));
}

// The first animation entered under a key stays; a later one does not replace it.
bool Resources::AddSpriteAnimation(const String& key, const EngineRef<SpriteAnimation>& animation)
{
    const String normal = Key(key);
    if (gSpriteAnimationMap.IndexOfKey(normal) >= 0) {
        return false;
    }
    gSpriteAnimationMap.Insert(normal, animation);
    return true;
}

// The order matters: the renderer's texture goes first, because its reference would keep that
// image's count above the cache's own. Animations unload their frame images before the image cache
// is scanned, so those can go in the same pass. The animations themselves stay listed.
void Resources::PurgeUnused(Renderer* renderer)
{
    if (renderer != nullptr) {
        renderer->SetTexture(ResourceRef<Image>());
    }
    for (auto& entry : gSpriteAnimationMap) {
        if (OnlyCached(*entry.value.Get())) {
            entry.value->UnloadImages();
        }
    }
    // The index moves on only when nothing was removed, as the next entry takes the freed place.
    for (int32_t i = 0; i < gImageCache.Count();) {
        if (OnlyCached(*gImageCache.EntryAt(i).value.Get())) {
            gImageCache.RemoveAt(i);
        } else {
            ++i;
        }
    }
}

void Resources::Clear()
{
    gFontCache.Clear();
    gSpriteAnimationMap.Clear();
    gSpriteAnimationSource = nullptr;
    ClearNavigationMaps();
    gImageCache.Clear();
    gSoundCache.Clear();
    gMusicCache.Clear();
    gMissingImages.Clear();
}
