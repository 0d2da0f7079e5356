#include "hud/DemolitionButtonArrowTip.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/Math.h"
#include "gui/GUI.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

// Down and to the left of the button's centre, turned to point at it.
constexpr float kTipLeft = 80.0f;
constexpr float kTipBelow = 30.0f;
constexpr float kTipBobShare = 0.7f;
constexpr float kTipAngle = 1.25f * Math::Pi;

// The demolition button of the current level's HUD.
const GameObject* DemolitionButton()
{
    const GUI* hud = GUI::OfCurrentLevel();
    return hud != nullptr ? ObjectOf(hud->demolitionButton) : nullptr;
}

} // namespace

void DemolitionButtonArrowTip::Draw(Renderer* renderer)
{
    const GameObject* button = DemolitionButton();
    if (button == nullptr || !image->sprite) {
        return;
    }
    const float bob = Bob();
    const float left = button->x + button->w / 2 - kTipLeft - kTipBobShare * bob;
    const float top = button->y + button->h / 2 + kTipBelow + kTipBobShare * bob;
    image->DrawStretched(renderer, {left, top, w, h}, kTipAngle, {0.5f, 0.5f}, WhiteAlpha(alpha));
}

} // namespace Game
