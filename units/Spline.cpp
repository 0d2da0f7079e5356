// STAND-IN until splines are built.
#include "units/Spline.h"

#include "framework/render/Math.h"

namespace Game {

namespace {

float Distance(const FloatPoint& a, const FloatPoint& b)
{
    return Math::Sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

} // namespace

Spline::Spline(MetadataNative::Spline* record) : metadata(record)
{
    for (const auto* point : record->Points) {
        points.Add(
            FloatPoint{static_cast<float>(point->value.x), static_cast<float>(point->value.y)});
    }
}

float Spline::GetLength() const
{
    // Stays 0 for a spline with fewer than two points.
    float length = 0.0f;
    for (int32_t i = 1; i < points.Count(); ++i) {
        length += Distance(points.At(i - 1), points.At(i));
    }
    return length;
}

// Takes each segment's length off the distance until the rest fits into one. With segments of 10
// and 20 and a distance of 15, the first leaves 5, and the point lies 5 / 20 = 0.25 along the
// second.
FloatPoint Spline::GetPointAt(float distance) const
{
    if (points.Count() == 0) {
        return {};
    }
    for (int32_t i = 1; i < points.Count(); ++i) {
        const FloatPoint& a = points.At(i - 1);
        const FloatPoint& b = points.At(i);
        const float part = Distance(a, b);
        // Segments between coincident points are skipped, as they would divide by zero. A negative
        // distance gives the segment's start.
        if (distance <= part && part > 0.0f) {
            const float f = distance < 0.0f ? 0.0f : distance / part;
            return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
        }
        distance -= part;
    }
    // Reached when the distance runs past the end, or when there is just one point.
    return points.At(points.Count() - 1);
}

} // namespace Game
