/*
 * Takes the tutorial arrow through a wait, a fade-in, a stay and a fade-out. Show starts the cycle
 * unless one is running, Update moves delay, alpha and time through it, and Draw paints the image
 * from the last two. Once shown is false, Update only lets alpha sink to 0.
 */
#include "hud/ArrowIcon.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "framework/render/Math.h"
#include "framework/render/SpriteAnimation.h"
#include "gui/WidgetStyle.h"

namespace Game {

namespace {

constexpr int32_t kArrowLayer = 501;
constexpr float kArrowFadeRate = 3.0f;
constexpr float kArrowHiddenFadeRate = 4.0f;
constexpr float kArrowShowTime = 3.0f;
constexpr float kArrowBobAmplitude = 10.0f;
constexpr float kArrowBobSpeed = 3.0f;

bool AllGoalsConfirmed()
{
    const auto* level = ObjectAs<Level>(gGame->currentLevel);
    return level != nullptr && level->completed;
}

} // namespace

ArrowIcon::ArrowIcon()
{
    Init();
}

void ArrowIcon::Init()
{
    image = NewAnimation("data\\images\\gui\\tutorial\\arrow");
    alpha = delay = time = 0.0f;
    shown = false;
    x = image->sprite->bounds.x;
    y = image->sprite->bounds.y;
    // The height too: the demolition arrow is drawn into this size.
    w = image->GetWidth();
    h = image->GetHeight();
    layer = kArrowLayer;
}

void ArrowIcon::Show(float wait, const FloatPoint& point)
{
    if (shown) {
        return;
    }
    shown = true;
    alpha = 0.0f;
    time = 0.0f;
    delay = wait;
    SetPosition(point);
}

void ArrowIcon::Update(float dt)
{
    if (shown) {
        if (delay > 0.0f) {
            delay -= dt;
        } else {
            alpha = StepFade(alpha, time <= kArrowShowTime, kArrowFadeRate, dt);
            time += dt;
            // Past three seconds alpha falls at 3 per second, so the arrow goes after about 3.33
            // s; the exact test with 0 works because StepFade clamps.
            shown = !(time >= kArrowShowTime && alpha == 0.0f);
        }
        shown = shown && !AllGoalsConfirmed();
    }
    // Not an else: completing the level clears shown just above, and the quicker fade then starts
    // in the same step.
    if (!shown) {
        alpha = StepFade(alpha, false, kArrowHiddenFadeRate, dt);
    }
}

float ArrowIcon::Bob() const
{
    return Math::Sin(time * kArrowBobSpeed) * kArrowBobAmplitude;
}

void ArrowIcon::Draw(Renderer* renderer)
{
    if (!image->sprite) {
        return;
    }
    // The bob is added only to the drawn point, so y itself does not drift.
    image->Draw(renderer, {x, y + Bob()}, WhiteAlpha(alpha));
}

} // namespace Game
