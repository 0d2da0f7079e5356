// spline-dump FILE [D]...: a spline file read as the game reads it:
// "points N closed C granularity G segments S samples M length L", then
// "to K L" (the length from the first point to point K) for K = 0 to S, then
// "at D X Y" for each distance D asked for. Lengths and points to two decimals.
#include <charconv>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/data/FileStream.h"
#include "framework/data/XmlBinReader.h"
#include "tools/datatool/DataTool.h"
#include "units/navigation/Spline.h"

namespace datatool {
namespace {

std::string TwoDecimals(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

} // namespace

int RunSplineDump(const CommandContext& context)
{
    std::vector<float> distances;
    for (size_t i = 1; i < context.args.size(); ++i) {
        const std::string& arg = context.args[i];
        float distance = 0.0f;
        const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), distance);
        if (error != std::errc() || end != arg.data() + arg.size()) {
            context.err << "spline-dump: not a distance: " << arg << '\n';
            return 2;
        }
        distances.push_back(distance);
    }
    const std::optional<std::vector<char>> bytes = ReadFileBytes(context.args[0]);
    if (!bytes) {
        context.err << "spline-dump: cannot read " << context.args[0] << '\n';
        return 1;
    }
    FileStream stream(bytes->data(), static_cast<int32_t>(bytes->size()));
    XmlBinReader reader;
    reader.LoadFromStream(stream);
    Game::Spline spline;
    spline.Load(reader, String(context.args[0].c_str()));
    const int32_t segments = spline.SegmentCount();
    context.out << "points " << spline.points.Count() << " closed " << int{spline.closed}
                << " granularity " << spline.granularity << " segments " << segments << " samples "
                << spline.samples.Count() << " length " << TwoDecimals(spline.length) << '\n';
    for (int32_t k = 0; k <= segments; ++k) {
        context.out << "to " << k << ' ' << TwoDecimals(spline.LengthToPoint(k)) << '\n';
    }
    for (float distance : distances) {
        const FloatPoint at = spline.GetPointAt(distance);
        context.out << "at " << TwoDecimals(distance) << ' ' << TwoDecimals(at.x) << ' '
                    << TwoDecimals(at.y) << '\n';
    }
    return 0;
}

} // namespace datatool
