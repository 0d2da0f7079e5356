// STAND-IN until the game object model exists: an animation bound to a
// settings record, as the metadata wrappers make it, or to a named sprite,
// drawn at its first frame as the widgets draw it.
#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/HandleOf.h"
#include "framework/core/ResourceRef.h"
#include "framework/core/String.h"
#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/FloatRect.h"
#include "framework/render/SpriteAnimation.h"
#include "metadata/native/VisualRecords.h"

#include <cstdint>

class Renderer;

namespace Game {

// Plays one sprite animation of the animation list.
class Animation : public __BaseClass__ {
public:
    // The given sprite (none is no error) with the two flips.
    Animation(const EngineRef<SpriteAnimation>& sprite, bool flipX, bool flipY);
    // Binds the sprite the record's Path names (none is no error).
    explicit Animation(MetadataNative::Animation* record);

    // Binds the sprite again when the record's Revision moved since the last
    // binding; a name that finds no sprite leaves the animation without one.
    void RefreshFromDescriptor();
    // The sprite's size; only for animations that have one.
    float GetWidth() const;
    float GetHeight() const;
    // The current frame at the position.
    void Draw(Renderer* renderer, const FloatPoint& position, const Color& colour);
    // The current frame stretched into the rectangle and turned by angle about
    // the pivot (fractions of the rectangle).
    void DrawStretched(Renderer* renderer, const FloatRect& rect, float angle,
                       const FloatPoint& pivot, const Color& colour);

    MetadataNative::Animation* descriptor = nullptr;
    int32_t seenRevision = 0;
    EngineRef<SpriteAnimation> sprite;
    float elapsed = 0.0f;
    float frameTime = 0.1f;
    bool mirrorX = false;
    bool mirrorY = false;
    int32_t frame = 0;
    int32_t previousFrame = 0;
    int32_t cycles = 0;
    // Below 1: plays endlessly.
    int32_t cycleLimit = -1;
};

// A new animation of the sprite of that name (none is no error).
HandleOf<Animation> NewAnimation(const char* path);
HandleOf<Animation> NewAnimation(const String& path);

} // namespace Game
