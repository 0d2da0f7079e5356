#pragma once

#include "gui/ItemCollection.h"
#include "gui/KeyDelegate.h"
#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// Base of every widget: a game object in screen space holding child controls
// whose rectangles are relative to its own origin. Pointer input goes to the
// child under the point (the captured one until the release), each child is
// drawn translated by this control's position. A control holds counts on its
// children, none on its parent.
class Control : public GameObject {
public:
    Control();
    ~Control() override;

    // The origin link of the collection, the default rectangle
    // (0, 0, 100, 100), visible, and updated also while the screen pauses.
    void Init();

    Handle GetParent() const;
    // The topmost child whose rectangle holds the point (in this control's
    // parent space, half-open); visibility and accepts-touch do not count.
    Handle GetChildAt(const FloatPoint& point) const;

    void OnTouchDown(const FloatPoint& point, int32_t id) override;
    void OnTouchMove(const FloatPoint& point, int32_t id) override;
    // The captured child gets the release wherever it lands.
    void OnTouchUp(const FloatPoint& point, int32_t id) override;
    void OnMouseMove(const FloatPoint& point) override;
    void OnWheel(float steps) override;
    void Update(float dt) override;
    void Draw(Renderer* renderer) override;
    bool IsInCameraSpace() override { return false; }

    // Drawn by the widgets that honour it; routing ignores it.
    bool visible = true;
    // Free for the owner: the shop keeps page and item indices in it.
    int32_t tag = 0;
    ItemCollection children;
    // Not counted; 0 for a root control.
    int32_t parent = 0;
    Handle hoveredChild;
    Handle capturedChild;
    // Not called by this class: key-taking widgets call it after their own
    // handling of every key.
    KeyDelegate keyDelegate;

protected:
    // The point in the children's space.
    FloatPoint ToLocal(const FloatPoint& point) const { return {point.x - x, point.y - y}; }
};

} // namespace Game
