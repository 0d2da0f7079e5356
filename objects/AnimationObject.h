#pragma once

#include "framework/core/HandleOf.h"
#include "framework/core/String.h"
#include "framework/render/Color.h"
#include "objects/Animation.h"
#include "objects/GameObject.h"

namespace Game {

// A plain animated sprite: the object of every kind descriptor that is not of
// a subclass. It never advances its animation's time itself.
class AnimationObject : public GameObject {
public:
    // A missing sprite throws ProgramError naming the path.
    explicit AnimationObject(const char* path);
    explicit AnimationObject(const String& path);

    // The animation of that name in white, then the bounds again.
    void SetAnimation(const String& path);
    // At the placement plus the sprite's placement offset, at the sprite's size.
    void UpdateBounds() override;
    void Draw(Renderer* renderer) override;

    HandleOf<Animation> animation;
    Color colour = Color::White;
};

} // namespace Game
