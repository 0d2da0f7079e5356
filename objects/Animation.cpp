// STAND-IN until the game object model exists.
#include "objects/Animation.h"

#include "framework/media/Resources.h"

namespace Game {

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

} // namespace Game
