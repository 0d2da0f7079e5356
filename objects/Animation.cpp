// STAND-IN until the game object model exists.
#include "objects/Animation.h"

#include "framework/core/New.h"
#include "framework/media/Resources.h"

namespace Game {

Animation::Animation(MetadataNative::Animation* record) : descriptor(record)
{
    RefreshFromDescriptor();
}

Animation::Animation(const String& path)
{
    sprite = Resources::GetSpriteAnimation(path);
}

void Animation::RefreshFromDescriptor()
{
    if (seenRevision == descriptor->Revision) {
        return;
    }
    sprite = Resources::GetSpriteAnimation(descriptor->Path);
    seenRevision = descriptor->Revision;
}

Handle NewAnimation(const String& path)
{
    return New<Animation>(path);
}

} // namespace Game
