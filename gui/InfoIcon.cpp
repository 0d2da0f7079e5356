// STAND-IN until info icons are built.
#include "gui/InfoIcon.h"

#include "framework/render/Math.h"
#include "gui/WidgetStyle.h"

#include <algorithm>

namespace Game {

InfoIcon::InfoIcon(const String& imagePath) : animation(NewAnimation(imagePath))
{
    typeDescriptor = &ownDescriptor;
    w = animation->GetWidth();
    h = animation->GetHeight();
}

void InfoIcon::Change(bool show, float wait)
{
    if (visible == show) {
        return;
    }
    visible = show;
    if (show) {
        animation->Rewind();
    }
    delay = wait;
    if (wait < 0.0f) {
        alpha = show ? 1.0f : 0.0f;
        delay = -1.0f;
    }
}

void InfoIcon::Appear(float wait)
{
    Change(true, wait);
}

void InfoIcon::Disappear(float wait)
{
    Change(false, wait);
}

void InfoIcon::Update(float dt)
{
    if (delay > 0.0f) {
        delay = std::max(delay - dt, 0.0f);
    }
    if (delay == 0.0f) {
        alpha = StepFade(alpha, visible, 3.0f, dt);
    }
    animation->elapsed += dt;
}

void InfoIcon::Draw(Renderer* renderer)
{
    if (alpha > 0.0f) {
        animation->Draw(renderer, {Math::Round(x), Math::Round(y)}, WhiteAlpha(alpha));
    }
}

} // namespace Game
