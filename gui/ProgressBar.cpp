/*
 * Draws a horizontal bar from two end caps, an empty middle and a cut-out of the full image, with
 * an optional caption centred over the middle. Init loads the images and takes the control's size
 * from them. SetValue stores the share, Update turns it and the flags into fades and a pulse, and
 * Draw derives the picture from these on each call. The visibility fade scales the alpha of bar
 * and caption alike.
 */
#include "gui/ProgressBar.h"

#include "framework/core/ResourceRef.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Math.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "gui/WidgetStyle.h"
#include "gui/WidgetTemplate.h"

#include <algorithm>

namespace Game {

namespace {

// A bar that waits for a key reads full only once it takes the key: short of
// full, its front stays this many points before the end, so that the slow
// end of an eased fill never looks done early.
constexpr float kKeyBarOpenEnd = 12.0f;

} // namespace

ProgressBar::ProgressBar(float kept, const String& folder, bool isVisible)
{
    Init(folder, isVisible, kept);
}

void ProgressBar::Init(const String& folder, bool isVisible, float kept)
{
    const String path = FolderPath(folder);
    sideEmpty = NewAnimation(path + String("progress_bar_side_empty"));
    sideFull = NewAnimation(path + String("progress_bar_side_full"));
    empty = NewAnimation(path + String("progress_bar_empty"));
    full = NewAnimation(path + String("progress_bar_full"));
    shine = NewAnimation(path + String("progress_bar_shine"));
    activeFade = 0.0f;
    keptValue = kept;
    value = 0.0f;
    visible = isVisible;
    // Starting at the end value spares a bar that begins visible its fade-in.
    visibleFade = isVisible ? 1.0f : 0.0f;
    x = 0.0f;
    y = 0.0f;
    // One cap image serves both ends, hence the doubling: caps of 10 and a middle of 200 give a
    // width of 220.
    w = 2.0f * sideEmpty->GetWidth() + empty->GetWidth();
    h = empty->GetHeight();
    showText = false;
    waitForKey = false;
    pulse = 0.0f;
}

void ProgressBar::SetValue(float v)
{
    // Draw compares the value with 0 and 1 exactly, which works because the clamp lands on those
    // very numbers.
    value = std::clamp(v, 0.0f, 1.0f);
}

void ProgressBar::Update(float dt)
{
    Control::Update(dt);
    if (showText && value >= 1.0f) {
        pulse += 6.0f * dt;
    }
    visibleFade = StepFade(visibleFade, visible, 6.0f, dt);
    // The target is on strictly between 0 and 1, so the loading caption fades in once filling
    // starts and out again when the bar is full.
    activeFade = StepFade(activeFade, value > 0.0f && value < 1.0f, 3.0f, dt);
}

void ProgressBar::Draw(Renderer* renderer)
{
    Control::Draw(renderer);
    const Color colour = WhiteAlpha(visibleFade);
    // The left cap turns full as soon as the value leaves 0, the right one at exactly 1.
    Animation& left = value == 0.0f ? *sideEmpty : *sideFull;
    left.mirrorX = false;
    left.Draw(renderer, {x, y}, colour);
    Animation& right = value == 1.0f ? *sideFull : *sideEmpty;
    // At 0 and at 1 both ends are the same Animation object, so mirrorX has to be set before each
    // of the two draws.
    right.mirrorX = true;
    const float capWidth = right.GetWidth();
    right.Draw(renderer, {x + w - capWidth, y}, colour);
    empty->Draw(renderer, {x + capWidth, y}, colour);
    if (value > 0.0f) {
        DrawFill(renderer, x + capWidth, colour);
    }
    if (showText) {
        DrawCaption(renderer, x + capWidth, right.GetHeight());
    }
}

// Draws the whole points of the fill in one piece, then one more column whose alpha is the
// remaining fraction. A full width of 200 at value 0.333 gives f = 66.6: 66 solid points and a
// column at 0.6.
void ProgressBar::DrawFill(Renderer* renderer, float left, Color colour) const
{
    SpriteAnimation& sprite = *full->sprite.Get();
    ResourceRef<Image> image;
    FloatRect source;
    sprite.GetFrameImage(image, source);
    const float top = sprite.frames.At(0).At(0).y;
    const float fullWidth = full->GetWidth();
    const float fullHeight = full->GetHeight();
    // With a width of 200 and a key awaited, value 0.5 fills 94 points of a span of 188; at value
    // 1 the span jumps to the full 200.
    const float span = waitForKey && value < 1.0f ? fullWidth - kKeyBarOpenEnd : fullWidth;
    const float f = span * value;
    const float whole = Math::Floor(f);
    // Maps a range of bar points to the matching part of the source image, whose width may differ:
    // points 0 to 50 of 200 take the first quarter of the source.
    const auto column = [&](float from, float to) {
        return FloatRect{source.x + source.width * from / fullWidth, source.y,
                         source.width * (to - from) / fullWidth, source.height};
    };
    renderer->DrawImage(image, {left, y + top, whole, fullHeight}, column(0.0f, whole), colour);
    // A full bar has no next column; one more would read past the end of the source.
    if (value < 1.0f) {
        // The fractional point of the fill, so the front moves smoothly.
        renderer->DrawImage(image, {left + whole, y + top, 1.0f, fullHeight},
                            column(whole, whole + 1.0f), WhiteAlpha((f - whole) * visibleFade));
    }
}

void ProgressBar::DrawCaption(Renderer* renderer, float left, float capHeight) const
{
    Color colour;
    WString text;
    // Without waitForKey a full bar stays on the loading text, which activeFade then fades out.
    // The prompt's alpha swings between 0 and 1 and starts from the middle if pulse is 0.
    if (waitForKey && value >= 1.0f) {
        text = LocalText("any key");
        colour = Color::Black.WithAlpha((Math::Sin(pulse) + 1.0f) / 2.0f * visibleFade);
    } else {
        text = LocalText("loading");
        colour = Color::Black.WithAlpha(activeFade * visibleFade);
    }
    const HandleOf<FormattedText> layout(
        NewFormattedText(text, FontNamed("Data\\Fonts\\condara18bold.font"), -1, false));
    // Centred on the fill area across and on the cap down.
    renderer->DrawText(
        layout,
        static_cast<int32_t>((full->GetWidth() - static_cast<float>(layout->width)) / 2 + left),
        static_cast<int32_t>((capHeight - static_cast<float>(layout->height)) / 2 + y), colour);
}

} // namespace Game
