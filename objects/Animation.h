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

// Plays one sprite animation of the animation list: the play time, turned into
// a frame by the play mode, with flips, a cycle count and an optional number
// of cycles. The owner advances `elapsed`; the animation only derives frames.
class Animation : public __BaseClass__ {
public:
    enum PlayMode : int32_t { Forward = 1, Reverse = 2, PingPong = 3, ReversePingPong = 4 };

    // Empty until Load.
    Animation() = default;
    // The given sprite (none is no error) with the two flips.
    Animation(const EngineRef<SpriteAnimation>& sprite, bool flipX, bool flipY);
    // Binds the sprite the record's Path names (none is no error).
    explicit Animation(MetadataNative::Animation* record);

    // The sprite of that name, unmirrored vertically, from the start. A name
    // the animation list lacks throws ProgramError naming the path.
    void Load(const String& path, bool mirror);
    // Binds the sprite again when the record's Revision moved since the last
    // binding; a name that finds no sprite leaves the animation without one.
    void RefreshFromDescriptor();
    // Derives `frame` and `cycles` from `elapsed`.
    void UpdateFrame();
    // True on the advance that wrapped into a new cycle, by the raw play mode.
    bool IsCycleDone() const;
    // Unless the last advance wrapped into a new cycle, advances elapsed by dt
    // and derives the frame, keeping the one before; true when it had wrapped.
    bool AdvanceUnlessCycleDone(float dt);
    void Rewind();
    // The sprite's size; only for animations that have one.
    float GetWidth() const;
    float GetHeight() const;
    // The current frame at the position (plus the record's offset).
    void Draw(Renderer* renderer, const FloatPoint& position, const Color& colour);
    // The current frame stretched into the rectangle and turned by angle about
    // the pivot (fractions of the rectangle).
    void DrawStretched(Renderer* renderer, const FloatRect& rect, float angle,
                       const FloatPoint& pivot, const Color& colour);
    // The record's offset, (0, 0) without a record.
    FloatPoint Offset() const;

    MetadataNative::Animation* descriptor = nullptr;
    int32_t playMode = 0;
    int32_t seenRevision = 0;
    EngineRef<SpriteAnimation> sprite;
    float elapsed = 0.0f;
    float frameTime = 0.1f;
    bool mirrorX = false;
    bool mirrorY = false;
    int32_t frame = 0;
    // The frame before the owner's last advance; the owner copies it.
    int32_t previousFrame = 0;
    int32_t cycles = 0;
    // Below 1: plays endlessly.
    int32_t cycleLimit = -1;

private:
    void ResetPlay();
};

// A new animation of the sprite of that name; a missing one throws ProgramError.
HandleOf<Animation> NewAnimation(const char* path);
HandleOf<Animation> NewAnimation(const String& path);
// The decorative lizard's west-side walk.
HandleOf<Animation> NewLizardWalkAnimation(bool mirror);

} // namespace Game
