/*
 * Simulates rain with a pool of drops that are relaunched from the top instead of being destroyed.
 * SetIntensity derives the pool's limit and the drops' lifetime; each Update gets a launch budget
 * from Emission, spends it first on finished drops and then on new ones. The inherited strength
 * scales the loop's volume, the drops' alpha and the darkening alike, while heaviness makes the
 * darkening come and go gradually.
 */
#include "environment/Rain.h"

#include "engine/graphics/BlendState.h"
#include "engine/sound/Sound.h"
#include "framework/core/New.h"
#include "framework/media/Resources.h"
#include "framework/render/Random.h"
#include "framework/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr int32_t kRainLayer = 20;
constexpr float kRainLeft = -171.0f;
constexpr float kRainRespawnRight = 1536.0f;
constexpr float kRainAppendRight = 1024.0f;
constexpr float kRainBottom = 768.0f;
// Above this intensity the scene darkens.
constexpr float kRainHeavy = 70.0f;
constexpr FloatRect kRainShadeRect{-171.0f, -10.0f, 1366.0f, 780.0f};

} // namespace

Rain::Rain(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power, float delay)
{
    Init(desc, power, delay);
}

// The loop was started to repeat, so it is stopped explicitly before its reference is released.
Rain::~Rain()
{
    if (rainLoop) {
        sndStop(rainLoop->sound);
    }
    rainLoop.Release();
    rainSample.Release();
    drops.Clear();
    multidrop.Release();
    raindrop.Release();
}

void Rain::Init(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power, float delay)
{
    description = desc;
    raindrop = NewAnimation("data\\images\\particles\\raintest\\raindrop");
    multidrop = NewAnimation("data\\images\\particles\\raintest\\multidrop");
    // The size is kept because launches start a drop one picture height above the screen and
    // DrawDrop scales by it.
    raindropWidth = raindrop->GetWidth();
    raindropHeight = raindrop->GetHeight();
    drops.SetGrowBy(16);
    rainSample = ResourceRef<SoundSample>(Resources::GetSound(String("rain")));
    if (rainSample) {
        rainLoop = rainSample->Play(true);
    }
    heaviness = 0.0f;
    startDelay = delay;
    layer = kRainLayer;
    strength = 0.0f;
    active = true;
    emissionCarry = 0.0f;
    // Comes after active is set, so that a power of 0 leaves the rain inactive.
    SetIntensity(power);
    // Silent until the manager fades it in, not loud for the first mix.
    if (rainLoop) {
        sndSetVolume(rainLoop->sound, 0.0f);
    }
}

// Heavier rain has more drops with shorter lives: 50 gives 400 drops and 3.5 seconds, 100 gives
// 800 drops and 1 second. The fraction is cut off before the multiplication, so 50.9 also gives
// 400. Drops already in the pool are not removed when the limit falls.
void Rain::SetIntensity(float value)
{
    intensity = std::clamp(value, 0.0f, 100.0f);
    active = intensity != 0.0f;
    maximumDrops = static_cast<int32_t>(intensity) * 8;
    lifetime = 6.0f - intensity / 20.0f;
}

void Rain::Update(float dt)
{
    if (startDelay > 0.0f) {
        startDelay -= dt;
        return;
    }
    // Moves by 1 per second, so the darkening takes a second to build up or clear when the
    // intensity crosses the threshold.
    heaviness = std::clamp(intensity > kRainHeavy ? heaviness + dt : heaviness - dt, 0.0f, 1.0f);
    if (rainLoop) {
        sndSetVolume(rainLoop->sound, intensity / 100.0f * strength);
    }
    int32_t budget = Emission(maximumDrops, dt, lifetime, emissionCarry);
    for (int32_t i = 0; i < drops.Count(); ++i) {
        Particle& drop = drops.At(i);
        // A finished drop goes on falling until the budget has room for it, so relaunches are
        // spread over several updates.
        if ((drop.age > lifetime || drop.y > kRainBottom) && budget > 0) {
            Respawn(drop);
            --budget;
        }
        // The old speed moves the drop in this step; the new one counts from the next. The pull
        // weakens with speed: at 500 it is 9.8 - 1.5 = 8.3.
        const float speed = drop.speed;
        drop.speed = speed + (9.8f - speed * 0.003f) * dt;
        drop.x += drop.directionX * speed * dt;
        drop.y += drop.directionY * speed * dt;
        drop.age += dt;
    }
    // The rest of the budget is added whole or not at all, and the pool stays below the limit:
    // with a limit of 400 and 395 drops, a budget of 4 is added but one of 5 is not.
    if (budget > 0 && drops.Count() + budget < maximumDrops) {
        for (; budget > 0; --budget) {
            Append();
        }
    }
}

// Reduces the random number to two kinds: kMultidrop stays, and all other values become 0, the
// plain drop.
int32_t Rain::DrawKind()
{
    return Random::Int(0, kMultidrop) == kMultidrop ? kMultidrop : 0;
}

// At intensity 100 a multidrop starts at 300 to 500 and a plain drop at 600 to 800.
float Rain::DrawSpeed(int32_t kind) const
{
    if (kind == kMultidrop) {
        return Random::Float(intensity * 2.0f + 100.0f, intensity * 3.0f + 200.0f);
    }
    return Random::Float(intensity * 4.0f + 200.0f, intensity * 5.0f + 300.0f);
}

// The kind is drawn first, since the scale and the speed depend on it. At intensity 100 the
// largest scale is 1.35 for a multidrop and 1.15 for a plain drop.
void Rain::Respawn(Particle& drop)
{
    drop.kind = DrawKind();
    // Reaches far past the right edge because drops drift left: over a fall of 768 they move about
    // 77 to 230 sideways.
    drop.x = Random::Float(kRainLeft, kRainRespawnRight);
    drop.directionX = Random::Float(-0.3f, -0.1f);
    drop.directionY = 1.0f;
    drop.y = -raindropHeight;
    drop.age = 0.0f;
    const float largest = intensity * 0.005f + (drop.kind == kMultidrop ? 0.85f : 0.65f);
    drop.scale = Random::Float(0.5f, largest);
    drop.speed = DrawSpeed(drop.kind);
}

// Unlike Respawn, uses one scale range for both kinds, starting at 0.75, and a narrower span
// across the screen.
void Rain::Append()
{
    Particle& drop = drops.Add(Particle());
    drop.x = Random::Float(kRainLeft, kRainAppendRight);
    drop.directionX = Random::Float(-0.3f, -0.1f);
    drop.directionY = 1.0f;
    drop.y = -raindropHeight;
    drop.scale = Random::Float(0.75f, intensity * 0.005f + 0.85f);
    drop.kind = DrawKind();
    drop.speed = DrawSpeed(drop.kind);
    drop.age = 0.0f;
}

// The lower the value, the darker the scene. With strength 0.5 and heaviness 1 it is 0.875 of 255,
// so 223.
uint8_t Rain::ShadeAlpha() const
{
    return static_cast<uint8_t>(
        static_cast<int32_t>(((1.0f - strength * heaviness) * 0.25f + 0.75f) * 255.0f));
}

void Rain::Draw(Renderer* renderer)
{
    // Drawn before the drops, so that the shade darkens the scene but not the rain itself.
    if (heaviness > 0.0f) {
        renderer->SetBlendState(&BlendState::InverseAlpha);
        renderer->DrawImage(ResourceRef<Image>(), kRainShadeRect, {0.0f, 0.0f, 1.0f, 1.0f},
                            Color{0, 0, 10, ShadeAlpha()});
        renderer->Flush();
        renderer->SetBlendState(nullptr);
    }
    for (int32_t i = 0; i < drops.Count(); ++i) {
        DrawDrop(renderer, drops.At(i));
    }
}

void Rain::DrawDrop(Renderer* renderer, const Particle& drop)
{
    const bool multi = drop.kind == kMultidrop;
    // Drops fade as they fall. At the top, with full strength and intensity 100, a multidrop has
    // alpha 140 and a plain drop 63.
    const float fade = multi ? (1.0f - drop.y / 768.0f) * 0.5f : (1.0f - drop.y / 960.0f) * 0.2f;
    const float alpha = (fade + intensity / 1000.0f * 0.5f) * strength * 255.0f;
    const Color colour{255, 255, 255, static_cast<uint8_t>(static_cast<int32_t>(alpha))};
    if (multi) {
        multidrop->DrawStretched(renderer,
                                 {drop.x, drop.y, drop.scale * multidrop->GetWidth(),
                                  drop.scale * multidrop->GetHeight()},
                                 0.0f, {0.5f, 0.5f}, colour);
        return;
    }
    // directionY is 1, so the arctangent of directionX is the path's slant from the vertical, and
    // the streak is turned to lie along it.
    raindrop->DrawStretched(
        renderer, {drop.x, drop.y, drop.scale * raindropWidth, drop.scale * raindropHeight},
        -std::atan(drop.directionX), {0.5f, 0.5f}, colour);
}

HandleOf<Rain> NewRain(const HandleOf<Metadata::WeatherEffectDesc>& desc, float power)
{
    return New<Rain>(desc, power, 0.0f);
}

HandleOf<Rain> NewForcedRain()
{
    return New<Rain>(HandleOf<Metadata::WeatherEffectDesc>(), 100.0f, 0.0f);
}

} // namespace Game
