/*
 * Plays a lightning strike as a sequence kept in startDelay, flash and thunder. Init puts the
 * strike on the current level; Update then counts down the delay, raises flash to 1, starts the
 * thunder and, once that has fallen silent, takes the strike off the level. Draw turns flash into
 * an additive tint, which DrawLight repeats.
 */
#include "environment/Lightning.h"

#include "engine/graphics/BlendState.h"
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/media/Resources.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/Renderer.h"

#include <algorithm>

namespace Game {

namespace {

constexpr FloatRect kLightningRect{-171.0f, 0.0f, 1366.0f, 768.0f};
constexpr Color kLightningColour{192, 192, 255, 0};

} // namespace

Lightning::Lightning(float delay)
{
    Init(delay);
}

HandleOf<Lightning> NewLightning(float delay)
{
    return New<Lightning>(delay);
}

void Lightning::Init(float delay)
{
    flash = 0.0f;
    startDelay = delay;
    layer = kLayer;
    thunderSample = ResourceRef<SoundSample>(Resources::GetSound(String("lightning_strike")));
    thunder = ResourceRef<SoundInstance>();
    GameScreen::Add(gGame->currentLevel, Handle(ownIndex));
}

void Lightning::Update(float dt)
{
    if (startDelay > 0.0f) {
        startDelay -= dt;
        return;
    }
    // Tested before flash moves, so the thunder starts one update after the flash reaches 1. Once
    // thunder is set, this test keeps it from being played again.
    if (!thunder && flash >= 1.0f) {
        thunder = thunderSample->Play(false);
    }
    flash = std::clamp(flash + kFlashRate * dt, 0.0f, 1.0f);
    if (flash >= 1.0f && thunder && !thunder->IsPlaying()) {
        GameScreen::Remove(gGame->currentLevel, Handle(ownIndex));
    }
}

void Lightning::Draw(Renderer* renderer)
{
    if (flash <= 0.0f) {
        return;
    }
    // The constant gives only red, green and blue; its alpha is replaced by the curve's value at
    // flash.
    Color colour = kLightningColour;
    colour.a = static_cast<uint8_t>(
        static_cast<int32_t>(EaseCurves[kFlashCurve].Evaluate(flash) * 255.0f));
    renderer->SetBlendState(&BlendState::Additive);
    renderer->DrawImageAt(ResourceRef<Image>(), kLightningRect, colour);
    renderer->SetBlendState(nullptr);
}

void Lightning::DrawLight(Renderer* renderer)
{
    Draw(renderer);
}

} // namespace Game
