#include "npcs/EndingGate.h"

#include "framework/render/Color.h"

namespace Game {

EndingGate::EndingGate(ObjectEditor* type)
{
    typeDescriptor = type;
    gateAnimation = NewAnimation("data\\images\\indian_gates");
    gateAnimation->cycleLimit = 1;
    acceptsTouch = false;
    hoverHighlight = false;
    selectable = false;
    opening = 0;
}

void EndingGate::Update(float dt)
{
    MapObject::Update(dt);
    if (opening != 0) {
        gateAnimation->elapsed += dt;
        gateAnimation->UpdateFrame();
    }
}

void EndingGate::UpdateBounds()
{
    FitToSprite(PlacedPosition(), gateAnimation.Get());
}

void EndingGate::Draw(Renderer* renderer)
{
    gateAnimation->Draw(renderer, PlacedPosition(), Color::White);
}

} // namespace Game
