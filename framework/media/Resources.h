#pragma once

#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"

class Font;
class Image;
class KeyframeAnimation;
class MusicStream;
class ParticleEffect;
class PathMap;
class Renderer;
class SoundSample;
class SpriteAnimation;

// The game's media by name. Images, fonts, sounds, music and navigation maps
// load on their first request and are then shared by every request whose
// name differs only in letter case or in '/' against '\'. Sprite animations
// are listed at start-up and read on the first request of a name in their
// folders; particle effects are made anew each time.
//
// A missing image or frame image is logged once and stands as an empty
// image (it draws nothing and hit-tests -1); a font that cannot be read is
// logged and stands with what it read (at least an empty table).
class Resources {
public:
    static EngineRef<Image> GetImage(const String& path);
    static EngineRef<Font> GetFont(const String& name);
    static EngineRef<SoundSample> GetSound(const String& name);
    static EngineRef<MusicStream> GetMusic(const String& path);
    // Defined with the navigation maps, which the game reads.
    static EngineRef<PathMap> GetNavigationMap(const String& path);
    // An empty reference for a name that no listed description holds.
    static EngineRef<SpriteAnimation> GetSpriteAnimation(const String& name);
    static EngineRef<ParticleEffect> GetParticleEffect(const String& name);
    // A new animation for every request, loaded and started.
    static EngineRef<KeyframeAnimation> GetKeyframeAnimation(const String& path);

    // False, entering nothing, when the key is taken.
    static bool AddSpriteAnimation(const String& key, const EngineRef<SpriteAnimation>& animation);
    // Asked with a key that no entered animation has; reads what may hold it.
    using SpriteAnimationSource = void (*)(const String& key);
    // Until Clear; null for none.
    static void SetSpriteAnimationSource(SpriteAnimationSource source);

    // On a screen change: the renderer's current texture (when there is a
    // renderer), then the frame images of animations and the images that
    // nothing but the caches holds are let go.
    static void PurgeUnused(Renderer* renderer);
    // At shut-down, in the order fonts, sprite animations, navigation maps,
    // images, sound samples, music.
    static void Clear();

    // The cache key of a name: lower case, every '/' a '\'.
    static String Key(const String& name);

private:
    // Defined with GetNavigationMap.
    static void ClearNavigationMaps();
};
