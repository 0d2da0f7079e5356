/*
 * Fades a sign in and out and passes pointer events on to its owner. Appear and Disappear record
 * the wanted state and the delay; Update runs the delay down and steps alpha, and Draw paints with
 * that alpha. SetImage hides the icon again, so Appear belongs after it.
 */
#include "gui/InfoIcon.h"

#include "framework/render/Renderer.h"
#include "gui/WidgetStyle.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kIconFadeRate = 3.0f;

} // namespace

InfoIcon::InfoIcon()
{
    ResetFade();
}

InfoIcon::InfoIcon(const String& imagePath)
{
    ResetFade();
    SetImage(imagePath);
}

// The zero delay counts as already run out, so Update may step at once, towards hidden, where
// alpha already is.
void InfoIcon::ResetFade()
{
    typeDescriptor = &ownDescriptor;
    alpha = 0.0f;
    delay = 0.0f;
    delayElapsed = 0.0f;
    shown = false;
    fading = false;
    hoverForwardingOff = false;
}

void InfoIcon::SetImage(const String& path)
{
    image = NewAnimation(path);
    ResetFade();
    w = image->GetWidth();
    h = image->GetHeight();
}

void InfoIcon::Appear(float wait)
{
    if (shown) {
        return;
    }
    fading = true;
    shown = true;
    // With a wait, alpha is left as it stands, so an icon caught halfway through fading out turns
    // back from there.
    if (wait >= 0.0f) {
        delay = wait;
        delayElapsed = 0.0f;
    } else {
        alpha = 1.0f;
        delay = -1.0f;
    }
    // The animation plays from its beginning at each new appearance.
    if (image) {
        image->elapsed = 0.0f;
    }
}

void InfoIcon::Disappear(float wait)
{
    if (!shown) {
        return;
    }
    fading = true;
    shown = false;
    if (wait >= 0.0f) {
        delay = wait;
        delayElapsed = 0.0f;
    } else {
        alpha = 0.0f;
        delay = -1.0f;
    }
}

void InfoIcon::OnRemove(Handle)
{
    Unlink();
}

void InfoIcon::Unlink()
{
    owner.Release();
}

void InfoIcon::OnTouchDown(const FloatPoint& point, int32_t id)
{
    ForwardToOwner([&](GameObject& target) { target.OnTouchDown(point, id); });
}

void InfoIcon::OnTouchMove(const FloatPoint& point, int32_t id)
{
    ForwardToOwner([&](GameObject& target) { target.OnTouchMove(point, id); });
}

void InfoIcon::OnTouchUp(const FloatPoint& point, int32_t id)
{
    ForwardToOwner([&](GameObject& target) { target.OnTouchUp(point, id); });
}

void InfoIcon::OnDoubleTap(const FloatPoint& point)
{
    ForwardToOwner([&](GameObject& target) { target.OnDoubleTap(point); });
}

void InfoIcon::OnMouseMove(const FloatPoint& point)
{
    if (!hoverForwardingOff) {
        ForwardToOwner([&](GameObject& target) { target.OnMouseMove(point); });
    }
}

void InfoIcon::OnMouseEnter()
{
    if (!hoverForwardingOff) {
        ForwardToOwner([](GameObject& target) { target.OnMouseEnter(); });
    }
}

void InfoIcon::OnMouseLeave()
{
    if (!hoverForwardingOff) {
        ForwardToOwner([](GameObject& target) { target.OnMouseLeave(); });
    }
}

void InfoIcon::Update(float dt)
{
    // An icon that is fading out is still visible but takes no more input.
    acceptsTouch = hoverHighlight = shown && !owner.IsNull();
    if (delay >= 0.0f) {
        // The clamp lands exactly on delay, which makes the float comparison below reliable: a
        // delay of 0.5 with ticks of 0.2 gives 0.2, 0.4, 0.5. After an immediate change delay is
        // -1, which the elapsed time cannot equal, so alpha stays put.
        delayElapsed = std::clamp(delayElapsed + dt, 0.0f, delay);
    }
    if (delayElapsed == delay) {
        alpha = StepFade(alpha, shown, kIconFadeRate, dt);
        fading = alpha > 0.0f && alpha < 1.0f;
    }
    AdvanceImage(dt);
}

void InfoIcon::AdvanceImage(float dt)
{
    if (!image) {
        return;
    }
    // Saved before UpdateFrame moves the frame on.
    image->previousFrame = image->frame;
    image->elapsed += dt;
    image->UpdateFrame();
}

void InfoIcon::Draw(Renderer* renderer)
{
    if (renderer->GetBlendState() != nullptr) {
        return;
    }
    DrawImage(renderer, WhiteAlpha(alpha));
}

void InfoIcon::DrawImage(Renderer* renderer, Color colour)
{
    if (!image || !image->sprite) {
        return;
    }
    image->UpdateFrame();
    image->Draw(renderer, {Snap(x), Snap(y)}, colour);
}

} // namespace Game
