// STAND-IN until info icons are built.
#include "gui/InfoIcon.h"

namespace Game {

InfoIcon::InfoIcon(const String& imagePath) : animation(NewAnimation(imagePath)) {}

void InfoIcon::Appear(float)
{
    visible = true;
    animation->Rewind();
}

void InfoIcon::Disappear(float)
{
    visible = false;
}

void InfoIcon::Draw(Renderer* renderer)
{
    if (visible) {
        animation->Draw(renderer,
                        {x - animation->GetWidth() * 0.5f, y - animation->GetHeight() * 0.5f},
                        Color::White);
    }
}

} // namespace Game
