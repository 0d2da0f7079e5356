// STAND-IN until floating texts are built.
#include "gui/FloatText.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/render/Math.h"

namespace Game {

FloatText::FloatText(const WString& label, const String& iconPath, Color textColour)
    : text(label), icon(iconPath), colour(textColour)
{
    layer = 6;
}

void FloatText::Show(const FloatPoint& point)
{
    x = Math::Round(point.x - w / 2);
    y = Math::Round(point.y - h / 2);
    GameScreen::Add(gGame->currentScreen, Handle(ownIndex));
    active = true;
    life = 0.0f;
}

void FloatText::Update(float dt)
{
    if (life < 0.0f) {
        return;
    }
    life += 0.75f * dt;
    flaggedForRemoval = life >= 1.0f;
}

} // namespace Game
