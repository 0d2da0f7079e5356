#pragma once

#include "framework/core/BaseClass.h"

namespace Game {

// Four margins in points.
class Thickness : public __BaseClass__ {
public:
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
};

} // namespace Game
