// STAND-IN until the result stars are built.
#include "hud/LevelCompletedStarSlot.h"

#include "framework/render/Color.h"

namespace Game {

LevelCompletedStarSlot::LevelCompletedStarSlot()
{
    Init();
}

void LevelCompletedStarSlot::Init()
{
    slotImage = NewAnimation("data\\images\\gui\\dialog_window\\star_slot");
    image = NewAnimation("data\\images\\gui\\dialog_window\\star");
    w = slotImage->GetWidth();
    h = slotImage->GetHeight();
}

void LevelCompletedStarSlot::Draw(Renderer* renderer)
{
    slotImage->Draw(renderer, {x, y}, Color::White);
}

void LevelCompletedStarSlot::OnStarArrived(Handle) {}

} // namespace Game
