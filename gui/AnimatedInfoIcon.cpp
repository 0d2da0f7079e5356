/*
 * Scales an info icon about its centre while drawing, by a pop value that each update steps
 * towards shown or hidden.
 */
#include "gui/AnimatedInfoIcon.h"

#include "framework/render/EaseCurves.h"
#include "framework/render/Renderer.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

// The shared curves of the pop while shown and while hidden.
constexpr int kIconShowCurve = 32;
constexpr int kIconHideCurve = 33;
constexpr float kIconPopRate = 1.0f;

} // namespace

void AnimatedInfoIcon::Update(float dt)
{
    InfoIcon::Update(dt);
    pop = StepFade(pop, shown, kIconPopRate, dt);
}

void AnimatedInfoIcon::Draw(Renderer* renderer)
{
    const Transform2D saved = renderer->transform2D;
    // The curve changes with shown while pop carries on from where it is, so hiding need not
    // retrace the showing.
    const float s = scale * EaseCurves[shown ? kIconShowCurve : kIconHideCurve].Evaluate(pop);
    renderer->transform2D = AboutCentre(Transform2D::Scale(s), {x + w / 2, y + h / 2}, saved);
    InfoIcon::Draw(renderer);
    renderer->transform2D = saved;
}

} // namespace Game
