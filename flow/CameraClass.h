#pragma once

#include "framework/core/BaseClass.h"
#include "framework/render/FloatPoint.h"
#include "framework/render/Tween.h"

namespace Game {

// The view offset of a screen's map, as two eased values. Nothing moves it,
// so the offset stays (0, 0); the screen advances and applies it.
class CameraClass : public __BaseClass__ {
public:
    CameraClass();

    void Update(float dt);
    FloatPoint Offset() const { return {x.GetValue(), y.GetValue()}; }

    Tween x;
    Tween y;
};

} // namespace Game
