/*
 * Shows one of two water-lily pictures at its descriptor's position, with a small vertical bob.
 * The constructor picks the picture from the type's variant, Update advances the bob's phase, and
 * Draw applies it to the height only.
 */
#include "environment/Lily.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "framework/render/Random.h"
#include "framework/render/SpriteAnimation.h"

#include <cmath>

namespace Game {

namespace {

constexpr const char* kLilyPictures[] = {"data\\images\\objects\\water_lily\\leaf",
                                         "data\\images\\objects\\water_lily\\flower"};
// Drawn under the objects of layer 0.
constexpr int32_t kLilyLayer = -3;
constexpr float kLilyBob = 0.5f;

} // namespace

Lily::Lily(ObjectEditor* type)
{
    typeDescriptor = type;
    // Guards the index into the two picture paths; for other variants animation stays empty, which
    // UpdateBounds and Draw test for.
    if (type->Variant == 0 || type->Variant == 1) {
        animation = NewAnimation(kLilyPictures[type->Variant]);
    }
    layer = kLilyLayer;
    // A random start keeps neighbouring lilies from bobbing in unison.
    bobPhase = Random::Float(0.0f, 10.0f);
}

void Lily::Update(float dt)
{
    bobPhase += dt;
}

void Lily::UpdateBounds()
{
    if (!animation || instanceDescriptor == nullptr) {
        return;
    }
    // The rectangle comes from the sprite's own bounds and leaves out the bob, so it stays still
    // while the picture moves.
    const FloatRect& bounds = animation->sprite.Get()->bounds;
    x = static_cast<float>(instanceDescriptor->X) + bounds.x;
    y = static_cast<float>(instanceDescriptor->Y) + bounds.y;
    w = bounds.width;
    h = bounds.height;
}

void Lily::Draw(Renderer* renderer)
{
    if (!animation) {
        return;
    }
    // The time never advances: the first frame shows.
    const float bob = kLilyBob * std::sin(2.0f * bobPhase);
    animation->Draw(renderer,
                    {static_cast<float>(instanceDescriptor->X),
                     static_cast<float>(instanceDescriptor->Y) + bob},
                    Color::White);
}

} // namespace Game
