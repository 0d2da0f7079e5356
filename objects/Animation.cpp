// STAND-IN until the game object model exists.
#include "objects/Animation.h"

#include "framework/core/New.h"
#include "framework/media/Resources.h"

namespace Game {

Animation::Animation(const EngineRef<SpriteAnimation>& sprite, bool flipX, bool flipY)
    : sprite(sprite), mirrorX(flipX), mirrorY(flipY)
{
}

Animation::Animation(MetadataNative::Animation* record) : descriptor(record)
{
    RefreshFromDescriptor();
}

void Animation::RefreshFromDescriptor()
{
    if (seenRevision == descriptor->Revision) {
        return;
    }
    sprite = Resources::GetSpriteAnimation(descriptor->Path);
    seenRevision = descriptor->Revision;
}

float Animation::GetWidth() const
{
    return sprite->bounds.width;
}

float Animation::GetHeight() const
{
    return sprite->bounds.height;
}

void Animation::Draw(Renderer* renderer, const FloatPoint& position, const Color& colour)
{
    if (sprite) {
        sprite->Draw(*renderer, frame, position, mirrorX, mirrorY, colour);
    }
}

void Animation::DrawStretched(Renderer* renderer, const FloatRect& rect, float angle,
                              const FloatPoint& pivot, const Color& colour)
{
    if (sprite) {
        sprite->DrawTransformed(*renderer, frame, rect, mirrorX, mirrorY, angle, pivot, colour);
    }
}

HandleOf<Animation> NewAnimation(const String& path)
{
    return New<Animation>(Resources::GetSpriteAnimation(path), false, false);
}

HandleOf<Animation> NewAnimation(const char* path)
{
    return NewAnimation(String(path));
}

} // namespace Game
