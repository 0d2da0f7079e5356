/*
 * Supplies the default behaviour and the shared geometry of everything a screen holds. Input,
 * update and drawing hooks do nothing until a subclass overrides them. Hit tests, fitting and
 * depth work on the rectangle x, y, w, h, combined with the type descriptor (shared settings) and
 * the instance descriptor (placement), either of which may be null.
 */
#include "objects/GameObject.h"

#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"
#include "objects/Animation.h"
#include "objects/GameObjectDepth.h"

#include <cmath>

namespace Game {

namespace {

// The start belongs to the range and the end does not, so touching rectangles never both claim a
// point: from 10 with size 5, 10 is inside and 15 outside.
bool InHalfOpen(float value, float start, float size)
{
    return value >= start && value < start + size;
}

} // namespace

GameObject::GameObject()
{
    InitBase();
}

void GameObject::InitBase()
{
    // The number comes from a counter in the running game, so gGame must exist before any object
    // is constructed.
    id = gGame->nextObjectId++;
}

void GameObject::OnAdd(Handle) {}

void GameObject::OnRemove(Handle) {}

void GameObject::Unlink() {}

FloatRect GameObject::TouchArea() const
{
    const ObjectEditor* type = typeDescriptor;
    if (type != nullptr && type->TouchWidth > 0.0f && type->TouchHeight > 0.0f) {
        return {x + type->TouchX, y + type->TouchY, type->TouchWidth, type->TouchHeight};
    }
    return {x, y, w, h};
}

float GameObject::HitDistance(const FloatPoint& point)
{
    const FloatRect area = TouchArea();
    // An empty area cannot be hit, and -1 keeps a miss apart from 0, which is a hit on the exact
    // centre.
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return -1.0f;
    }
    if (!InHalfOpen(point.x, area.x, area.width) || !InHalfOpen(point.y, area.y, area.height)) {
        return -1.0f;
    }
    // In an area of 100 by 100 at the origin, the point (80, 90) is 30 and 40 from the centre, so
    // the distance is 50.
    const float dx = point.x - (area.x + area.width * 0.5f);
    const float dy = point.y - (area.y + area.height * 0.5f);
    return std::sqrt(dx * dx + dy * dy);
}

bool GameObject::Contains(const FloatPoint& point)
{
    return InHalfOpen(point.x, x, w) && InHalfOpen(point.y, y, h);
}

void GameObject::OnTouchDown(const FloatPoint&, int32_t) {}

void GameObject::OnTouchMove(const FloatPoint&, int32_t) {}

void GameObject::OnTouchUp(const FloatPoint&, int32_t) {}

void GameObject::OnMouseMove(const FloatPoint&) {}

void GameObject::OnDoubleTap(const FloatPoint&) {}

void GameObject::OnWheel(float) {}

void GameObject::OnMouseEnter() {}

void GameObject::OnMouseLeave() {}

void GameObject::OnChar(int32_t, int32_t) {}

void GameObject::OnKeyDown(int32_t, int32_t) {}

void GameObject::OnKeyUp(int32_t, int32_t) {}

void GameObject::Update(float) {}

void GameObject::UpdateBounds() {}

void GameObject::Draw(Renderer*) {}

void GameObject::DrawBounds(Renderer* renderer, Color colour, float width)
{
    renderer->DrawRect({x, y, w, h}, colour, width);
}

void GameObject::DrawLight(Renderer*) {}

void GameObject::DrawReflection(Renderer*) {}

bool GameObject::IsInCameraSpace()
{
    return true;
}

FloatPoint GameObject::GetHotSpot() const
{
    if (typeDescriptor == nullptr) {
        return {};
    }
    // The descriptor stores shares of the size: 0.5 of a width of 80 gives 40, measured from the
    // object's own corner.
    return {typeDescriptor->HotSpotX * w, typeDescriptor->HotSpotY * h};
}

void GameObject::SetPosition(const FloatPoint& point)
{
    x = point.x;
    y = point.y;
}

void GameObject::FitToSprite(const FloatPoint& at, const Animation* picture)
{
    // A null picture and a picture without a sprite both give empty bounds, leaving the object at
    // the point with no size.
    const FloatRect bounds =
        picture != nullptr && picture->sprite ? picture->sprite->bounds : FloatRect{};
    x = at.x + bounds.x;
    y = at.y + bounds.y;
    w = bounds.width;
    h = bounds.height;
}

void GameObject::FitToTouchRect()
{
    // Without a placement this is the object's own x and y, so it is read before they are
    // overwritten.
    const FloatPoint at = PlacedPosition();
    const FloatRect touch = typeDescriptor != nullptr
                                ? FloatRect{typeDescriptor->TouchX, typeDescriptor->TouchY,
                                            typeDescriptor->TouchWidth, typeDescriptor->TouchHeight}
                                : FloatRect{};
    x = at.x + touch.x;
    y = at.y + touch.y;
    w = touch.width;
    h = touch.height;
}

FloatPoint GameObject::PlacedPosition() const
{
    if (instanceDescriptor == nullptr) {
        return {x, y};
    }
    return {static_cast<float>(instanceDescriptor->X), static_cast<float>(instanceDescriptor->Y)};
}

void GameObject::SyncAttachedDepth(Handle other, float offset)
{
    if (typeDescriptor == nullptr) {
        return;
    }
    // DepthKey includes this offset, so it is cleared first. With a bare key of 450, the other's
    // key at 500 and an offset of 1, Depth becomes 51 and the key 501. Leaving the old value in
    // would count it against itself.
    typeDescriptor->Depth = 0.0f;
    typeDescriptor->Depth = ObjectOf(other)->DepthKey() - DepthKey() + offset;
}

void GameObject::SetDepthAbove(Handle other, float offset)
{
    if (typeDescriptor == nullptr) {
        return;
    }
    // The handle must hold an object here, as it is dereferenced at once.
    const GameObject& below = *ObjectOf(other);
    typeDescriptor->Depth = below.DepthKey() + below.h + h + offset;
}

void GameObject::DrawSprite(Renderer* renderer, const ResourceRef<Image>& image,
                            const FloatRect& rect, const Color& colour, float angle)
{
    renderer->DrawImageRotated(image, rect, {0.0f, 0.0f, 1.0f, 1.0f}, angle, {0.5f, 0.5f}, colour);
}

} // namespace Game
