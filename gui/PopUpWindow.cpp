/*
 * Lays out, animates and draws a framed panel that points at an anchor object and holds rows of
 * texts or icons, a column of controls and an optional close button. Layout measures the content,
 * picks a place near the anchor and hands the result to four tweens. Update advances those tweens
 * and copies them into x, y, w and h, which Draw and FramePieces then read. Layout has to run
 * before the panel has a real place, since until then the tweens hold the unset value. Touches go
 * to the close button and the controls, and the handle in pressed links a touch to its release.
 */
#include "gui/PopUpWindow.h"

#include "descriptors/ObjectEditor.h"
#include "framework/core/New.h"
#include "framework/render/EaseCurves.h"
#include "framework/render/FormattedText.h"
#include "framework/render/Renderer.h"
#include "framework/render/Transform2D.h"
#include "framework/render/Widescreen.h"
#include "gamedata/TextInfo.h"
#include "gui/Control.h"
#include "gui/WidgetStyle.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int kPopUpCurve = 17;
constexpr float kGlideSeconds = 0.25f;
// A tween end below this means the panel was never laid out.
constexpr float kUnset = -1000.0f;

// The casts do not check the type, so rows may hold nothing but TextInfo objects.
TextInfo& ItemOf(const Handle& handle)
{
    return *static_cast<TextInfo*>(static_cast<__BaseClass__*>(handle.Get()));
}

// Only for items without an icon, or after Text has been tested, because the handle is
// dereferenced unchecked.
const FormattedText& TextOf(const TextInfo& item)
{
    return *static_cast<const FormattedText*>(static_cast<__BaseClass__*>(item.Text.Get()));
}

// Null marks an item without a picture; ContentBox then measures its text instead.
Animation* IconOf(const TextInfo& item)
{
    return static_cast<Animation*>(static_cast<__BaseClass__*>(item.Animation.Get()));
}

// An end of -1000 is what MoveTo recognises as never placed. Time 1 keeps a fresh tween from
// counting as growing in UpdateItem.
void Unset(Tween& tween)
{
    tween = Tween{kUnset, kUnset, 1.0f, kGlideSeconds, Tween::EaseOutMode};
}

// From where it is now to the target, from the start of its time.
void Retarget(Tween& tween, float target)
{
    // The current value has to be read before the time is reset, or the glide would not continue
    // from where the tween stands.
    tween.start = tween.GetValue();
    tween.end = target;
    tween.t = 0.0f;
}

// Placed at once the first time, gliding afterwards; an equal target changes
// nothing.
void MoveTo(Tween& tween, float target)
{
    // Leaving equal targets alone lets Layout be called repeatedly without restarting a glide that
    // is under way.
    if (tween.end < -100.0f) {
        tween.end = tween.start = target;
        tween.t = 1.0f;
    } else if (tween.end != target) {
        Retarget(tween, target);
    }
}

// The left and top edges belong to the object, the right and bottom ones do not. With x 100 and w
// 50 it holds 100 but not 150, so neighbours that touch never share a point.
bool Holds(const GameObject& object, const FloatPoint& point)
{
    return point.x >= object.x && point.x < object.x + object.w && point.y >= object.y &&
           point.y < object.y + object.h;
}

bool IsVisibleControl(const Handle& handle)
{
    const auto* control = ObjectAs<Control>(handle);
    return control != nullptr && control->visible;
}

} // namespace

PopUpWindow::PopUpWindow(float lifetime, bool withCloseButton)
{
    Init(lifetime, withCloseButton);
}

void PopUpWindow::Init(float life, bool withCloseButton)
{
    const String folder("data\\images\\gui\\pop_up\\");
    cornerTop = NewAnimation(folder + String("corner_top"));
    cornerBot = NewAnimation(folder + String("corner_bot"));
    borderTop = NewAnimation(folder + String("border_top"));
    borderBot = NewAnimation(folder + String("border_bot"));
    side = NewAnimation(folder + String("side"));
    background = NewAnimation(folder + String("background"));
    shadowBackground = NewAnimation(folder + String("shadow_background"));
    shadowCorner = NewAnimation(folder + String("shadow_corner"));
    shadowFrame = NewAnimation(folder + String("shadow_frame"));
    closing = false;
    open = false;
    fade = 0.0f;
    lifetime = life;
    if (withCloseButton) {
        closeButton =
            New<Button>(String("data\\images\\gui\\tutorial\\close_button"), false, false);
    }
    x = 100.0f;
    y = 100.0f;
    w = 200.0f;
    h = 100.0f;
    layer = 502;
    padX = 15;
    padY = 5;
    // Unset tweens make the first Layout place the panel directly instead of gliding it in from
    // elsewhere. Update overwrites the x, y, w and h given above with the tween values.
    for (Tween* tween : {&xTween, &yTween, &wTween, &hTween}) {
        Unset(*tween);
    }
    pressed.Release();
    acceptsTouch = withCloseButton;
}

// Visits row by row, in order. It is const, yet the visitor receives changeable items, which
// Update relies on.
template <class Visit> void PopUpWindow::ForEachItem(Visit visit) const
{
    for (int32_t r = 0; r < rows.Count(); ++r) {
        const Array<Handle>& row = rows.At(r);
        for (int32_t i = 0; i < row.Count(); ++i) {
            visit(ItemOf(row.At(i)));
        }
    }
}

float PopUpWindow::CloseHeight() const
{
    return closeButton ? closeButton->h : 0.0f;
}

// Joins the boxes of all items that still show. It uses the ends of the X and Y tweens, not their
// current values, so the panel heads for its final size while items are still moving.
PopUpWindow::Box PopUpWindow::ContentBox() const
{
    // The origin of the item coordinates always belongs to it.
    Box box;
    const auto pad = [](int32_t value) { return static_cast<float>(value); };
    ForEachItem([&](const TextInfo& item) {
        // A hidden item keeps its room until it has faded out completely.
        if (!item.Visible && item.Fade.GetValue() == 0.0f) {
            return;
        }
        const Animation* icon = IconOf(item);
        const float width = icon ? icon->GetWidth() : static_cast<float>(TextOf(item).width);
        const float height = icon ? icon->GetHeight() : static_cast<float>(TextOf(item).height);
        const Thickness& margin = item.Margins;
        // Padding counts on both sides. A text of 100 by 20 at 0, 0 without margins, with padX 15
        // and padY 5, spans 15 to 130 across and 5 to 32 down, including the 2 extra points of
        // height.
        const float left = Snap(pad(padX) + item.X.end);
        const float top = Snap(pad(padY) + item.Y.end);
        box.left = std::min(box.left, left);
        box.top = std::min(box.top, top);
        box.right =
            std::max(box.right, left + Snap(pad(padX) + width + margin.Left + margin.Right));
        box.bottom = std::max(box.bottom,
                              top + Snap(height + margin.Top + margin.Bottom + 2.0f + pad(padY)));
    });
    return box;
}

// Works out the size first, then the place, because centring and the room above the anchor both
// depend on it. The anchor must refer to a living object.
void PopUpWindow::Layout(Handle anchor, float dx, float dy)
{
    const Box box = ContentBox();
    float width = box.right - box.left;
    float height = box.bottom - box.top;
    const float closeWidth = closeButton ? closeButton->w : 0.0f;
    if (closeButton) {
        // Counted before runningY is taken, so the controls start below this room. Content 32 high
        // with a close button of 30 gives 82 and a runningY of 72; PlaceControls adds the 10 back
        // and puts the first control at top + 82.
        height += CloseHeight() + 20.0f;
    }
    const float runningY = height - 10.0f;
    const float corner = std::max(cornerTop->GetWidth(), cornerBot->GetWidth());
    for (int32_t i = 0; i < controls.Count(); ++i) {
        if (IsVisibleControl(controls.At(i))) {
            const GameObject& control = *ObjectOf(controls.At(i));
            height += control.h + 10.0f;
            width = std::max(width, closeWidth + 20.0f + control.w + corner);
        }
    }
    if (closeButton) {
        height += CloseHeight();
    }

    const GameObject& target = *ObjectOf(anchor);
    FloatRect area{target.x, target.y, target.w, target.h};
    const ObjectEditor* type = target.typeDescriptor;
    // The type's touch area replaces only the vertical extent; the horizontal one stays the
    // object's own. If either touch size is 0, the whole object counts.
    if (type != nullptr && type->TouchWidth != 0.0f && type->TouchHeight != 0.0f) {
        area = {target.x, target.y + type->TouchY, target.w, type->TouchHeight};
    }
    const float hotSpot = type != nullptr ? target.w * type->HotSpotX : area.width / 2;
    // Centres the panel on the hot spot and rests its bottom edge on the area's top, moved by dx
    // and dy. Area x 500, hot spot 40 and width 200 give a left of 440.
    float left = area.x + hotSpot - width / 2 + dx;
    float top = area.y - height + dy;
    const float offset = static_cast<float>(gWidescreenOffset);
    // The usable width runs from -offset to 1024 + offset. With offset 0, a panel of width 200 at
    // 900 would end at 1100 and is moved to 824.
    if (left < -offset) {
        left = -offset;
    } else if (static_cast<int32_t>(left + width) > gWidescreenOffset + 1024) {
        left = Snap(offset + 1024.0f - width);
    }
    // No room above: below the anchor.
    if (top < 40.0f) {
        // Subtracting dy mirrors the gap: -5 leaves 5 points above the anchor and also 5 below it.
        top = Snap(area.y + area.height - dy);
    }
    MoveTo(xTween, left);
    MoveTo(yTween, top);
    MoveTo(wTween, width);
    MoveTo(hTween, height);
    // Controls get the target place at once, while the frame may still be gliding towards it.
    PlaceControls(left, top, width, runningY);
}

void PopUpWindow::PlaceControls(float left, float top, float width, float runningY)
{
    for (int32_t i = 0; i < controls.Count(); ++i) {
        GameObject& control = *ObjectOf(controls.At(i));
        control.y = Snap(top + 10.0f + runningY);
        control.x = Snap((width - control.w) / 2 + left);
        runningY += Snap(control.h + 10.0f);
    }
    if (closeButton) {
        closeButton->x = Snap(left + width - cornerTop->GetWidth() - closeButton->w);
        closeButton->y = Snap(top + cornerTop->GetHeight());
    }
}

void PopUpWindow::Update(float dt)
{
    // Closing outweighs open, so a panel that is still open fades out once closing is set.
    fade = StepFade(fade, open && !closing, 20.0f, dt);
    // Both flags are cleared only at fade 0, which ends the closing and lets the panel be opened
    // again.
    if (fade == 0.0f && closing) {
        open = false;
        closing = false;
    }
    // A closing panel freezes its items.
    if (!closing || fade == 0.0f) {
        ForEachItem([&](TextInfo& item) { UpdateItem(item, dt); });
    }
    for (Tween* tween : {&xTween, &yTween, &wTween, &hTween}) {
        tween->Advance(dt);
    }
    x = xTween.GetValue();
    y = yTween.GetValue();
    w = wTween.GetValue();
    h = hTween.GetValue();
    if (lifetime != kForever) {
        if (lifetime > 0.0f) {
            lifetime -= dt;
        }
        // Clearing open takes effect in the next update, because the fade has already been stepped
        // in this one. A spent lifetime clears it again on each update.
        if (lifetime <= 0.0f) {
            open = false;
        }
    }
    for (int32_t i = 0; i < controls.Count(); ++i) {
        const Handle control = controls.At(i);
        ObjectOf(control)->Update(dt);
    }
    if (closeButton) {
        closeButton->Update(dt);
    }
}

void PopUpWindow::UpdateItem(TextInfo& item, float dt)
{
    const float target = item.Visible ? 1.0f : 0.0f;
    // Retargeted only on a change of visibility; doing it every update would reset the time and
    // the fade would never finish.
    if (item.Fade.end != target) {
        Retarget(item.Fade, target);
    }
    item.X.Advance(dt);
    item.Y.Advance(dt);
    // An item waits, unseen, until the panel has finished growing.
    const bool growing = wTween.t < 1.0f || hTween.t < 1.0f;
    // Only an item at exactly 0 waits; one already partly faded in carries on. Update advances the
    // size tweens after the items, so the wait ends one update after the growth does.
    if (!(item.Fade.GetValue() == 0.0f && target == 1.0f && growing)) {
        item.Fade.Advance(dt);
    }
    item.Colour.Advance(dt);
}

std::array<FramePiece, 9> PopUpWindow::FramePieces() const
{
    const float topWidth = cornerTop->GetWidth();
    const float topHeight = cornerTop->GetHeight();
    const float botWidth = cornerBot->GetWidth();
    const float botHeight = cornerBot->GetHeight();
    const float sideWidth = side->GetWidth();
    // The sides fill what the corners leave: height 100 with corners of 20 and 20 gives 60. The
    // top and bottom borders do the same across the width.
    const float sideHeight = h - topHeight - botHeight;
    const auto plain = [](Animation* piece, float px, float py, bool mirrored) {
        return FramePiece{piece, {Snap(px), Snap(py), 0.0f, 0.0f}, 0.0f, {}, false, mirrored};
    };
    const auto stretched = [](Animation* piece, const FloatRect& rect, bool mirrored) {
        return FramePiece{piece, rect, 0.0f, {}, true, mirrored};
    };
    // The right-hand pictures are the upright ones.
    return {{
        stretched(background.Get(), {x + 4, y + 4, w - 8, h - 8}, false),
        plain(cornerTop.Get(), x, y, true),
        plain(cornerTop.Get(), x + w - topWidth, y, false),
        plain(cornerBot.Get(), x, y + h - botHeight, true),
        plain(cornerBot.Get(), x + w - botWidth, y + h - botHeight, false),
        stretched(borderTop.Get(),
                  {Snap(x + topWidth), Snap(y), w - 2 * topWidth, borderTop->GetHeight()}, false),
        stretched(borderBot.Get(),
                  {Snap(x + botWidth), Snap(y + h - borderBot->GetHeight()), w - 2 * botWidth,
                   borderBot->GetHeight()},
                  false),
        stretched(side.Get(), {Snap(x), Snap(y + topHeight), sideWidth, sideHeight}, true),
        stretched(side.Get(), {Snap(x + w - sideWidth), Snap(y + topHeight), sideWidth, sideHeight},
                  false),
    }};
}

// Scales the whole panel about its centre as the fade changes. The renderer's transform and tint
// are shared with whatever is drawn next, so both are put back at the end.
void PopUpWindow::Draw(Renderer* renderer)
{
    if (fade == 0.0f) {
        return;
    }
    const Transform2D savedTransform = renderer->transform2D;
    const Color savedTint = renderer->tint;
    // In screen coordinates: the transform in force is not applied.
    renderer->transform2D = Transform2D::AboutPivot(
        Transform2D::Scale(EaseCurves[kPopUpCurve].Evaluate(fade)), {x + w / 2, y + h / 2});
    const Color colour = WhiteAlpha(EasedAlpha(fade));
    const std::array<FramePiece, 9> frame = FramePieces();
    DrawFramePieces(renderer, frame.data(), 9, colour);
    ForEachItem([&](const TextInfo& item) { DrawItem(renderer, item, colour); });
    // The frame and the items receive the colour as an argument; the controls' Draw takes none, so
    // they get it through the tint.
    renderer->tint = colour;
    for (int32_t i = 0; i < controls.Count(); ++i) {
        ObjectOf(controls.At(i))->Draw(renderer);
    }
    if (closeButton) {
        closeButton->Draw(renderer);
    }
    renderer->tint = savedTint;
    renderer->transform2D = savedTransform;
}

void PopUpWindow::DrawItem(Renderer* renderer, const TextInfo& item, Color frameColour) const
{
    const Color colour =
        Color::Multiply(item.Colour.GetValue(), frameColour).WithAlpha(item.Fade.GetValue());
    const Thickness& margin = item.Margins;
    const float itemX = item.X.GetValue();
    const float itemY = item.Y.GetValue();
    if (item.Text) {
        // Only texts make room for the close button.
        const int32_t shift = closeButton ? SnapInt(CloseHeight() + cornerTop->GetHeight()) : 0;
        renderer->DrawText(item.Text, padX + static_cast<int32_t>(x) + SnapInt(itemX + margin.Left),
                           SnapInt(static_cast<float>(padY) + margin.Top) +
                               static_cast<int32_t>(y) + SnapInt(itemY) + shift,
                           colour);
    }
    // Not an alternative to the text: an item with both draws the icon after it.
    if (Animation* icon = IconOf(item)) {
        icon->Draw(renderer,
                   {x + static_cast<float>(padX) + margin.Left + itemX,
                    y + static_cast<float>(padY) + margin.Top + itemY},
                   colour);
    }
}

void PopUpWindow::OnTouchDown(const FloatPoint& point, int32_t id)
{
    // The close button takes the touch alone, even where a control lies under it.
    if (closeButton && Holds(*closeButton, point)) {
        pressed = closeButton;
        closeButton->OnTouchDown(point, id);
        return;
    }
    for (int32_t i = 0; i < controls.Count(); ++i) {
        const Handle control = controls.At(i);
        if (Holds(*ObjectOf(control), point)) {
            // The loop goes on after a hit, so overlapping controls all get the touch and the last
            // one is remembered for the release.
            pressed = control;
            ObjectOf(control)->OnTouchDown(point, id);
        }
    }
}

void PopUpWindow::OnTouchUp(const FloatPoint& point, int32_t id)
{
    const Handle target = pressed;
    // The release reaches only the object that took the press, and only if the point is still on
    // it. Null covers a release with nothing pressed.
    if (GameObject* object = ObjectOf(target); object != nullptr && Holds(*object, point)) {
        object->OnTouchUp(point, id);
    }
    // Forgotten in either case, so a later release cannot reach an old target.
    pressed.Release();
}

void PopUpWindow::OnMouseMove(const FloatPoint& point)
{
    const auto hover = [&point](GameObject& object) {
        if (Holds(object, point)) {
            // Entering and moving are exclusive: the first move inside calls OnMouseEnter, later
            // ones OnMouseMove. isHovered is only read here, so the object must keep it up to date
            // itself, or it would be entered again on every move.
            if (object.isHovered) {
                object.OnMouseMove(point);
            } else {
                object.OnMouseEnter();
            }
        } else if (object.isHovered) {
            object.OnMouseLeave();
        }
    };
    if (closeButton) {
        hover(*closeButton);
    }
    for (int32_t i = 0; i < controls.Count(); ++i) {
        const Handle control = controls.At(i);
        hover(*ObjectOf(control));
    }
}

} // namespace Game
