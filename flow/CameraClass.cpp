/*
 * Eases a two-axis view offset: both tweens start at zero and advance together.
 */
#include "flow/CameraClass.h"

namespace Game {

CameraClass::CameraClass()
    : x{0.0f, 0.0f, 1.0f, 1.0f, Tween::EaseOutMode}, y{0.0f, 0.0f, 1.0f, 1.0f, Tween::EaseOutMode}
{
}

void CameraClass::Update(float dt)
{
    x.Advance(dt);
    y.Advance(dt);
}

} // namespace Game
