#include "engine/graphics/Sprites.h"

#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/SpriteRegistry.h"

CBaseSprite* grRetainSprite(CBaseSprite* sprite)
{
    if (sprite != nullptr) {
        ++sprite->refCount;
    }
    return sprite;
}

void grReleaseSprite(CBaseSprite* sprite)
{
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
    return sprite != nullptr ? sprite->period : 0;
}

void grSetSpriteAnimation(CBaseSprite* sprite, int period, int frameCount)
{
    if (sprite != nullptr) {
        sprite->EnsureLoaded();
        sprite->SetAnimation(period, frameCount);
    }
}
