/*
 * Draws a two-state switch from template images and flips its state on a release. Both Init
 * overloads load the images first, because the widget's rectangle comes from them, and finish in
 * InitState. The input handlers only set flags, play the sound and fire delegates. Update turns
 * the flags into fades, and Draw uses those fades as the opacity of the over and tick images.
 */
#include "gui/CheckBox.h"

#include "framework/core/New.h"
#include "framework/media/Font.h"
#include "framework/media/SoundSample.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "gui/WidgetStyle.h"
#include "gui/WidgetTemplate.h"

namespace Game {

namespace {

constexpr Color kGrey{128, 128, 128, 255};

// The caption's one-line layout in the main font.
HandleOf<FormattedText> CaptionLayout(const WString& text)
{
    // A new layout is requested at each call, in Draw too, so no cached one has to be refreshed
    // when the caption changes.
    return HandleOf<FormattedText>(NewFormattedText(text, MainFont(), -1, false));
}

float CaptionWidth(const WString& text)
{
    return static_cast<float>(CaptionLayout(text)->width);
}

float SpriteWidth(const HandleOf<Animation>& image)
{
    return image->sprite->bounds.width;
}

} // namespace

CheckBox::CheckBox(const String& folder)
{
    Init(folder);
}

CheckBox::CheckBox(const String& folder, bool on, const WString& text, float spacing)
{
    Init(folder, on, text, spacing);
}

void CheckBox::LoadTemplate(const String& folder)
{
    const WidgetTemplate faces(folder);
    normalImage = New<Animation>(faces.Normal(), false, false);
    overImage = faces.Face("over", false);
    checkImage = faces.Face("checked", false);
    faces.PlaceWidget(*this);
}

void CheckBox::Init(const String& folder)
{
    LoadTemplate(folder);
    isChecked = false;
    caption = WString();
    gap = 4.0f;
    InitState();
}

void CheckBox::Init(const String& folder, bool on, const WString& text, float spacing)
{
    LoadTemplate(folder);
    isChecked = on;
    caption = text;
    gap = spacing;
    // LoadTemplate has just reset w to the image's width, so it must run first. An image 30 wide,
    // a caption 50 wide and a gap of 4 give 84.
    w += CaptionWidth(caption) + gap;
    InitState();
}

// The common end of both Init overloads. It leaves isChecked alone and sets checkFade to 0, so a
// box created checked fades its tick in during the first updates.
void CheckBox::InitState()
{
    isHovered = false;
    pressed = false;
    acceptsTouch = true;
    enabled = true;
    hoverFade = 0.0f;
    checkFade = 0.0f;
    clickSound = ClickSound();
}

void CheckBox::SetText(const WString& text)
{
    // Must run before caption is replaced, as the old caption's width is taken out here. With w at
    // 84 and a caption of 50, a text 70 wide gives 104.
    w = w - CaptionWidth(caption) + CaptionWidth(text);
    caption = text;
}

void CheckBox::OnTouchDown(const FloatPoint&, int32_t)
{
    if (enabled) {
        pressed = true;
        PlaySound(clickSound);
    }
}

void CheckBox::OnTouchUp(const FloatPoint&, int32_t)
{
    if (!enabled) {
        return;
    }
    isChecked = !isChecked;
    // isChecked already holds the new state when the delegates run. Turning on fires both of them,
    // turning off only onToggled.
    if (isChecked) {
        onChecked.Invoke(Handle(ownIndex));
    }
    onToggled.Invoke(Handle(ownIndex));
    pressed = false;
}

void CheckBox::OnMouseEnter()
{
    if (enabled) {
        isHovered = true;
    }
}

void CheckBox::OnMouseLeave()
{
    if (enabled) {
        isHovered = false;
    }
}

void CheckBox::Update(float dt)
{
    if (!enabled) {
        return;
    }
    // A press counts like a hover, so the over image stays lit if the pointer leaves while held.
    hoverFade = StepFade(hoverFade, isHovered || pressed, 6.0f, dt);
    checkFade = StepFade(checkFade, isChecked, 10.0f, dt);
}

void CheckBox::Draw(Renderer* renderer)
{
    // The images go at (x, y) itself: a sprite placed away from its
    // animation's origin shows shifted by that much.
    if (!enabled) {
        normalImage->Draw(renderer, {x, y}, kGrey);
        DrawCaption(renderer, kGrey);
        return;
    }
    normalImage->Draw(renderer, {x, y}, Color::White);
    overImage->Draw(renderer, {x, y}, WhiteAlpha(hoverFade));
    // Centred on the image across and on the whole box down.
    const FloatRect& tick = checkImage->sprite->bounds;
    // An image 30 wide at x = 10 and a tick 20 wide put the tick at 10 + 15 - 10 = 15. The width w
    // is no use here, since it can include the caption.
    checkImage->Draw(renderer,
                     {Snap(x + SpriteWidth(normalImage) / 2 - tick.width / 2),
                      Snap(y + h / 2 - tick.height / 2)},
                     WhiteAlpha(checkFade));
    DrawCaption(renderer, Color::Black);
}

void CheckBox::DrawCaption(Renderer* renderer, Color colour) const
{
    if (caption.IsEmpty()) {
        return;
    }
    const HandleOf<FormattedText> layout = CaptionLayout(caption);
    // The layout's height is halved as an integer: a height of 15 moves the text up by 7, not 7.5.
    renderer->DrawText(layout, SnapInt(x + SpriteWidth(normalImage) + gap),
                       SnapInt(y + h / 2 - static_cast<float>(layout->height / 2)), colour);
}

} // namespace Game
