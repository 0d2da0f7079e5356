// STAND-IN until splines are built: the file constructor the controller calls,
// and a straight polyline through the metadata points for walking units.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/String.h"
#include "framework/render/FloatPoint.h"
#include "metadata/native/LevelSettings.h"

namespace Game {

// A curve through control points.
class Spline : public __BaseClass__ {
public:
    explicit Spline(const String&) {}
    // The level's spline of that record: its points joined by straight lines.
    explicit Spline(MetadataNative::Spline* record);

    float GetLength() const;
    // The point that far along; clamped to the ends.
    FloatPoint GetPointAt(float distance) const;

    MetadataNative::Spline* metadata = nullptr;
    Array<FloatPoint> points;
};

} // namespace Game
