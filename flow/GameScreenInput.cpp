// The pointer side of the screen base: hover, picking, touches and focus.
#include "flow/Game.h"
#include "flow/GameScreen.h"
#include "framework/main/GameMain.h"
#include "framework/main/VideoMode.h"
#include "gui/Control.h"
#include "objects/GameObject.h"

namespace Game {

namespace {

// Controls may lie anywhere; other objects count only while some of them is
// on the 1024-point screen.
bool OffScreen(GameObject& object)
{
    // The place first: most objects are on the screen, and it costs no cast.
    const bool outside = object.x + object.w < 0.0f || object.x > float(kVirtualWidth);
    // Only the horizontal extent is tested, and an object that just touches an edge still counts
    // as on the screen.
    return outside && PooledCast<Control>(&object) == nullptr;
}

// The object captured by the touch of id, when there is such a touch.
Handle CapturedBy(const ::Map<int32_t, Touch>& touches, int32_t id)
{
    const int32_t index = touches.IndexOfKey(id);
    return index >= 0 ? touches.EntryAt(index).value.object : Handle();
}

} // namespace

// Walks the list from its end, because the last Draw left the topmost object there. A negative
// HitDistance is a miss; otherwise the nearest centre so far is kept as the fallback in case no
// rectangle holds the point.
Handle GameScreen::FindPointerTarget(const FloatPoint& point)
{
    // The top dialog is returned wherever the point lies, so nothing beneath it can become
    // hovered.
    if (modalStack.Count() > 0) {
        return modalStack.At(modalStack.Count() - 1);
    }
    const FloatPoint offset = CameraOffset();
    Handle best;
    float bestDistance = -1.0f;
    for (int32_t i = objects.Count() - 1; i >= 0; --i) {
        GameObject& object = *ObjectOf(objects.At(i));
        if (!object.acceptsTouch || OffScreen(object)) {
            continue;
        }
        // Objects in camera space are drawn moved by the camera offset, so the point is moved
        // back: at x 500 with an offset of 40 they are tested at 460.
        const FloatPoint local =
            object.IsInCameraSpace() ? FloatPoint{point.x - offset.x, point.y - offset.y} : point;
        const float distance = object.HitDistance(local);
        if (distance < 0.0f) {
            continue;
        }
        // On equal distances the object met first stays, which is the upper one.
        if (best.IsNull() || distance < bestDistance) {
            best = objects.At(i);
            bestDistance = distance;
        }
        // A rectangle hit ends the walk, even when an object above it had a touch area over the
        // point and a nearer centre.
        if (object.Contains(local)) {
            return objects.At(i);
        }
    }
    return best;
}

void GameScreen::OnMouseMove(const FloatPoint& point)
{
    const Handle target = FindPointerTarget(point);
    // The old object hears of the leave before the new one hears of the enter, and hovered changes
    // only after both calls.
    if (!(target == hovered)) {
        if (GameObject* old = ObjectOf(hovered)) {
            old->OnMouseLeave();
        }
        if (GameObject* entered = ObjectOf(target)) {
            entered->OnMouseEnter();
        }
        hovered = target;
    }
    // Counted for the call: the object may leave the screen meanwhile.
    const Handle current = hovered;
    if (GameObject* object = ObjectOf(current)) {
        object->OnMouseMove(point);
    }
}

// Does no picking of its own: the press goes to the object that the last OnMouseMove left in
// hovered, so that call has to come first.
void GameScreen::OnTouchDown(const FloatPoint& point, int32_t id)
{
    Handle pressed = hovered;
    GameObject* object = ObjectOf(pressed);
    if (object != nullptr && object->takesFocus) {
        gGame->focus = pressed;
    } else {
        gGame->focus.Release();
    }
    // The object may have stopped accepting touches since it was hovered. The touch is then
    // recorded with a null handle, so its moves and release reach no object.
    if (object != nullptr && !object->acceptsTouch) {
        pressed.Release();
        object = nullptr;
    }
    // A second press with the same id replaces the earlier capture.
    if (const int32_t index = touches.IndexOfKey(id); index >= 0) {
        touches.EntryAt(index).value.Set(pressed, point);
    } else {
        touches.Insert(id, Touch(pressed, point));
    }
    if (object != nullptr) {
        if (object->hoverHighlight) {
            object->hoverAge = 0.0f;
        }
        object->OnTouchDown(point, id);
    }
}

void GameScreen::OnTouchMove(const FloatPoint& point, int32_t id)
{
    const Handle captured = CapturedBy(touches, id);
    if (GameObject* object = ObjectOf(captured)) {
        object->OnTouchMove(point, id);
    }
}

void GameScreen::OnTouchUp(const FloatPoint& point, int32_t id)
{
    if (touches.IndexOfKey(id) < 0) {
        return;
    }
    const Handle captured = CapturedBy(touches, id);
    if (GameObject* object = ObjectOf(captured)) {
        object->OnTouchUp(point, id);
    }
    // The index is looked up again because the handler may have changed the map. Until here the
    // touch still counts as captured.
    if (const int32_t index = touches.IndexOfKey(id); index >= 0) {
        touches.RemoveAt(index);
    }
}

void GameScreen::OnDoubleTap(const FloatPoint& point, int32_t id)
{
    const Handle captured = CapturedBy(touches, id);
    if (GameObject* object = ObjectOf(captured)) {
        object->OnDoubleTap(point);
    }
}

void GameScreen::OnWheel(float steps)
{
    const Handle current = hovered;
    if (GameObject* object = ObjectOf(current)) {
        object->OnWheel(steps);
    }
}

} // namespace Game
