// STAND-IN until splines are built: the file constructor the controller calls.
#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/String.h"

namespace Game {

// A curve read from a spline file.
class Spline : public __BaseClass__ {
public:
    explicit Spline(const String&) {}
};

} // namespace Game
