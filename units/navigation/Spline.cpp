/*
 * Turns a list of points into a curve that can be asked for a position by distance. Points are
 * gathered first; Rebuild then solves one set of cubics for x and one for y, samples them and adds
 * up the lengths. GetPointAt and LengthToPoint read those results, so they are valid only after a
 * Rebuild that follows the last change to the points. A spline with a metadata record refills
 * itself through SyncFromMetadata when the record's revision differs from the one it holds.
 */
#include "units/navigation/Spline.h"

#include "framework/core/HandleOf.h"
#include "framework/render/Math.h"

#include <algorithm>

namespace Game {

namespace {

float SplineDistance(const FloatPoint& a, const FloatPoint& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return Math::Sqrt(dx * dx + dy * dy);
}

FloatPoint AsFloatPoint(IntPoint point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

} // namespace

Spline::Spline() = default;

Spline::Spline(const String& path)
{
    Load(path);
}

// metadata stays null, so SyncFromMetadata leaves the copy alone and later changes to the record
// do not reach it.
Spline::Spline(const Handle& other)
{
    const Spline& from = *HandleOf<Spline>(other);
    static_cast<SplineLinkData&>(*this) = from;
    granularity = from.granularity;
    closed = from.closed;
    yCubics = from.yCubics;
    xCubics = from.xCubics;
    xValues = from.xValues;
    yValues = from.yValues;
    points = from.points;
    samples = from.samples;
    segmentLengths = from.segmentLengths;
    Rebuild();
}

Spline::Spline(MetadataNative::Spline* record) : metadata(record)
{
    SyncFromMetadata();
}

void Spline::SyncFromMetadata()
{
    if (metadata == nullptr) {
        return;
    }
    const uint32_t revision = std::max(static_cast<uint32_t>(metadata->Revision),
                                       static_cast<uint32_t>(metadata->Points.Revision));
    if (revision == static_cast<uint32_t>(metadataRevision)) {
        return;
    }
    // Set ahead of the final Rebuild, which picks the open or the closed solver by it.
    closed = metadata->Closed ? 1 : 0;
    Clear();
    for (const auto* point : metadata->Points) {
        AddPoint(point->value);
    }
    Rebuild();
    metadataRevision = static_cast<int32_t>(revision);
}

// Drops the points and all that was computed from them, but keeps granularity and closed.
void Spline::Clear()
{
    points.Clear();
    xValues.Clear();
    yValues.Clear();
    length = 0.0f;
    Rebuild();
}

// Keeps the three arrays in step, one entry each per point. The curve does not change until
// Rebuild is called, so that many points can be added at the cost of one rebuild.
void Spline::AddPoint(IntPoint point)
{
    points.Add(point);
    xValues.Add(static_cast<float>(point.x));
    yValues.Add(static_cast<float>(point.y));
}

void Spline::Rebuild()
{
    if (closed != 0) {
        CubicHelper::SolveClosed(xValues, xCubics);
        CubicHelper::SolveClosed(yValues, yCubics);
    } else {
        CubicHelper::SolveOpen(xValues, xCubics);
        CubicHelper::SolveOpen(yValues, yCubics);
    }
    samples.Clear();
    segmentLengths.Clear();
    // Without cubics there is nothing to sample: two points make a straight line, which GetPointAt
    // interpolates itself, and fewer have no length.
    if (SegmentCount() == 0) {
        length = points.Count() >= 2
                     ? SplineDistance(AsFloatPoint(points.At(0)), AsFloatPoint(points.At(1)))
                     : 0.0f;
        return;
    }
    // Sized once: the samples of a long curve would otherwise move at every
    // growth step.
    samples.Resize(SegmentCount() * granularity + 1);
    samples.At(0) = SampleAt(0, 0.0f);
    segmentLengths.Resize(SegmentCount());
    // Summed in double: hundreds of thousands of short steps added to one
    // float drift far from the sum of the segment lengths.
    double total = 0.0;
    int32_t at = 0;
    for (int32_t i = 0; i < SegmentCount(); ++i) {
        float segment = 0.0f;
        // Starts at 1 because t = 0 is the sample already stored, either the very first or the end
        // of the segment before.
        for (int32_t s = 1; s <= granularity; ++s) {
            const FloatPoint sample =
                SampleAt(i, static_cast<float>(s) / static_cast<float>(granularity));
            const float step = SplineDistance(samples.At(at), sample);
            segment += step;
            total += step;
            samples.At(++at) = sample;
        }
        segmentLengths.At(i) = segment;
    }
    length = static_cast<float>(total);
}

FloatPoint Spline::SampleAt(int32_t segment, float t) const
{
    return {xCubics.At(segment).Evaluate(t), yCubics.At(segment).Evaluate(t)};
}

FloatPoint Spline::GetPointAt(float distance) const
{
    if (points.Count() == 0) {
        return {};
    }
    if (distance < 0.0f) {
        return AsFloatPoint(points.At(0));
    }
    if (distance > length) {
        return AsFloatPoint(points.At(points.Count() - 1));
    }
    if (samples.Count() == 0) {
        // Two points that coincide have no length: the first stands for both.
        if (points.Count() < 2 || length <= 0.0f) {
            return AsFloatPoint(points.At(0));
        }
        const FloatPoint from = AsFloatPoint(points.At(0));
        const FloatPoint to = AsFloatPoint(points.At(1));
        const float f = distance / length;
        return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
    }
    float rest = distance;
    for (int32_t i = 0; i < segmentLengths.Count(); ++i) {
        const float segment = segmentLengths.At(i);
        // A segment of no length never passes this test, as rest is not negative, so the division
        // is never by zero. With segments of 30 and 50, distance 50 leaves 20 in the second and
        // gives t = 0.4.
        if (rest - segment < 0.0f) {
            return SampleAt(i, rest / segment);
        }
        rest -= segment;
    }
    // Reached when distance equals the full length, or when rounding in the subtractions uses up
    // every segment.
    return AsFloatPoint(points.At(points.Count() - 1));
}

float Spline::LengthToPoint(int32_t k) const
{
    // Each segment owns granularity steps, so at 24 point 2 is reached after 48. Without segments
    // this is 0 and the empty samples are not touched.
    const int32_t steps = std::clamp(k, 0, SegmentCount()) * granularity;
    float sum = 0.0f;
    for (int32_t s = 1; s <= steps; ++s) {
        sum += SplineDistance(samples.At(s - 1), samples.At(s));
    }
    return sum;
}

} // namespace Game
