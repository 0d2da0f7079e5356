/*
 * Draws a button scaled and turned by a phase from 0 to 1 that runs up or down with showing, once
 * any delay has run out. The inherited button update goes on during the delay.
 */
#include "gui/AnimatedButton.h"

#include "framework/core/New.h"
#include "framework/render/Renderer.h"
#include "framework/render/Tween.h"
#include "gui/WidgetStyle.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kButtonPhaseRate = 3.0f;

} // namespace

AnimatedButton::AnimatedButton(const String& folder)
{
    LoadTemplate(folder, false, false);
    Init();
}

void AnimatedButton::Init()
{
    phase = delay = maxDelay = 0.0f;
    scaleCurve.Clear();
    angleCurve.Clear();
    scaleCurve.defaultMode = angleCurve.defaultMode = Tween::EaseInOutMode;
    // Keys are value, then phase: the scale passes 1.1 at 0.75 before it settles at 1.
    scaleCurve.AddKey({0.0f, 0.0f});
    scaleCurve.AddKey({1.1f, 0.75f});
    scaleCurve.AddKey({1.0f, 1.0f});
    angleCurve.AddKey({-0.1f, 0.0f});
    angleCurve.AddKey({0.0f, 1.0f});
    showing = false;
}

void AnimatedButton::Update(float dt)
{
    Button::Update(dt);
    const float step = kButtonPhaseRate * dt;
    if (delay != 0.0f) {
        // The delay runs down at the phase's rate, so 3 lasts one second. maxDelay must be at
        // least the delay, or the clamp cuts it short.
        delay = std::clamp(delay - step, 0.0f, maxDelay);
        return;
    }
    phase = std::clamp(showing ? phase + step : phase - step, 0.0f, 1.0f);
}

void AnimatedButton::Draw(Renderer* renderer)
{
    if (phase == 0.0f) {
        return;
    }
    const Transform2D saved = renderer->transform2D;
    Transform2D local = Transform2D::Scale(scaleCurve.Evaluate(phase));
    local.Multiply(Transform2D::Rotation(angleCurve.Evaluate(phase)));
    renderer->transform2D = AboutCentre(local, {x + w / 2, y + h / 2}, saved);
    Button::Draw(renderer);
    renderer->transform2D = saved;
}

HandleOf<AnimatedButton> NewAnimatedLargeMenuButton()
{
    return New<AnimatedButton>(String("data\\images\\gui\\large_menu_button"));
}

} // namespace Game
