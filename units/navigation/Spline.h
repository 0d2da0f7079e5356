#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"
#include "framework/core/String.h"
#include "framework/data/IntPoint.h"
#include "framework/render/FloatPoint.h"
#include "metadata/native/LevelSettings.h"
#include "units/navigation/CubicHelper.h"
#include "units/navigation/PathMap.h"

#include <cstdint>

class XmlBinReader;

namespace Game {

// A smooth curve through whole-number points, open (a natural cubic spline
// from the first point to the last) or closed, sampled into a polyline so
// that positions can be asked for by distance. Level splines are copies of
// the level metadata's records; others come from spline files or are built
// point by point. The length, enabled flag and owner are what the walk
// grid's links read.
class Spline : public __BaseClass__, public SplineLinkData {
public:
    static constexpr int32_t kDefaultGranularity = 24;
    // A file asking for more samples per segment is refused, and so is one
    // of more points or more samples in all.
    static constexpr int32_t kMostGranularity = 1024;
    static constexpr int32_t kMostPoints = 65536;
    static constexpr int64_t kMostSamples = int64_t{1} << 22;

    Spline();
    // Read from a spline file.
    explicit Spline(const String& path);
    // A copy of another spline's shape and flags, made from no record.
    explicit Spline(const Handle& other);
    // A level spline: kept in step with its record.
    explicit Spline(MetadataNative::Spline* record);

    // A file that cannot be opened gives no points; one whose attributes do
    // not convert is logged and gives no points.
    void Load(const String& path);
    // The same from a reader whose document is loaded.
    void Load(XmlBinReader& reader, const String& path);
    // Copies the record again when its revision or its points' moved.
    void SyncFromMetadata();
    void Clear();
    void AddPoint(IntPoint point);
    void Rebuild();

    // The point that far along: the first point before the start, the last
    // past the end.
    FloatPoint GetPointAt(float distance) const;
    // The sampled length from the first point to point k (clamped).
    float LengthToPoint(int32_t k) const;
    int32_t SegmentCount() const { return xCubics.Count(); }

    MetadataNative::Spline* metadata = nullptr;
    int32_t metadataRevision = 0;
    Array<CubicHelper> yCubics;
    Array<CubicHelper> xCubics;
    Array<float> xValues;
    Array<float> yValues;
    Array<IntPoint> points;
    Array<FloatPoint> samples;
    Array<float> segmentLengths;
    int32_t granularity = kDefaultGranularity;
    uint8_t closed = 0;

private:
    void ReadElements(XmlBinReader& reader);
    FloatPoint SampleAt(int32_t segment, float t) const;
};

} // namespace Game
