#pragma once

#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "tools/content/Script.h"

namespace content {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A drawing source: its header lines (`canvas W H [mask]`, `hotspot X Y`,
// `sizes 16 32 48`, `scale F [X Y]`, `turn DEG X Y FROMX FROMY [upright]`) and
// the drawing commands that follow.
struct Picture {
    int width = 0, height = 0;
    bool mask = false;
    int hotX = 0, hotY = 0;
    // The drawing's coordinates are multiplied by it about the point
    // (scaleX, scaleY), so that one source draws a picture in several sizes,
    // on canvases of their own or grown about a foot that stays put.
    double scale = 1.0;
    double scaleX = 0.0, scaleY = 0.0;
    // The drawing turned DEG degrees clockwise about its point (fromX, fromY),
    // which lands on the canvas at (turnX, turnY), so that one source draws a
    // crossing at every angle. Upright keeps the drawing's verticals upright
    // (posts stand, only the ground line tilts) and narrows it by the cosine.
    double turn = 0.0;
    double turnX = 0.0, turnY = 0.0, fromX = 0.0, fromY = 0.0;
    bool upright = false;
    std::vector<int> sizes;
    std::vector<Command> commands;
};

Picture LoadPicture(const std::string& path, const Variables& variables);

// Draws the picture into a new ARGB32 surface of the given pixel size; the
// drawing is scaled from the canvas size, so icons come out at any size.
Surface Render(const Picture& picture, int width, int height);

} // namespace content
