/*
 * Plays a gate's opening animation while opening is non-zero and holds its last frame; a gate
 * without a picture passes through Update and Draw untouched.
 */
#include "npcs/EndingGate.h"

#include "descriptors/ObjectEditor.h"
#include "framework/render/Color.h"
#include "framework/render/SpriteAnimation.h"

namespace Game {

EndingGate::EndingGate(ObjectEditor* type)
{
    typeDescriptor = type;
    // Other variants have no picture, and nothing to show or open.
    if (type->Variant == 0) {
        gateAnimation = NewAnimation("data\\images\\indian_gates");
        gateAnimation->Rewind();
    }
    acceptsTouch = false;
    hoverHighlight = false;
    selectable = false;
    opening = 0;
}

void EndingGate::Update(float dt)
{
    MapObject::Update(dt);
    // Frames count from 0, so with 10 of them the clock stops at frame 9 and the open gate stays
    // as it is. A missing animation or sprite ends here too.
    if (opening == 0 || !gateAnimation || !gateAnimation->sprite ||
        gateAnimation->frame + 1 >= gateAnimation->sprite->FrameCount()) {
        return;
    }
    gateAnimation->previousFrame = gateAnimation->frame;
    gateAnimation->elapsed += dt;
    gateAnimation->UpdateFrame();
}

void EndingGate::UpdateBounds()
{
    FitToSprite(PlacedPosition(), gateAnimation.Get());
}

void EndingGate::Draw(Renderer* renderer)
{
    if (gateAnimation) {
        gateAnimation->Draw(renderer, PlacedPosition(), Color::White);
    }
}

} // namespace Game
