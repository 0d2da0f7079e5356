/*
 * Shows a piece of scenery whose look comes from the kinds table, and ties a separate shadow
 * object to it. Init loads the picture and puts the shadow on the screen; UpdateBounds copies the
 * placed point into ownPlacement, which the shadow reads through a pointer. A kind without a look
 * leaves main empty, so the other methods test it before use.
 */
#include "environment/DecorationObject.h"

#include "descriptors/ObjectEditor.h"
#include "environment/DecorationKinds.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "framework/render/SpriteAnimation.h"

namespace Game {

DecorationObject::DecorationObject(Handle screen, ObjectEditor* type)
{
    Init(screen, type);
}

DecorationObject::~DecorationObject()
{
    // The shadow points into this object's ownPlacement, so the pointer has to be cleared before
    // that member goes.
    if (shadow) {
        shadow->instanceDescriptor = nullptr;
    }
}

bool DecorationObject::HasKind(int32_t kind)
{
    return FindDecorationLook(kind).has_value();
}

void DecorationObject::Init(Handle screen, ObjectEditor* type)
{
    static constexpr int32_t kShadowLayer = -2;
    static constexpr float kLatestStart = 4.0f;
    static constexpr float kSlowestFrameShare = 0.75f;
    shadow = HandleOf<AnimationObject>();
    bobs = false;
    // Sin(2 * phase) repeats every Pi, so this range covers one whole bob.
    bobPhase = Random::Float(0.0f, Math::Pi);
    const std::optional<DecorationLook> look =
        type != nullptr ? FindDecorationLook(type->Variant) : std::nullopt;
    if (!look) {
        return;
    }
    main = NewAnimation(look->image);
    if (!look->shadow.IsEmpty()) {
        shadow = New<AnimationObject>(look->shadow);
    }
    layer = look->layer;
    main->mirrorX = look->mirror;
    bobs = look->bob;
    if (shadow) {
        shadow->instanceDescriptor = &ownPlacement;
        shadow->layer = kShadowLayer;
        shadow->acceptsTouch = false;
        GameScreen::Add(screen, shadow);
    }
    // A single-frame picture has nothing to put out of step.
    if (main->sprite && main->sprite->FrameCount() > 1) {
        Animation& picture = *main;
        // A frame time of 0.1 becomes something from 0.075 to 0.1, so the picture runs at its own
        // speed or up to a third faster.
        picture.frameTime =
            Random::Float(kSlowestFrameShare * picture.frameTime, picture.frameTime);
        picture.previousFrame = picture.frame;
        picture.elapsed += Random::Float(0.0f, kLatestStart);
        picture.UpdateFrame();
    }
}

void DecorationObject::OnRemove(Handle screen)
{
    GameObject::OnRemove(screen);
    if (shadow) {
        GameScreen::Remove(screen, shadow);
    }
}

void DecorationObject::Update(float dt)
{
    if (main) {
        main->previousFrame = main->frame;
        main->elapsed += dt;
        main->UpdateFrame();
    }
    bobPhase += dt;
}

void DecorationObject::UpdateBounds()
{
    const FloatPoint at = PlacedPosition();
    if (main && main->sprite) {
        const FloatRect& bounds = main->sprite->bounds;
        x = at.x + bounds.x;
        y = at.y + bounds.y;
        w = bounds.width;
        h = bounds.height;
    } else {
        x = at.x;
        y = at.y;
        w = h = 0.0f;
    }
    // Cut to whole numbers, so 12.7 becomes 12. This has to be done before the shadow refits its
    // own bounds.
    ownPlacement.X = static_cast<int32_t>(at.x);
    ownPlacement.Y = static_cast<int32_t>(at.y);
    // Its rectangle, and so its place in the drawing order, follows.
    if (shadow) {
        shadow->UpdateBounds();
    }
}

void DecorationObject::Draw(Renderer* renderer)
{
    if (!main) {
        return;
    }
    // Swings between -1 and 1, with one full bob about every 3.14 s. Only the drawing moves; the
    // bounds stay put.
    const float lift = bobs ? Math::Sin(2.0f * bobPhase) : 0.0f;
    const FloatPoint at = PlacedPosition();
    main->Draw(renderer, {at.x, at.y + lift}, Color::White);
}

} // namespace Game
