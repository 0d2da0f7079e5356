/*
 * Takes a label through its pop, rise and fade-out on the current screen. Init lays out the text
 * and leaves life at -1, which keeps Draw from painting and Update from moving it. Show places the
 * label, adds it to the screen and sets life to 0. Update clears active when life reaches 1, and
 * the label is removed once alpha has faded to 0.
 */
#include "gui/FloatText.h"

#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

constexpr int32_t kFloatTextLayer = 6;
constexpr float kFloatTextFadeRate = 3.0f;
// Life reaches 1 after 1 / 0.75 = 1.33 seconds, a climb of about 27 points at 20 per second. The
// label keeps climbing during the fade that follows.
constexpr float kFloatTextLifeRate = 0.75f;
constexpr float kFloatTextRise = 20.0f;
// Between the text's end and its icon.
constexpr float kFloatTextIconGap = 2.0f;
// The shared curves of the pop while active (growing in) and while fading.
constexpr int kFloatTextInCurve = 30;
constexpr int kFloatTextOutCurve = 31;

} // namespace

FloatText::FloatText(const WString& caption, const String& iconPath, Color textColour)
{
    Init(caption, iconPath, textColour);
}

void FloatText::Init(const WString& caption, const String& iconPath, Color textColour)
{
    text = NewFormattedText(caption, FontNamed("Data\\Fonts\\float_text_font.font"), -1, false);
    icon = iconPath.IsEmpty() ? HandleOf<Animation>() : NewAnimation(iconPath);
    colour = textColour;
    const auto* laidOut = ObjectAs<FormattedText>(text);
    // The size is the text's alone, so the icon does not count in it.
    w = static_cast<float>(laidOut->width);
    h = static_cast<float>(laidOut->height);
    layer = kFloatTextLayer;
    active = false;
    alpha = 0.0f;
    pop = 0.0f;
    life = -1.0f;
}

void FloatText::Show(const FloatPoint& point)
{
    x = Snap(point.x - w / 2);
    y = Snap(point.y - h / 2);
    GameScreen::Add(gGame->currentScreen, Handle(ownIndex, true));
    active = true;
    // Everything restarts from 0, so a label shown again begins a full run.
    alpha = pop = life = 0.0f;
}

void FloatText::Update(float dt)
{
    alpha = StepFade(alpha, active, kFloatTextFadeRate, dt);
    if (life < 0.0f) {
        return;
    }
    pop = StepFade(pop, active, kFloatTextFadeRate, dt);
    // alpha is 0 at the start as well, so it cannot mark the end by itself; active must also have
    // been cleared by a finished life.
    if (life >= 1.0f && !active && alpha == 0.0f) {
        GameScreen::Remove(gGame->currentScreen, Handle(ownIndex, true));
    }
    life += kFloatTextLifeRate * dt;
    y -= kFloatTextRise * dt;
    if (life >= 1.0f) {
        // Held at 1 while the label fades. Clearing active turns both fades downwards from the
        // next update and makes Draw use the other curve.
        life = 1.0f;
        active = false;
    }
}

void FloatText::Draw(Renderer* renderer)
{
    if (life < 0.0f) {
        return;
    }
    const Transform2D saved = renderer->transform2D;
    const float s = EaseCurves[active ? kFloatTextInCurve : kFloatTextOutCurve].Evaluate(pop);
    renderer->transform2D = AboutCentre(Transform2D::Scale(s), {x + w / 2, y + h / 2}, saved);
    const float halfWidth = static_cast<float>(ObjectAs<FormattedText>(text)->width / 2);
    renderer->DrawText(text, SnapInt(x - halfWidth), SnapInt(y), colour.WithAlpha(alpha));
    if (icon && icon->sprite) {
        // Centred on the text's height: a text 20 high with an icon 30 high puts the icon at y -
        // 5.
        const float iconY = y + (h - icon->GetHeight()) / 2;
        icon->Draw(renderer, {Snap(x + halfWidth + kFloatTextIconGap), Snap(iconY)},
                   WhiteAlpha(alpha));
    }
    renderer->transform2D = saved;
}

} // namespace Game
