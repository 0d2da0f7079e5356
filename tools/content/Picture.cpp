/*
 * Loads a drawing script into a Picture and renders it with cairo. LoadPicture offers each command
 * first to ReadHeader, which stores output settings; the rest must name a known drawing and are
 * kept in order. A width of 0 marks that no canvas was read yet, so the canvas has to precede the
 * first drawing. Render sets up one transform for the whole picture and replays the commands under
 * it.
 */
#include "tools/content/Picture.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/content/Drawings.h"

namespace content {

namespace {

// Header commands describe the output, not the drawing.
bool ReadHeader(Picture& picture, const Command& command)
{
    if (command.name == "canvas") {
        picture.width = static_cast<int>(command.Number(0));
        picture.height = static_cast<int>(command.Number(1));
        picture.mask = command.args.size() > 2 && command.args[2] == "mask";
        if (picture.width < 1 || picture.height < 1 || picture.width > 4096 ||
            picture.height > 4096)
            command.Fail("canvas size out of range");
    } else if (command.name == "hotspot") {
        picture.hotX = static_cast<int>(command.Number(0));
        picture.hotY = static_cast<int>(command.Number(1));
    } else if (command.name == "scale") {
        picture.scale = command.Number(0);
        // Written as a negation so that NaN, for which every comparison is false, is refused too.
        if (!(picture.scale > 0.0))
            command.Fail("the scale must be above 0");
        // A centre needs both coordinates: with X alone, Number(2) fails.
        if (command.args.size() > 1) {
            picture.scaleX = command.Number(1);
            picture.scaleY = command.Number(2);
        }
    } else if (command.name == "turn") {
        picture.turn = command.Number(0);
        picture.turnX = command.Number(1);
        picture.turnY = command.Number(2);
        picture.fromX = command.Number(3);
        picture.fromY = command.Number(4);
        picture.upright = command.args.size() > 5 && command.args[5] == "upright";
    } else if (command.name == "sizes") {
        for (size_t i = 0; i < command.args.size(); ++i)
            picture.sizes.push_back(static_cast<int>(command.Number(i)));
    } else {
        return false;
    }
    return true;
}

// Maps the drawing's coordinates onto the canvas by the picture's turn.
void ApplyTurn(cairo_t* cr, const Picture& picture)
{
    const double radians = picture.turn * std::numbers::pi / 180.0;
    const double c = std::cos(radians), s = std::sin(radians);
    cairo_matrix_t turn;
    // Upright leaves the y axis alone: at 60 degrees a point 10 to the right goes to (5, 8.66),
    // while one 10 down stays 10 down.
    if (picture.upright)
        cairo_matrix_init(&turn, c, s, 0.0, 1.0, picture.turnX, picture.turnY);
    else
        cairo_matrix_init(&turn, c, s, -s, c, picture.turnX, picture.turnY);
    cairo_transform(cr, &turn);
    cairo_translate(cr, -picture.fromX, -picture.fromY);
}

} // namespace

Picture LoadPicture(const std::string& path, const Variables& variables)
{
    Picture picture;
    for (const Command& command : ReadScript(path, variables)) {
        if (ReadHeader(picture, command))
            continue;
        if (picture.width == 0)
            command.Fail("the first command must be 'canvas'");
        FindDrawing(command); // fail early on unknown words
        picture.commands.push_back(command);
    }
    if (picture.width == 0)
        throw std::runtime_error(path + ": no 'canvas' line");
    return picture;
}

Surface Render(const Picture& picture, int width, int height)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* cr = cairo_create(surface.get());
    // Cairo applies the transform added last to a point first, so a point is scaled about (scaleX,
    // scaleY), then turned, then fitted to the pixel size. With scale 2 about (10, 10), the point
    // (15, 10) becomes (20, 10) before the turn.
    cairo_scale(cr, double(width) / picture.width, double(height) / picture.height);
    ApplyTurn(cr, picture);
    cairo_translate(cr, picture.scaleX, picture.scaleY);
    cairo_scale(cr, picture.scale, picture.scale);
    cairo_translate(cr, -picture.scaleX, -picture.scaleY);
    try {
        for (const Command& command : picture.commands) {
            // Drawings may move, turn or clip the context; the pair keeps that from the next
            // command.
            cairo_save(cr);
            FindDrawing(command)(cr, command);
            cairo_restore(cr);
        }
    } catch (...) {
        // The context is a raw pointer and must be released by hand; the surface is freed by its
        // deleter.
        cairo_destroy(cr);
        throw;
    }
    cairo_destroy(cr);
    // Completes pending drawing so that the pixels can be read directly.
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace content
