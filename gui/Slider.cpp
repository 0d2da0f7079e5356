/*
 * Turns a pointer position into a value from 0 to 1 and draws the bar from that value. Touch down
 * and touch move both go through SetFromPointer, which stores the value and then invokes onChange.
 * The fill and the indicator are worked out from the value at each draw, so there is no second
 * position to keep in step. Writing value directly moves the picture without invoking onChange.
 */
#include "gui/Slider.h"

#include "framework/media/SoundSample.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "gui/WidgetStyle.h"
#include "gui/WidgetTemplate.h"

namespace Game {

Slider::Slider(const String& folder, float initial)
{
    // Out of range means 0 and not the nearest end: 1.5 gives 0. NaN fails both comparisons and
    // gives 0 too.
    value = initial >= 0.0f && initial <= 1.0f ? initial : 0.0f;
    LoadImages(folder);
    acceptsTouch = true;
    hovered = false;
    hoverFade = 0.0f;
    clickSound = ClickSound();
}

void Slider::LoadImages(const String& folder)
{
    const String path = FolderPath(folder);
    emptyBar = NewAnimation(path + String("slider_empty"));
    rightCap = NewAnimation(path + String("slider_end"));
    leftCap = NewAnimation(path + String("slider_begin"));
    fullBar = NewAnimation(path + String("slider_full"));
    indicator = NewAnimation(path + String("indicator"));
    indicatorOver = NewAnimation(path + String("indicator_over"));
    x = 0.0f;
    y = 0.0f;
    // The images must be loaded by now. The width adds up the caps and the empty bar, while the
    // height is the indicator's.
    w = leftCap->GetWidth() + emptyBar->GetWidth() + rightCap->GetWidth();
    h = indicator->GetHeight();
}

void Slider::SetFromPointer(float pointerX)
{
    // With x 100, a left cap of 10 and a full bar of 200, a pointer at 160 gives (160 - 110) / 200
    // = 0.25.
    const float start = x + leftCap->GetWidth();
    if (pointerX < start) {
        value = 0.0f;
    } else if (pointerX > x + w - rightCap->GetWidth()) {
        value = 1.0f;
    } else {
        value = (pointerX - start) / fullBar->GetWidth();
    }
    // Comes after the write, so a listener reads the new value through the handle. It also fires
    // when the value has not changed.
    onChange.Invoke(Handle(ownIndex));
}

void Slider::OnTouchDown(const FloatPoint& point, int32_t)
{
    SetFromPointer(point.x);
    // Played on the press alone; dragging stays silent.
    PlaySound(clickSound);
}

void Slider::OnTouchMove(const FloatPoint& point, int32_t)
{
    SetFromPointer(point.x);
}

void Slider::OnMouseEnter()
{
    hovered = true;
}

void Slider::OnMouseLeave()
{
    hovered = false;
}

void Slider::Update(float dt)
{
    hoverFade = StepFade(hoverFade, hovered, 6.0f, dt);
}

void Slider::Draw(Renderer* renderer)
{
    const float left = leftCap->GetWidth();
    const float emptyHeight = emptyBar->GetHeight();
    // The bar and the indicator are both placed around this line, so images of different heights
    // stay aligned.
    const float cy = Snap(y + h / 2);
    const float barY = cy - Snap(emptyHeight / 2);
    leftCap->Draw(renderer, {Snap(x), Snap(y)}, Color::White);
    rightCap->Draw(renderer, {Snap(x + w - rightCap->GetWidth()), Snap(y)}, Color::White);
    emptyBar->Draw(renderer, {Snap(x + left), barY}, Color::White);
    const float filled = Snap(fullBar->GetWidth() * value);
    if (value > 0.0f) {
        ResourceRef<Image> image;
        FloatRect source;
        fullBar->sprite->GetFrameImage(image, source);
        // The source is cut by the same share as the drawn width, so the fill is cropped and not
        // squeezed: at 0.25, a quarter of the image covers a quarter of the bar.
        source.width *= value;
        const float fullHeight = fullBar->GetHeight();
        renderer->DrawImage(
            image,
            {Snap(x + left), Snap(barY + (emptyHeight - fullHeight) / 2), filled, Snap(fullHeight)},
            source, Color::White);
    }
    // The indicator's centre sits 4 points left of the full bar's end.
    const FloatPoint mark{Snap(x + left + filled - indicator->GetWidth() / 2 - 4),
                          cy - Snap(indicator->GetHeight() / 2)};
    indicator->Draw(renderer, mark, Color::White);
    // Laid over the plain indicator at the same spot, so the highlight can fade while the
    // indicator stays solid.
    indicatorOver->Draw(renderer, mark, WhiteAlpha(hoverFade));
}

} // namespace Game
