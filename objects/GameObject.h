#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/PooledCast.h"
#include "framework/core/ResourceRef.h"
#include "framework/render/Color.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/FloatRect.h"
#include "framework/render/Image.h"

#include <cstdint>

class Renderer;

namespace Game {

class Animation;
class GameObjectEditor;
class ObjectEditor;

// Base of every object a screen shows, advances every step and routes pointer
// input to. Objects live in the object table; a screen holds them by handle.
class GameObject : public __BaseClass__ {
public:
    GameObject();
    ~GameObject() override = default;

    // The screen's handle; the base only lets it go.
    virtual void OnAdd(Handle screen);
    virtual void OnRemove(Handle screen);
    // Drops the handles the object holds to others, so that cycles do not
    // outlive the screen.
    virtual void Unlink();
    // Distance from the point to the centre of the touch area (the touch
    // rectangle of the type descriptor when both its sizes are positive, else
    // the object's rectangle); -1 outside it. The area is half-open.
    virtual float HitDistance(const FloatPoint& point);
    // The plain rectangle, half-open.
    virtual bool Contains(const FloatPoint& point);
    virtual void OnTouchDown(const FloatPoint& point, int32_t id);
    virtual void OnTouchMove(const FloatPoint& point, int32_t id);
    virtual void OnTouchUp(const FloatPoint& point, int32_t id);
    virtual void OnMouseMove(const FloatPoint& point);
    virtual void OnDoubleTap(const FloatPoint& point);
    virtual void OnWheel(float steps);
    virtual void OnMouseEnter();
    virtual void OnMouseLeave();
    // A typed character for the object that holds the keyboard focus.
    virtual void OnChar(int32_t code, int32_t flags);
    virtual void OnKeyDown(int32_t key, int32_t flags);
    // A key release for the object that holds the keyboard focus.
    virtual void OnKeyUp(int32_t key, int32_t flags);
    virtual void Update(float dt);
    // Takes position and size from the descriptors, sprite or screen size.
    virtual void UpdateBounds();
    virtual void Draw(Renderer* renderer);
    // The outline of the rectangle; a drawing aid.
    virtual void DrawBounds(Renderer* renderer, Color colour, float width);
    virtual void DrawLight(Renderer* renderer);
    virtual void DrawReflection(Renderer* renderer);
    // False for controls, which are drawn in screen space.
    virtual bool IsInCameraSpace();

    // The descriptor's touch rectangle when both its sizes are positive, else
    // the object's rectangle.
    FloatRect TouchArea() const;
    // The type descriptor's hot spot in points; (0, 0) without one.
    FloatPoint GetHotSpot() const;
    void SetPosition(const FloatPoint& point);
    // The rectangle of the picture's sprite placed at the point; an empty one
    // at the point when the picture has no sprite.
    void FitToSprite(const FloatPoint& at, const Animation* picture);
    // The type descriptor's touch rectangle at the placement; an empty one
    // there without a type descriptor.
    void FitToTouchRect();
    // The placement's "X", "Y"; the object's own position without a placement.
    FloatPoint PlacedPosition() const;
    // The drawing order: y + hot-spot y share of h + the descriptor's depth
    // offset (the bottom edge without a descriptor), plus layer x 1000.
    // Inline, as the screen reads it for every object in every step:
    // objects/GameObjectDepth.h defines it for its callers.
    inline float DepthKey() const;
    // Writes the shared type descriptor's depth offset so that this object
    // sorts at other's key + offset while both stay where they are.
    void SyncAttachedDepth(Handle other, float offset);
    // Depth offset := other's key + both heights + offset; this object's own
    // position is not counted.
    void SetDepthAbove(Handle other, float offset);

    // The whole image (or, without one, a plain quad of the colour) stretched
    // into the rectangle and turned by angle about its centre.
    static void DrawSprite(Renderer* renderer, const ResourceRef<Image>& image,
                           const FloatRect& rect, const Color& colour, float angle);

    bool runsWhilePaused = false;
    bool readyToDraw = false;
    int32_t id = 0;
    int32_t outlineIndex = 0;
    int32_t layer = 0;
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    GameObjectEditor* instanceDescriptor = nullptr;
    ObjectEditor* typeDescriptor = nullptr;
    float hoverFade = 0.0f;
    float secondHighlight = 0.0f;
    // Seconds since the last touch-down; 10 so that a new object does not glow.
    float hoverAge = 10.0f;
    bool acceptsTouch = false;
    bool hoverHighlight = false;
    bool reachable = false;
    bool takesFocus = false;
    bool modal = false;
    bool roadObstacle = false;
    bool glowing = false;
    bool flaggedForRemoval = false;
    bool isHovered = false;
    bool usesDruids = false;
    // A repairable object sets it while unrepaired.
    uint8_t needsWork = 0;
    // 1 once repaired.
    int32_t stateNumber = 0;

private:
    void InitBase();
};

// The object behind a handle as a game object; null for the null handle.
inline GameObject* ObjectOf(const Handle& handle)
{
    return static_cast<GameObject*>(static_cast<__BaseClass__*>(handle.Get()));
}

// The object behind a handle when it is a T (or derives from one), else null.
template <class T> T* ObjectAs(const Handle& handle)
{
    return PooledCast<T>(static_cast<__BaseClass__*>(handle.Get()));
}

} // namespace Game
