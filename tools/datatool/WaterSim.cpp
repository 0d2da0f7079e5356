// water-sim SECONDS [COL,ROW,VALUE]...: a fresh water surface with the values
// written into its current heights, run by one Update of SECONDS. Prints the
// steps taken, the step clock, the batches of its triangle list (first index,
// index count, first vertex, vertex count) and the grid's heights row by row.
#include <cstdio>
#include <ostream>

#include "environment/WaterSurface.h"
#include "framework/core/New.h"
#include "tools/datatool/DataTool.h"

namespace datatool {
namespace {

using Surface = Game::WaterSurface;

constexpr float kMaxSeconds = 3600.0f;

class WaterStepCounter : public __BaseClass__ {
public:
    void OnStep(Handle /*surface*/) { ++steps; }
    int32_t steps = 0;
};

// "COL,ROW,VALUE" inside the grid and the 16-bit range.
bool ParseImpulse(const std::string& text, size_t& cell, int16_t& value)
{
    const size_t first = text.find(',');
    const size_t second = first == std::string::npos ? first : text.find(',', first + 1);
    int32_t column = 0;
    int32_t row = 0;
    if (second == std::string::npos || !ParseNumber(text.substr(0, first), column) ||
        !ParseNumber(text.substr(first + 1, second - first - 1), row) ||
        !ParseNumber(text.substr(second + 1), value)) {
        return false;
    }
    if (column < 0 || column >= Surface::kGridColumns || row < 0 || row >= Surface::kGridRows) {
        return false;
    }
    cell = size_t(row * Surface::kGridColumns + column);
    return true;
}

void PrintSurface(const Surface& surface, int32_t steps, std::ostream& out)
{
    char clock[32];
    std::snprintf(clock, sizeof(clock), "%.2f", double(surface.stepClock));
    out << "steps " << steps << "\nclock " << clock << "\nbatches " << surface.batches.size()
        << '\n';
    for (const Surface::Batch& batch : surface.batches) {
        out << batch.firstIndex << ' ' << batch.indexCount << ' ' << batch.firstVertex << ' '
            << batch.vertexCount << '\n';
    }
    for (int32_t r = 0; r < Surface::kGridRows; ++r) {
        for (int32_t c = 0; c < Surface::kGridColumns; ++c) {
            out << (c > 0 ? " " : "") << surface.heights[size_t(r * Surface::kGridColumns + c)];
        }
        out << '\n';
    }
}

} // namespace

int RunWaterSim(const CommandContext& context)
{
    float seconds = 0.0f;
    // Beyond an hour the step loop would run for minutes, and past float
    // precision it would never end.
    if (!ParseNumber(context.args[0], seconds) || !(seconds >= 0.0f) || seconds > kMaxSeconds) {
        context.err << "water-sim: SECONDS must be a number from 0 to 3600\n";
        return 1;
    }
    HandleOf<Surface> surface = Surface::Create();
    for (size_t i = 1; i < context.args.size(); ++i) {
        size_t cell = 0;
        int16_t value = 0;
        if (!ParseImpulse(context.args[i], cell, value)) {
            context.err << "water-sim: " << context.args[i]
                        << " is not COL,ROW,VALUE inside the 88 x 71 grid\n";
            return 1;
        }
        surface->heights[cell] = value;
    }
    HandleOf<WaterStepCounter> counter = New<WaterStepCounter>();
    surface->stepListener = Delegate(counter.Index(), &WaterStepCounter::OnStep);
    surface->Update(seconds);
    PrintSurface(*surface, counter->steps, context.out);
    return 0;
}

} // namespace datatool
