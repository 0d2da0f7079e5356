/*
 * Runs a push or toggle button: touches set pressed, down and isHovered, Update turns those into
 * two fades, and Draw lays the faces over one another by them. A touch goes through OnTouchDown,
 * then moves that follow the finger, then OnTouchUp, which settles the pressed state before it
 * reports the click. Images are optional; a button without a normal image is drawn as a plain box.
 * A disabled button ignores touches and shows a greyed or inactive face.
 */
#include "gui/Button.h"

#include "framework/core/New.h"
#include "framework/media/Font.h"
#include "framework/media/SoundSample.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"
#include "framework/render/SpriteAnimation.h"
#include "gui/WidgetStyle.h"
#include "gui/WidgetTemplate.h"

#include <cstring>

namespace Game {

namespace {

// (A, R, G, B) as the looks are given.
constexpr Color Argb(uint8_t a, uint8_t r, uint8_t g, uint8_t b)
{
    return Color{r, g, b, a};
}

constexpr Color kBoxFill = Argb(255, 225, 225, 225);
constexpr Color kBoxOutline = Argb(255, 128, 128, 128);
constexpr Color kDisabledBoxFill = Argb(255, 192, 192, 192);
constexpr Color kPressedShade = Argb(255, 0x60, 0x60, 0x60);
constexpr Color kInactiveCaption = Argb(255, 90, 90, 90);
constexpr Color kOverTop = Argb(255, 17, 24, 99);
constexpr Color kOverBottom = Argb(255, 31, 31, 239);
constexpr Color kPressedTop = Argb(255, 26, 40, 152);
constexpr Color kPressedBottom = Argb(255, 29, 33, 228);
constexpr Color kMenuCaption = Argb(255, 3, 31, 78);
constexpr int32_t kVerticalGradient = 2;

constexpr const char* kMenuTemplates[] = {"data\\images\\gui\\large_menu_button",
                                          "data\\images\\gui\\extra_large_menu_button",
                                          "data\\images\\gui\\mid_large_menu_button"};

// Compared as passed: a trailing "\" makes another name.
bool IsMenuTemplate(const String& folder)
{
    for (const char* name : kMenuTemplates) {
        if (std::strcmp(folder.Chars(), name) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

Button::Button()
{
    Init();
}

Button::Button(const String& folder, bool isToggle, bool mirrorX)
{
    Init();
    LoadTemplate(folder, isToggle, mirrorX);
}

// The state of a button without a template. The folder constructor runs it first; LoadTemplate
// then sets these fields again.
void Button::Init()
{
    acceptsTouch = true;
    isHovered = false;
    toggle = false;
    down = false;
    enabled = true;
    hoverFade = 0.0f;
    pressFade = 0.0f;
    captionOffsetX = 0;
    captionOffsetY = 0;
    takesFocus = false;
    font = MainFont();
    captionColor = Color::Black;
    clickSound = ClickSound();
    clickEnabled = true;
}

void Button::LoadTemplate(const String& folder, bool isToggle, bool mirrorX)
{
    const WidgetTemplate faces(folder);
    normalImage = New<Animation>(faces.Normal(), mirrorX, false);
    overImage = faces.Face("over", mirrorX);
    pressedImage = faces.Face("pressed", mirrorX);
    inactiveImage = faces.Face("innactive", mirrorX);
    faces.PlaceWidget(*this);
    toggle = isToggle;
    acceptsTouch = true;
    isHovered = false;
    down = false;
    enabled = true;
    takesFocus = false;
    hoverFade = 0.0f;
    pressFade = 0.0f;
    captionOffsetX = 0;
    font = MainFont();
    captionColor = Color::Black;
    captionOffsetY = 0;
    // These templates override the plain caption look set just above, so loading another template
    // later drops the menu look.
    if (IsMenuTemplate(folder)) {
        captionOffsetY = -5;
        font = FontNamed("Data\\Fonts\\myriadpro24regular05.font");
        captionColor = kMenuCaption;
    }
    clickSound = ClickSound();
    clickEnabled = true;
}

HandleOf<Button> Button::CreateDialogButton()
{
    return New<Button>(String("data\\images\\gui\\dialog_button"), false, false);
}

// The right and bottom edges are outside: with x = 10 and w = 20, 29.9 is in and 30 is not, so a
// point on a shared edge belongs to one button.
bool Button::IsInside(const FloatPoint& point) const
{
    return point.x >= x && point.x < x + w && point.y >= y && point.y < y + h;
}

void Button::OnTouchDown(const FloatPoint&, int32_t)
{
    if (!enabled) {
        return;
    }
    // A toggle that is down already keeps its pressed value; its release decides whether it comes
    // up.
    if (!(toggle && down)) {
        pressed = 1;
    }
    PlaySound(clickSound);
}

void Button::OnTouchMove(const FloatPoint& point, int32_t id)
{
    if (!enabled) {
        return;
    }
    const bool inside = IsInside(point);
    if (inside) {
        const Handle child = capturedChild;
        if (GameObject* object = ObjectOf(child)) {
            object->OnTouchMove(ToLocal(point), id);
        }
    }
    isHovered = inside;
    if (!(toggle && down)) {
        // Sliding off the button lifts it and sliding back presses it again, so a release outside
        // leaves a toggle that was up still up.
        pressed = inside ? 1 : 0;
    }
}

void Button::OnTouchUp(const FloatPoint& point, int32_t)
{
    if (!enabled) {
        return;
    }
    // The state is settled first, so click handlers see the new value of down.
    ReleasePress(point);
    if (clickEnabled) {
        Click(point);
    }
}

// For a toggle, the first tap leaves pressed at 1 and sets down, so the pressed look stays. The
// second tap clears both, but only when released inside; elsewhere the toggle stays down.
void Button::ReleasePress(const FloatPoint& point)
{
    if (!toggle) {
        pressed = 0;
    } else if (!down) {
        // A toggled button keeps its pressed look.
        down = pressed != 0;
    } else if (IsInside(point)) {
        down = false;
        pressed = 0;
    }
}

void Button::Click(const FloatPoint& point)
{
    // onClick needs the release to be inside; OnClicked runs wherever the release was.
    if (!onClick.IsEmpty() && IsInside(point)) {
        onClick.Invoke(Handle(ownIndex));
    }
    OnClicked();
}

void Button::OnMouseEnter()
{
    // Hovering is recorded while disabled too; Update masks it, so enabling the button under the
    // pointer starts the hover fade.
    isHovered = true;
    onHoverEnter.Invoke(Handle(ownIndex));
}

void Button::OnMouseLeave()
{
    isHovered = false;
    onHoverLeave.Invoke(Handle(ownIndex));
}

void Button::Update(float dt)
{
    // A button disabled while held or hovered fades back, since enabled is part of both
    // conditions.
    pressFade = StepFade(pressFade, enabled && pressed == 1, 6.0f, dt);
    hoverFade = StepFade(hoverFade, enabled && isHovered, 6.0f, dt);
    acceptsTouch = enabled;
    Control::Update(dt);
}

void Button::Draw(Renderer* renderer)
{
    if (!visible) {
        return;
    }
    DrawFaces(renderer, !enabled);
    DrawIcon(renderer);
}

void Button::DrawFaces(Renderer* renderer, bool inactive)
{
    // An inactive face sharing the normal face's sprite would look the same as an enabled button,
    // so DrawNormal greys it instead. An inactive image must come with a normal one, whose sprite
    // is read here.
    if (inactive && inactiveImage && inactiveImage->sprite.Get() != normalImage->sprite.Get()) {
        DrawInactive(renderer);
    } else {
        DrawNormal(renderer);
    }
    if (hoverFade > 0.0f) {
        DrawOver(renderer);
    }
    if (pressFade > 0.0f) {
        DrawPressed(renderer);
    }
}

void Button::DrawIcon(Renderer* renderer)
{
    if (!icon || !icon->sprite) {
        return;
    }
    const FloatRect& bounds = icon->sprite->bounds;
    // Centres the sprite's bounds, not its origin: with x = 100, w = 80, bounds.x = 4 and a bounds
    // width of 20, it draws at 140 - 14 = 126, which puts the middle of the bounds at 140.
    icon->Draw(
        renderer,
        {x + w / 2 - (bounds.x + bounds.width / 2), y + h / 2 - (bounds.y + bounds.height / 2)},
        Color::White);
}

// Moves the origin back by the offset of the normal sprite's bounds, so that the picture starts at
// x, y. The other faces use this same origin and stay in line with it.
FloatPoint Button::FaceOrigin() const
{
    if (!normalImage || !normalImage->sprite) {
        return {x, y};
    }
    const FloatRect& bounds = normalImage->sprite->bounds;
    return {x - bounds.x, y - bounds.y};
}

void Button::DrawFace(Renderer* renderer, const HandleOf<Animation>& face, Color colour)
{
    face->Draw(renderer, FaceOrigin(), colour);
}

void Button::DrawBox(Renderer* renderer, Color fill, bool outline) const
{
    renderer->DrawImageAt(ResourceRef<Image>(), {x, y, w, h}, fill);
    if (outline) {
        renderer->DrawRect({x, y, w, h}, kBoxOutline, 1.0f);
    }
}

void Button::DrawNormal(Renderer* renderer)
{
    DrawNormalFace(renderer, !enabled);
    DrawCaption(renderer, true, captionColor);
}

void Button::DrawNormalFace(Renderer* renderer, bool greyed)
{
    if (!greyed) {
        if (normalImage) {
            DrawFace(renderer, normalImage, Color::White);
        } else {
            DrawBox(renderer, kBoxFill, true);
        }
        return;
    }
    if (normalImage) {
        const FloatPoint origin = FaceOrigin();
        normalImage->DrawStretched(renderer, {origin.x, origin.y, w, h}, 0.0f, {0.0f, 0.0f},
                                   kBoxOutline);
    } else {
        DrawBox(renderer, kDisabledBoxFill, true);
    }
}

void Button::DrawOver(Renderer* renderer)
{
    if (overImage) {
        DrawFace(renderer, overImage, WhiteAlpha(hoverFade));
    }
    DrawGradientCaption(renderer, kOverTop, kOverBottom);
}

void Button::DrawPressed(Renderer* renderer)
{
    if (pressedImage) {
        DrawFace(renderer, pressedImage, WhiteAlpha(pressFade));
    } else {
        DrawBox(renderer, kPressedShade.WithAlpha(pressFade), false);
    }
    DrawGradientCaption(renderer, kPressedTop, kPressedBottom);
}

void Button::DrawInactive(Renderer* renderer)
{
    if (inactiveImage) {
        DrawFace(renderer, inactiveImage, Color::White);
    } else {
        DrawBox(renderer, kPressedShade, false);
    }
    DrawCaption(renderer, true, kInactiveCaption);
}

void Button::DrawGradientCaption(Renderer* renderer, Color top, Color bottom) const
{
    // The gradient settings belong to the renderer, so they are saved and put back; otherwise they
    // would carry over to whatever is drawn next.
    const int32_t mode = renderer->gradientMode;
    const Color first = renderer->gradientColour1;
    const Color second = renderer->gradientColour2;
    renderer->gradientMode = kVerticalGradient;
    renderer->gradientColour1 = top;
    renderer->gradientColour2 = bottom;
    // Both faces fade their caption by the hover fade.
    DrawCaption(renderer, false, captionColor.WithAlpha(hoverFade));
    renderer->gradientMode = mode;
    renderer->gradientColour1 = first;
    renderer->gradientColour2 = second;
}

void Button::DrawCaption(Renderer* renderer, bool highlight, Color colour) const
{
    if (caption.IsEmpty()) {
        return;
    }
    HandleOf<FormattedText> layout(NewFormattedText(caption, font, -1, false));
    layout->highlight = highlight;
    // Whole-number centring: w = 200 and a text width of 81 leave 119, half of it is 59, and x =
    // 50 with no offset puts the text at 109. A text wider than the button gives a negative half
    // and hangs over on both sides.
    const int32_t px = static_cast<int32_t>(w - static_cast<float>(layout->width)) / 2 +
                       captionOffsetX + static_cast<int32_t>(x);
    const int32_t py = static_cast<int32_t>(h - static_cast<float>(layout->height)) / 2 +
                       captionOffsetY + static_cast<int32_t>(y);
    renderer->DrawText(layout, px, py, colour);
}

} // namespace Game
