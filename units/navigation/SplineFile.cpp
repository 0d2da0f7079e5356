// Spline files: every "naturalcubicspline" element sets the granularity and
// whether the curve is closed, every "point" element adds a point, at any
// depth and in document order; other elements are skipped.
#include "units/navigation/Spline.h"

#include "engine/config/Log.h"
#include "framework/core/ProgramError.h"
#include "framework/data/XmlBinReader.h"

namespace Game {

void Spline::Load(const String& path)
{
    XmlBinReader reader;
    reader.Load(path, false);
    Load(reader, path);
}

// Replaces whatever the spline held. Dropping the record matters: a later SyncFromMetadata would
// otherwise overwrite the file's points with it.
void Spline::Load(XmlBinReader& reader, const String& path)
{
    metadata = nullptr;
    granularity = kDefaultGranularity;
    closed = 0;
    Clear();
    try {
        ReadElements(reader);
    } catch (const ProgramError& error) {
        LogPrintf("Spline \"%s\" cannot be read (%s): it has no points", path.Chars(),
                  error.what());
        // The error may come halfway through, with some points and settings already taken, so all
        // of it is put back to the defaults.
        granularity = kDefaultGranularity;
        closed = 0;
        Clear();
    }
    // Needed on both paths, since AddPoint alone does not update the curve.
    Rebuild();
}

void Spline::ReadElements(XmlBinReader& reader)
{
    const String kSplineElement("naturalcubicspline");
    const String kPointElement("point");
    while (reader.Read()) {
        if (reader.nodeType != XmlBinReader::Start) {
            continue;
        }
        const bool spline = reader.IsName(reader.nameId, kSplineElement);
        const bool point = reader.IsName(reader.nameId, kPointElement);
        IntPoint at;
        // The condition also skips the attributes of elements that are neither kind.
        for (int32_t i = 0; i < reader.attributeCount && (spline || point); ++i) {
            const XmlBinAttribute& attribute = reader.GetAttribute(i);
            const String name = attribute.GetName();
            if (spline && name == String("granularity")) {
                granularity = attribute.GetInt();
            } else if (spline && name == String("isclosed")) {
                closed = attribute.GetBool() ? 1 : 0;
            } else if (point && name == String("x")) {
                at.x = attribute.GetInt();
            } else if (point && name == String("y")) {
                at.y = attribute.GetInt();
            }
        }
        // Rebuild divides by granularity and sizes its samples with it, so a bad value must not
        // get that far.
        if (granularity < 1 || granularity > kMostGranularity) {
            throw ProgramError("granularity outside 1..1024");
        }
        if (point) {
            AddPoint(at);
        }
        // Tested after every start element, so an oversized file stops early and a granularity set
        // after the points is still counted against them. At 1024 samples per segment the limit is
        // 4096 points; at the default 24 the point limit is met first. The product is taken in 64
        // bits.
        if (points.Count() > kMostPoints || int64_t{points.Count()} * granularity > kMostSamples) {
            throw ProgramError("more points than a curve may have");
        }
    }
}

} // namespace Game
