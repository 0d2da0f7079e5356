/*
 * Routes pointer input down a tree of controls, and updates and draws the children. Each level
 * subtracts its own origin from a point before passing it on, and Draw adds the same origin to the
 * transform, so hit areas and pictures agree. A touch picks its child on the way down and keeps it
 * in capturedChild until the release. Hover is tracked apart from that in hoveredChild, which
 * wheel steps follow.
 */
#include "gui/Control.h"

#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "framework/render/Renderer.h"

namespace Game {

namespace {

// The end is excluded, so neighbours never share a point: with spans of 100 starting at 0 and at
// 100, the value 100 belongs to the second alone.
bool InHalfOpen(float value, float start, float size)
{
    return value >= start && value < start + size;
}

} // namespace

Control::Control()
{
    Init();
}

Control::~Control()
{
    parent = 0;
    capturedChild.Release();
    hoveredChild.Release();
}

void Control::Init()
{
    children.owner = ownIndex;
    x = 0.0f;
    y = 0.0f;
    w = 100.0f;
    h = 100.0f;
    visible = true;
    runsWhilePaused = true;
}

Handle Control::GetParent() const
{
    return Handle(parent);
}

Handle Control::GetChildAt(const FloatPoint& point) const
{
    const FloatPoint local = ToLocal(point);
    // Backwards, because Draw runs forwards and later children cover earlier ones.
    for (int32_t i = children.items.Count() - 1; i >= 0; --i) {
        const GameObject& child = *ObjectOf(children.items.At(i));
        if (InHalfOpen(local.x, child.x, child.w) && InHalfOpen(local.y, child.y, child.h)) {
            return children.items.At(i);
        }
    }
    return Handle();
}

void Control::OnTouchDown(const FloatPoint& point, int32_t id)
{
    // A touch that hits no child empties the capture, so its moves and release reach none.
    capturedChild = GetChildAt(point);
    // Counted for the call: the child may drop the capture meanwhile.
    const Handle child = capturedChild;
    if (GameObject* object = ObjectOf(child)) {
        object->OnTouchDown(ToLocal(point), id);
    }
    // Looks at capturedChild again, not at the local copy: a child that gave up the capture during
    // the call above does not get the focus.
    if (GameObject* object = ObjectOf(capturedChild); object != nullptr && object->takesFocus) {
        gGame->focus = capturedChild;
    }
}

void Control::OnTouchMove(const FloatPoint& point, int32_t id)
{
    const Handle child = capturedChild;
    if (GameObject* object = ObjectOf(child)) {
        object->OnTouchMove(ToLocal(point), id);
    }
}

void Control::OnTouchUp(const FloatPoint& point, int32_t id)
{
    const Handle child = capturedChild;
    if (GameObject* object = ObjectOf(child)) {
        object->OnTouchUp(ToLocal(point), id);
    }
    capturedChild.Release();
}

void Control::OnMouseMove(const FloatPoint& point)
{
    const Handle under = GetChildAt(point);
    // Leave comes before enter, and hoveredChild still names the old child during both calls.
    // Moving onto bare ground sends only the leave.
    if (!(under == hoveredChild)) {
        if (GameObject* old = ObjectOf(hoveredChild)) {
            old->OnMouseLeave();
        }
        if (GameObject* entered = ObjectOf(under)) {
            entered->OnMouseEnter();
        }
        hoveredChild = under;
    }
    if (GameObject* object = ObjectOf(under)) {
        object->OnMouseMove(ToLocal(point));
    }
}

void Control::OnWheel(float steps)
{
    const Handle child = hoveredChild;
    if (GameObject* object = ObjectOf(child)) {
        object->OnWheel(steps);
    }
}

void Control::Update(float dt)
{
    for (int32_t i = 0; i < children.items.Count(); ++i) {
        const Handle child = children.items.At(i);
        ObjectOf(child)->Update(dt);
    }
}

void Control::Draw(Renderer* renderer)
{
    const Transform2D saved = renderer->transform2D;
    Transform2D translated = saved;
    // Translate(x, y) x T: only the translation row changes.
    for (int column = 0; column < 3; ++column) {
        // From an identity transform, (x, y) = (30, 40) gives the row (30, 40, 1). Under a saved
        // scale of 2 it gives (60, 80, 1), so offsets scale with the parent.
        translated.m[6 + column] =
            x * saved.m[column] + y * saved.m[3 + column] + saved.m[6 + column];
    }
    // The flag was copied from the saved transform and could still claim identity for a matrix
    // that now moves things.
    translated.isIdentity = false;
    for (int32_t i = 0; i < children.items.Count(); ++i) {
        const Handle child = children.items.At(i);
        // Set anew for each child, so one that leaves the transform changed cannot shift its
        // siblings.
        renderer->transform2D = translated;
        ObjectOf(child)->Draw(renderer);
    }
    renderer->transform2D = saved;
}

} // namespace Game
