#include <cmath>

#include "tools/content/Drawings.h"
#include "tools/content/Paint.h"

namespace content {

namespace {

// A net of light lines: waves across the cell one way and the other, whose
// shapes repeat along the cell's side, so cells tile without a seam along
// their lines. phase 0..1 moves the waves through one full cycle.
void WaveLine(cairo_t* cr, double x, double y, double size, int index, double phase, bool across)
{
    const double base = (index + 0.5) / 5.0 * size;
    const double amplitude = size * 0.06;
    const double turn = 2 * M_PI;
    for (int step = 0; step <= 48; ++step) {
        const double t = step / 48.0;
        const double wave = amplitude * std::sin(turn * (2 * t + phase) + index * 1.7) +
                            amplitude * 0.5 * std::sin(turn * (3 * t - phase) + index * 0.9);
        const double along = t * size;
        const double px = across ? x + along : x + base + wave;
        const double py = across ? y + base + wave : y + along;
        step == 0 ? cairo_move_to(cr, px, py) : cairo_line_to(cr, px, py);
    }
}

} // namespace

// caustics X Y SIZE [phase=0..1]: one cell of moving underwater light, white
// on transparent, so that a tint colours it.
void DrawCaustics(cairo_t* cr, const Command& command)
{
    const double x = command.Number(0), y = command.Number(1), size = command.Number(2);
    const double phase = command.Option("phase", 0);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, size, size);
    cairo_clip(cr);
    for (auto [width, alpha] : {std::pair{size * 0.07, 0.25}, std::pair{size * 0.025, 0.9}}) {
        for (int i = 0; i < 5; ++i) {
            for (bool across : {true, false}) {
                WaveLine(cr, x, y, size, i, phase, across);
                PaintPath(cr, {{}, {}, Rgba{1, 1, 1, alpha}, width});
            }
        }
    }
    cairo_restore(cr);
}

} // namespace content
