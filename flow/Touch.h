#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/render/FloatPoint.h"

namespace Game {

// One pressed button: the object its press captured (or none) and where the
// press was. Held by value in the screen's touch map.
class Touch : public __BaseClass__ {
public:
    Touch() = default;
    Touch(const Handle& captured, const FloatPoint& point) { Set(captured, point); }

    void Set(const Handle& captured, const FloatPoint& point)
    {
        object = captured;
        x = point.x;
        y = point.y;
    }

    Handle object;
    float x = 0.0f;
    float y = 0.0f;
};

} // namespace Game
