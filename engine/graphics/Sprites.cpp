/*
 * Creates, shares and releases sprites on top of the registry, which decides whether a name is
 * already loaded. New sprites pass through grInitSprite, which registers, names and loads them and
 * gives up those without a size. Release relies on the registry too, so a sprite must be
 * registered for its count to have any effect.
 */
#include "engine/graphics/Sprites.h"

#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/SpriteRegistry.h"
#include "engine/graphics/cResManager.h"

CBaseSprite* grRetainSprite(CBaseSprite* sprite)
{
    if (sprite != nullptr) {
        ++sprite->refCount;
    }
    return sprite;
}

void grReleaseSprite(CBaseSprite* sprite)
{
    // Membership is tested before the count is touched, so a pointer that has left the registry is
    // not read.
    if (sprite == nullptr || !SpriteRegistry::Contains(sprite)) {
        return;
    }
    if (--sprite->refCount == 0) {
        SpriteRegistry::Remove(sprite);
        delete sprite;
    }
}

int grGetSpriteFrameCount(CBaseSprite* sprite)
{
    if (sprite == nullptr) {
        return 0;
    }
    sprite->EnsureLoaded();
    return int(sprite->frames.size());
}

int grGetSpriteAnimPeriod(CBaseSprite* sprite)
{
    // Reads the stored period without loading the sprite.
    return sprite != nullptr ? sprite->period : 0;
}

void grSetSpriteAnimation(CBaseSprite* sprite, int period, int frameCount)
{
    if (sprite != nullptr) {
        sprite->EnsureLoaded();
        sprite->SetAnimation(period, frameCount);
    }
}

namespace {

// Loads a sprite not yet registered under the name.
CBaseSprite* LoadNew(const std::string& path, const char* alphaName)
{
    return grInitSprite(new CBaseSprite(), path, alphaName, gGraphics.defaultSpriteQuality);
}

} // namespace

CBaseSprite* grInitSprite(CBaseSprite* sprite, const std::string& name, const char* alphaName,
                          int quality)
{
    if (sprite == nullptr) {
        return nullptr;
    }
    // Registration comes before loading because grReleaseSprite below acts only on registered
    // sprites.
    SpriteRegistry::Register(name, sprite);
    sprite->SetNames(name, alphaName != nullptr ? alphaName : "");
    sprite->Reload(quality);
    sprite->EnsureLoaded();
    if (sprite->width == 0 || sprite->height == 0) {
        grReleaseSprite(sprite);
        return nullptr;
    }
    return sprite;
}

CBaseSprite* grCreateSprite(const std::string& name, const char* alphaName, int quality)
{
    if (name.empty()) {
        return nullptr;
    }
    // The existing sprite comes back as it is: the alpha name and quality passed here are ignored
    // and its count does not change.
    if (CBaseSprite* registered = SpriteRegistry::Find(name)) {
        return registered;
    }
    return grInitSprite(new CBaseSprite(), name, alphaName,
                        quality < 0 ? gGraphics.defaultSpriteQuality : quality);
}

CBaseSprite* grLoadSprite(const std::string& resourceName, const char* alphaName)
{
    const sSpriteInfo* info = cResManager::Instance()->GetSpriteInfo(resourceName.c_str());
    const std::string& path = info != nullptr ? info->path : resourceName;
    // The lookup uses the description's path, so two resource names with one path share a sprite.
    // A shared sprite keeps its settings; the description's animation and localized flag are
    // applied only when the sprite is first loaded here.
    if (CBaseSprite* registered = SpriteRegistry::Find(path)) {
        return grRetainSprite(registered);
    }
    CBaseSprite* sprite = LoadNew(path, alphaName);
    if (sprite != nullptr && info != nullptr) {
        if (info->anim) {
            sprite->EnsureLoaded();
            sprite->SetAnimation(info->time, info->frames);
        }
        sprite->localized = info->localized;
    }
    return sprite;
}

void grInitEmptySprite(CBaseSprite* sprite, int width, int height)
{
    if (sprite == nullptr) {
        return;
    }
    SpriteRegistry::Register(sprite->GetName() != nullptr ? sprite->GetName() : "", sprite);
    sprite->width = sprite->fullWidth = int16_t(width);
    sprite->height = sprite->fullHeight = int16_t(height);
    // The size must be set by now, since the new piece is built from it.
    grClearFrames(sprite);
}

void grClearFrames(CBaseSprite* sprite)
{
    if (sprite == nullptr) {
        return;
    }
    SpritePiece piece;
    piece.textureRight = uint16_t(sprite->width);
    piece.textureBottom = uint16_t(sprite->height);
    // Pieces hold counted texture references, so these are given back before the rows are
    // replaced.
    for (auto& row : sprite->frames) {
        for (SpritePiece& old : row) {
            grReleasePieceTexture(old);
        }
    }
    sprite->frames = {{piece}};
}
