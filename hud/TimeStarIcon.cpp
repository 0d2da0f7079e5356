/*
 * Draws one star marker of the time bar and animates its going. Update moves pop towards 1 while
 * shown is set and towards 0 otherwise, and Draw turns and sizes a going star by it. Lose clears
 * shown and creates the separate falling star.
 */
#include "hud/TimeStarIcon.h"

#include "framework/core/New.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/Renderer.h"
#include "gui/WidgetStyle.h"
#include "hud/StarLostEffect.h"

#include <algorithm>

namespace Game {

namespace {

// The shared curves of the marker's turn and size while it goes.
constexpr int kMarkerTurnCurve = 9;
constexpr int kMarkerSizeCurve = 8;

} // namespace

TimeStarIcon::TimeStarIcon(const String& imagePath)
{
    SetImage(imagePath);
    shown = true;
    alpha = 1.0f;
    layer = 102;
    pop = 1.0f;
}

void TimeStarIcon::Update(float dt)
{
    InfoIcon::Update(dt);
    // A full change takes one second either way, and reversing midway continues from the value
    // reached.
    pop = std::clamp(pop + (shown ? dt : -dt), 0.0f, 1.0f);
    // A returning star snaps to full opacity once it is half back.
    if (pop > 0.5f && alpha != 0.0f) {
        alpha = 1.0f;
    }
}

void TimeStarIcon::Draw(Renderer* renderer)
{
    if (!shown && pop == 0.0f) {
        return;
    }
    const Transform2D saved = renderer->transform2D;
    if (!shown) {
        Transform2D local = Transform2D::Rotation(EaseCurves[kMarkerTurnCurve].Evaluate(pop));
        local.Multiply(Transform2D::Scale(EaseCurves[kMarkerSizeCurve].Evaluate(pop)));
        // Turning about the marker's centre keeps it in place while it shrinks or grows.
        renderer->transform2D = AboutCentre(local, {x + w / 2, y + h / 2}, saved);
    }
    InfoIcon::Draw(renderer);
    renderer->transform2D = saved;
}

void TimeStarIcon::Lose()
{
    if (shown) {
        shown = false;
        fading = true;
        delay = 0.0f;
        delayElapsed = 0.0f;
    }
    alpha = 0.0f;
    New<StarLostEffect>(Handle(ownIndex));
}

} // namespace Game
