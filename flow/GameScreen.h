#pragma once

#include "flow/Touch.h"
#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/Map.h"
#include "framework/core/String.h"
#include "framework/render/FloatPoint.h"

#include <cstdint>

class Renderer;
struct Transform2D;

namespace Game {

class GameObject;
class GameObjectEditor;
class ObjectEditor;

// Base of every screen: its objects, updated in list order every step and
// drawn in depth order, the pointer routing to them, the modal stack, a pause
// flag, the camera and the earthquake shake. Touch id 0 is the left button,
// -1 the right one; points are virtual-screen points.
class GameScreen : public __BaseClass__ {
public:
    GameScreen();
    // Unlinks every object first, so that cycles among them do not keep any alive.
    ~GameScreen() override;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    virtual void InitHud();
    // Appends the object, tells it with OnAdd and returns its handle.
    virtual Handle AddObject(Handle object);
    // Nothing when the object is not on the screen.
    virtual void RemoveObject(Handle object);
    // Also takes the object out of every linked list, then tells it with OnRemove.
    virtual void RemoveObjectAt(int32_t index);
    // The base screen works in screen points already.
    virtual FloatPoint ScreenToMap(Handle object, const FloatPoint& point);
    virtual void OnTypedCode(const String& code);
    virtual bool AddEditedObject(Handle object);
    virtual bool RemoveEditedObject(Handle object);
    // A press goes to the hovered object, which captures the touch id until
    // its release; the press also moves the keyboard focus.
    virtual void OnTouchDown(const FloatPoint& point, int32_t id);
    virtual void OnTouchMove(const FloatPoint& point, int32_t id);
    virtual void OnTouchUp(const FloatPoint& point, int32_t id);
    // Picks the hovered object, with leave and enter calls when it changes.
    virtual void OnMouseMove(const FloatPoint& point);
    virtual void Update(float dt);
    virtual void OnDoubleTap(const FloatPoint& point, int32_t id);
    virtual void OnWheel(float steps);
    virtual void Draw(Renderer* renderer);

    // The object of a placement, by the type id of its kind; null for a kind
    // that makes no object here (and for a kind whose class is not built yet,
    // with a log line). The object takes both descriptors it left unset.
    Handle CreateObject(ObjectEditor* type, GameObjectEditor* instance);

    // The screen's AddObject, and its RemoveObject, with a copy of the handle.
    static Handle Add(const Handle& screen, const Handle& object);
    static void Remove(const Handle& screen, const Handle& object);
    static FloatPoint ToMap(const Handle& screen, const Handle& object, const FloatPoint& point);

    // The top modal dialog; else, of the objects whose touch area holds the
    // point, the topmost whose rectangle also holds it, or the one whose area
    // centre is nearest.
    Handle FindPointerTarget(const FloatPoint& point);
    // Starts (or restarts) the shake, for the length of the "earthquake"
    // sound when there is one.
    void StartEarthquake(float duration);
    // -1, 0 or 1: depth key first, then object id.
    static int CompareDepth(const Handle& a, const Handle& b);
    void UnlinkAll();
    // The objects in drawing order, as every drawn frame leaves them.
    void SortByDepth();
    // How far the earthquake moves the picture down now.
    float QuakeShift() const;
    // The camera's current offset.
    FloatPoint CameraOffset() const;

    // Seconds this screen has been updated.
    float time = 0.0f;
    Handle hovered;
    ::Map<int32_t, Touch> touches;
    // In the depth order of the last Draw.
    Array<Handle> objects;
    // Lists kept by others that an object removed from the screen also leaves;
    // neither counted nor owned.
    Array<Array<Handle>*> linkedLists;
    // The modal dialogs shown, the last on top.
    Array<Handle> modalStack;
    // Only objects that run while paused are updated.
    bool paused = false;
    Handle levelMap;
    float quakeTimer = 0.0f;
    float quakeIntensity = 0.0f;
    bool quakeActive = false;
    Handle camera;

private:
    void Init();
    void UpdateObjectAt(int32_t& index, float dt);
    void UpdateHoverFade(GameObject& object, float dt) const;
    void DrawObject(Renderer& renderer, GameObject& object, const Transform2D& cameraTransform);
    static void DrawHighlight(Renderer& renderer, GameObject& object);
};

} // namespace Game
