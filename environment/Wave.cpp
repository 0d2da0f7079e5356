/*
 * Draws a placed pair of wave sprites in repeating runs, with the whole look worked out from one
 * clock. Update advances the main animation's elapsed time; Draw halves it, wraps it at the
 * placement's refresh time and asks LookAt for drift, opacity, scale and cross-fade. Draw takes
 * its rectangle from the bounds, and since the constructor sets no width or height, UpdateBounds
 * has to run first.
 */
#include "environment/Wave.h"

#include "descriptors/ObjectEditor.h"
#include "framework/render/Math.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"

#include <cmath>

namespace Game {

namespace {

struct WaveSprites {
    const char* primary;
    const char* secondary;
};

constexpr WaveSprites kWaveSprites[] = {
    {"Data\\Images\\Objects\\wave", "Data\\Images\\Objects\\wave2"},
    {"Data\\Images\\Objects\\wave_type1_1", "Data\\Images\\Objects\\wave_type1_2"},
    {"Data\\Images\\Objects\\wave_type2_1", "Data\\Images\\Objects\\wave_type2_2"},
};

// A run lasts three clock units: two to swell in, one to fade.
constexpr float kRunLength = 3.0f;
constexpr float kWaveDrift = 15.0f;

float EaseOutSine(float p)
{
    return std::sin(p * Math::HalfPi);
}

float EaseInOutSine(float p)
{
    return (std::sin(p * Math::Pi - Math::HalfPi) + 1.0f) * 0.5f;
}

float RunAlpha(float t)
{
    // Opacity is 0.5 at t = 1, full at 2, back to 0.5 at 2.5 and 0 at 3.
    if (t < 2.0f) {
        return EaseInOutSine(t * 0.5f);
    }
    return t == 2.0f ? 1.0f : 1.0f - EaseInOutSine(t - 2.0f);
}

} // namespace

Wave::Wave(ObjectEditor* type, GameObjectEditor* instance)
{
    typeDescriptor = type;
    instanceDescriptor = instance;
    const int32_t variant = type->Variant;
    // Any variant but 1 and 2 falls back to the first pair, which keeps the index inside the
    // table.
    const WaveSprites& sprites = kWaveSprites[variant == 1 || variant == 2 ? variant : 0];
    primaryAnimation = NewAnimation(sprites.primary);
    secondaryAnimation = NewAnimation(sprites.secondary);
    x = static_cast<float>(instance->X);
    y = static_cast<float>(instance->Y);
    // Waves placed side by side run out of step.
    primaryAnimation->elapsed = Random::Float(0.0f, instance->DeltaRefreshTime);
    clockRate = 1.5f;
}

Wave::Look Wave::LookAt(float t, float rotation)
{
    // The drift starts fast and slows down, reaching about 10.6 of its 15 units at half time.
    // Rotation is in radians, and 0 drifts towards smaller y.
    const float drift = kWaveDrift * EaseOutSine(t / kRunLength);
    // The second sprite joins only in the latter half: at t = 2.25 fade is 0.5, so it shows at
    // half the main sprite's opacity.
    const float fade = t <= 1.5f ? 1.0f : 1.0f - EaseInOutSine((t - 1.5f) / 1.5f);
    return {{drift * std::sin(rotation), -drift * std::cos(rotation)},
            RunAlpha(t),
            0.75f + 0.25f * EaseInOutSine(t / kRunLength),
            fade};
}

void Wave::Update(float dt)
{
    Animation& primary = *primaryAnimation;
    // Only the main sprite's time advances, as both sprites are drawn from this one clock.
    primary.elapsed += clockRate * dt;
    primary.previousFrame = primary.frame;
    primary.UpdateFrame();
}

// Scaled about the sprite's centre.
void Wave::UpdateBounds()
{
    const float size = instanceDescriptor->Size;
    const float width = primaryAnimation->GetWidth();
    const float height = primaryAnimation->GetHeight();
    w = width * size;
    h = height * size;
    // The position is taken from the descriptor and not from x, so repeated calls don't add up. A
    // width of 100 at size 0.5 gives w = 50 and moves x by 25.
    x = static_cast<float>(instanceDescriptor->X) + (width - w) * 0.5f;
    y = static_cast<float>(instanceDescriptor->Y) + (height - h) * 0.5f;
}

void Wave::Draw(Renderer* renderer)
{
    // Without a repeat time the wave has no clock: it rests.
    const float period = instanceDescriptor->RefreshTime;
    // Written as a negation so that a NaN period is turned away too; fmod with a period of zero
    // would yield NaN.
    if (!(period > 0.0f)) {
        return;
    }
    // With a period of 5, elapsed 12 gives t = 1 and draws, while elapsed 8 gives 4 and rests. A
    // period below 3 cuts each run short.
    const float t = std::fmod(primaryAnimation->elapsed * 0.5f, period);
    if (t > kRunLength) {
        return;
    }
    const float rotation = instanceDescriptor->Rotation;
    const Look look = LookAt(t, rotation);
    // Shrinking stays centred: at scale 0.75 a width of 80 becomes 60 and the left edge moves in
    // by 10.
    const FloatRect rect{x + look.drift.x + w * (1.0f - look.scale) * 0.5f,
                         y + look.drift.y + h * (1.0f - look.scale) * 0.5f, w * look.scale,
                         h * look.scale};
    const FloatPoint centre{0.5f, 0.5f};
    // The second sprite is drawn first, so the main one lies over it.
    secondaryAnimation->DrawStretched(renderer, rect, rotation, centre,
                                      Color::White.WithAlpha((1.0f - look.fade) * look.alpha));
    primaryAnimation->DrawStretched(renderer, rect, rotation, centre,
                                    Color::White.WithAlpha(look.alpha));
}

void Wave::DrawBounds(Renderer* renderer, Color colour, float width)
{
    renderer->DrawRotatedRect({x, y, w, h}, {0.5f, 0.5f}, colour, width,
                              instanceDescriptor->Rotation);
}

} // namespace Game
