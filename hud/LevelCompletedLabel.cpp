/*
 * Builds the won-level caption from a formatted text and one falling particle per glyph, then
 * fades, moves and draws them. Init measures the text first, because the letters' starting places
 * are worked out from the caption's own position. Update changes the fade and steps the letters,
 * and Draw pairs glyph i with letter i, so both lists must keep the same order.
 */
#include "hud/LevelCompletedLabel.h"

#include "framework/render/Random.h"
#include "framework/render/Renderer.h"
#include "gui/WidgetStyle.h"
#include "hud/DropBounce.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr float kLetterGravity = 2500.0f;
constexpr float kCaptionFadeRate = 2.0f;
constexpr int32_t kCaptionLayer = 520;
// A letter starts 10 x (r + 10) points plus a text height above its place.
constexpr int32_t kLetterHeightSteps = 12;
constexpr float kLetterHeightStep = 10.0f;
constexpr float kDesignWidth = 1024.0f;
constexpr float kDesignHeight = 768.0f;

} // namespace

LevelCompletedLabel::LevelCompletedLabel()
{
    Init();
}

void LevelCompletedLabel::Init()
{
    text = HandleOf<FormattedText>(NewFormattedText(LocalText("level completed label"),
                                                    FontNamed("Data\\Fonts\\cooper46bold.font"), -1,
                                                    false));
    UpdateBounds();
    letters.Clear();
    for (int32_t i = 0; i < text->glyphs.Count(); ++i) {
        const int32_t r = Random::Int(0, kLetterHeightSteps);
        Particle letter;
        // With r = 0 a letter starts 100 points plus the text height above its glyph's place; with
        // r = 12 it is 220 points plus that height.
        StartDrop(letter, x,
                  y + static_cast<float>(text->glyphs.At(i).y - text->height) -
                      kLetterHeightStep * static_cast<float>(r + 10));
        letters.Add(letter);
    }
    fade = 0.0f;
    shown = false;
    age = 0.0f;
    layer = kCaptionLayer;
}

void LevelCompletedLabel::UpdateBounds()
{
    w = static_cast<float>(text->width);
    h = static_cast<float>(text->height);
    x = (kDesignWidth - w) * 0.5f;
    y = (kDesignHeight - h) * 0.5f;
}

void LevelCompletedLabel::Update(float dt)
{
    fade = StepFade(fade, shown, kCaptionFadeRate, dt);
    age += dt;
    // While the caption is fully faded its letters hang still, so the drop begins only once shown
    // has raised the fade.
    if (fade == 0.0f) {
        return;
    }
    for (Particle& letter : letters) {
        StepDrop(letter, dt, kLetterGravity, y);
    }
}

void LevelCompletedLabel::Draw(Renderer* renderer)
{
    const Color colour = WhiteAlpha(fade);
    const int32_t count = std::min(text->glyphs.Count(), letters.Count());
    for (int32_t i = 0; i < count; ++i) {
        const Particle& letter = letters.At(i);
        // Landed letters sit on whole points, 312.7 becoming 312, while falling ones keep their
        // fractions.
        const bool resting = DropLanded(letter);
        const FloatPoint at = resting ? FloatPoint{std::trunc(letter.x), std::trunc(letter.y)}
                                      : FloatPoint{letter.x, letter.y};
        renderer->DrawGlyph(text, i, at, colour);
    }
}

} // namespace Game
