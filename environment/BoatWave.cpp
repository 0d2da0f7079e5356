#include "environment/BoatWave.h"

#include "flow/ScreenTransforms.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr float kWaveSide = 50.0f;
constexpr float kWaveLoopRate = 0.5f;
constexpr float kRippleTurn = 0.25f;
constexpr float kRippleTravel = 30.0f;

// Over one loop a ripple fades in to mid-loop and out again, slides its whole
// way and grows from half to 1.25 times its size.
float RippleAlpha(float loop)
{
    return loop < 0.5f ? loop * 2.0f : (1.0f - loop) * 2.0f;
}

float RippleScale(float loop)
{
    return 0.5f + 0.75f * loop;
}

} // namespace

BoatWave::BoatWave()
{
    Init(0.0f);
}

void BoatWave::Init(float startPhase)
{
    animation = NewAnimation("data\\images\\objects\\boat_wave");
    phase = startPhase;
    x = y = 0.0f;
    w = h = kWaveSide;
    angle = 0.0f;
    intensity = 0.0f;
    moving = false;
}

void BoatWave::Update(float dt)
{
    intensity = std::clamp(moving ? intensity + dt : intensity - dt, 0.0f, 1.0f);
    if (moving || intensity != 0.0f) {
        phase += dt * kWaveLoopRate;
    } else {
        phase = 0.0f;
    }
}

void BoatWave::Draw(Renderer* renderer)
{
    if (phase < 0.0f) {
        return;
    }
    const Transform2D saved = renderer->transform2D;
    const float first = std::fmod(phase, 1.0f);
    const float second = std::fmod(phase + 0.5f, 1.0f);
    const float firstAlpha = RippleAlpha(first) * intensity;
    const float secondAlpha = RippleAlpha(second) * intensity * 0.5f;
    for (const bool rightHand : {true, false}) {
        DrawRipple(renderer, saved, rightHand, first, firstAlpha);
        DrawRipple(renderer, saved, rightHand, second, secondAlpha);
    }
    renderer->transform2D = saved;
}

// The ripple's own frame: moved by its drift about its pivot beside the hull,
// grown, then turned with the heading.
Transform2D BoatWave::RippleTransform(bool rightHand, float loop) const
{
    const float drift = loop;
    const FloatPoint pivot{x + (rightHand ? 0.75f : 0.25f) * w, y};
    const float turn = rightHand ? angle - kRippleTurn : angle + kRippleTurn;
    FloatPoint shift =
        rightHand ? FloatPoint{drift * kRippleTravel + 15.0f, (drift - 1.0f) * kRippleTravel}
                  : FloatPoint{7.0f - drift * kRippleTravel, (drift - 1.0f) * kRippleTravel};
    // Past half a turn the right-hand ripples sit further out; the left-hand
    // ones never move by it.
    if (rightHand && angle > Math::Pi) {
        shift.x += 25.0f;
        shift.y -= 25.0f;
    }
    Transform2D local = Translation(-pivot.x, -pivot.y);
    local.Multiply(Transform2D::Scale(RippleScale(loop)));
    local.Multiply(Translation(shift.x, shift.y));
    local.Multiply(Transform2D::Rotation(turn));
    local.Multiply(Translation(pivot.x, pivot.y));
    return local;
}

void BoatWave::DrawRipple(Renderer* renderer, const Transform2D& saved, bool rightHand, float loop,
                          float alpha)
{
    Transform2D local = RippleTransform(rightHand, loop);
    local.Multiply(saved);
    renderer->transform2D = local;
    const bool kept = animation->mirrorX;
    animation->mirrorX = !rightHand;
    animation->Draw(renderer, {x, y}, Color::White.WithAlpha(alpha));
    animation->mirrorX = kept;
}

} // namespace Game
