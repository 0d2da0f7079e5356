// STAND-IN until the game object model exists: an animation bound to a
// settings record, as the metadata wrappers make it.
#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/ResourceRef.h"
#include "framework/render/SpriteAnimation.h"
#include "metadata/native/VisualRecords.h"

#include <cstdint>

namespace Game {

// Plays one sprite animation of the animation list.
class Animation : public __BaseClass__ {
public:
    // Binds the sprite the record's Path names (none is no error).
    explicit Animation(MetadataNative::Animation* record);
    // Binds the sprite of that name, without a record (none is no error).
    explicit Animation(const String& path);

    // Binds the sprite again when the record's Revision moved since the last
    // binding; a name that finds no sprite leaves the animation without one.
    void RefreshFromDescriptor();

    MetadataNative::Animation* descriptor = nullptr;
    int32_t seenRevision = 0;
    ResourceRef<SpriteAnimation> sprite;
    float elapsed = 0.0f;
    float frameTime = 0.1f;
    int32_t frame = 0;
    int32_t previousFrame = 0;
    int32_t cycles = 0;
    // Below 1: plays endlessly.
    int32_t cycleLimit = -1;
};

// A new animation of the sprite of that name, in the object table.
Handle NewAnimation(const String& path);

} // namespace Game
