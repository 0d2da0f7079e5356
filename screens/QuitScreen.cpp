/*
 * Shows the closing picture and text, then asks the program to end through gQuitRequested. The
 * timer and a touch both only clear visible; Update then lowers alpha, so either way out passes
 * through the same fade.
 */
#include "screens/QuitScreen.h"

#include "framework/main/GameMain.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"
#include "framework/render/Widescreen.h"
#include "gui/WidgetStyle.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kQuitShownSeconds = 6.0f;
// The copyright line's bottom edge, 20 points above the screen's.
constexpr int32_t kQuitTextBottom = 748;

} // namespace

QuitScreen::QuitScreen()
{
    Init();
}

void QuitScreen::Init()
{
    background = NewAnimation("data\\images\\QuitScreen\\background");
    background->sprite->useCache = 0;
    elapsed = 0.0f;
    visible = true;
    alpha = 1.0f;
}

void QuitScreen::OnTouchDown(const FloatPoint& point, int32_t id)
{
    GameScreen::OnTouchDown(point, id);
    visible = false;
}

void QuitScreen::Update(float dt)
{
    GameScreen::Update(dt);
    elapsed += dt;
    if (elapsed >= kQuitShownSeconds) {
        visible = false;
    }
    // The clamp makes the fade land on exactly 0, which the test below relies on: 0.01 less a step
    // of 0.016 becomes 0, not -0.006.
    alpha = std::clamp(visible ? alpha + dt : alpha - dt, 0.0f, 1.0f);
    if (alpha == 0.0f) {
        gQuitRequested = true;
    }
}

void QuitScreen::Draw(Renderer* renderer)
{
    const Color colour = WhiteAlpha(alpha);
    background->Draw(renderer, {-kWidescreenMaxOffset, 0.0f}, colour);
    const HandleOf<FormattedText> text(NewFormattedText(
        LocalText("copyright"), FontNamed("Data\\Fonts\\condara18bold.font"), -1, false));
    text->outlineWidth = 1;
    text->outlineColor = Color::Black;
    // Placed by its bottom edge: a text 30 high starts at 748 - 30 = 718.
    renderer->DrawText(text, (1024 - text->width) / 2, kQuitTextBottom - text->height, colour);
}

} // namespace Game
