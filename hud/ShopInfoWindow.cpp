/*
 * Fades a build shop window in or out and adds it to or takes it from the current screen's
 * objects, with a negative fade marking it as dormant.
 */
#include "hud/ShopInfoWindow.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

constexpr float kShopWindowFadeRate = 8.0f;

bool OnCurrentScreen(int32_t object)
{
    const auto* screen = ObjectAs<GameScreen>(gGame->currentScreen);
    return screen != nullptr && screen->objects.IndexOf(Handle(object)) >= 0;
}

} // namespace

ShopInfoWindow::ShopInfoWindow()
{
    layer = 511;
}

void ShopInfoWindow::Update(float dt)
{
    if (fade < 0.0f) {
        return;
    }
    fade = StepFade(fade, shown, kShopWindowFadeRate, dt);
    if (shown || fade != 0.0f) {
        return;
    }
    if (OnCurrentScreen(ownIndex)) {
        GameScreen::Remove(gGame->currentScreen, Handle(ownIndex));
    }
    fade = -1.0f;
}

// Changes neither shown nor fade: the caller must set both, since Update returns at once on a
// negative fade.
void ShopInfoWindow::ShowAt(const FloatPoint& point)
{
    if (!OnCurrentScreen(ownIndex)) {
        GameScreen::Add(gGame->currentScreen, Handle(ownIndex));
    }
    x = point.x;
    y = point.y;
}

} // namespace Game
