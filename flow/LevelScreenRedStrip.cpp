/*
 * Flashes the areas left and right of the playfield. Blink sets a count, Update moves the strength
 * up and down until that count is used up, and Draw turns the strength into the alpha of two red
 * rectangles.
 */
#include "flow/LevelScreenRedStrip.h"

#include "framework/render/Renderer.h"
#include "framework/render/Widescreen.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int32_t kStripLayer = 99;
// A blink rises in a third of a second and falls in another.
constexpr float kRate = 3.0f;
constexpr float kMaxAlpha = 0.35f;

} // namespace

LevelScreenRedStrip::LevelScreenRedStrip()
{
    layer = kStripLayer;
}

void LevelScreenRedStrip::Blink()
{
    blinksLeft = 2;
    rising = true;
}

void LevelScreenRedStrip::Update(float dt)
{
    if (blinksLeft <= 0) {
        return;
    }
    if (rising) {
        strength = std::clamp(strength + kRate * dt, 0.0f, 1.0f);
        // The exact comparison works because clamp returns the bound itself.
        if (strength == 1.0f) {
            rising = false;
        }
        return;
    }
    strength = std::clamp(strength - kRate * dt, 0.0f, 1.0f);
    if (strength == 0.0f) {
        // A blink is counted only once the strength is back at 0, so the last one leaves the
        // strips fully transparent.
        --blinksLeft;
        rising = true;
    }
}

void LevelScreenRedStrip::Draw(Renderer* renderer)
{
    Color red = Color::Red;
    // Full strength gives 0.35 * 255 = 89.25, cut to an alpha of 89.
    red.a = static_cast<uint8_t>(static_cast<int32_t>(strength * kMaxAlpha * 255.0f));
    renderer->DrawImageAt(ResourceRef<Image>(),
                          {-kWidescreenMaxOffset, 0.0f, kWidescreenMaxOffset, 768.0f}, red);
    renderer->DrawImageAt(ResourceRef<Image>(), {1024.0f, 0.0f, kWidescreenMaxOffset, 768.0f}, red);
}

} // namespace Game
