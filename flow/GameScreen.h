// STAND-IN until the screens exist: the object list and the input operations.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"
#include "framework/render/FloatPoint.h"

#include <cstdint>

class Renderer;

namespace Game {

// Base of every screen. Points are virtual-screen points; touch id 0 is the
// left button, -1 the right one.
class GameScreen : public __BaseClass__ {
public:
    // Appends the object to the screen and returns its handle.
    virtual Handle AddObject(Handle object);
    virtual void RemoveObject(Handle object);
    // The base screen works in screen points already.
    virtual FloatPoint ScreenToMap(Handle object, const FloatPoint& point);
    virtual void OnTypedCode(const String& code);
    virtual void OnTouchDown(const FloatPoint& point, int32_t id);
    virtual void OnTouchMove(const FloatPoint& point, int32_t id);
    virtual void OnTouchUp(const FloatPoint& point, int32_t id);
    virtual void OnMouseMove(const FloatPoint& point);
    virtual void Update(float dt);
    virtual void OnDoubleTap(const FloatPoint& point, int32_t id);
    virtual void OnWheel(float steps);
    virtual void Draw(Renderer* renderer);

    Array<Handle> objects;
};

} // namespace Game
