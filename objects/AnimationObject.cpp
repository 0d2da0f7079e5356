/*
 * Shows one animation as a game object. Setting a path creates the animation, and the bounds then
 * follow from its sprite and the placement, if there is one. Drawing starts from the raw placement
 * instead of the bounds, because the bounds already contain the sprite's offset.
 */
#include "objects/AnimationObject.h"

#include "descriptors/GameObjectEditor.h"

namespace Game {

AnimationObject::AnimationObject(const char* path) : AnimationObject(String(path)) {}

AnimationObject::AnimationObject(const String& path)
{
    SetAnimation(path);
}

void AnimationObject::SetAnimation(const String& path)
{
    // The animation must exist before UpdateBounds, which reads its sprite.
    animation = NewAnimation(path);
    colour = Color::White;
    UpdateBounds();
}

void AnimationObject::UpdateBounds()
{
    const SpriteAnimation& sprite = *animation->sprite.Get();
    // Without a placement, x and y stay as they are and only the size changes.
    if (instanceDescriptor != nullptr) {
        x = static_cast<float>(instanceDescriptor->X) + sprite.bounds.x;
        y = static_cast<float>(instanceDescriptor->Y) + sprite.bounds.y;
    }
    w = sprite.bounds.width;
    h = sprite.bounds.height;
}

void AnimationObject::Draw(Renderer* renderer)
{
    // With X = 100 and a sprite offset of -20, x is 80 but drawing starts at 100.
    const FloatPoint position = instanceDescriptor != nullptr
                                    ? FloatPoint{static_cast<float>(instanceDescriptor->X),
                                                 static_cast<float>(instanceDescriptor->Y)}
                                    : FloatPoint{x, y};
    animation->Draw(renderer, position, colour);
}

} // namespace Game
