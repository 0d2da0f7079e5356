/*
 * Turns colour text and a command's style options into values for cairo and paints the current
 * path with them. StyleOf sets a colour only when its option is present, and PaintPath takes an
 * unset colour as a layer to leave out. PaintPath keeps the path alive through fill, outline and
 * erase and drops it at the end, so a caller builds a new path before each call.
 */
#include "tools/content/Paint.h"

namespace content {

namespace {

double Hex(const std::string& text, size_t at, size_t digits)
{
    int value = std::stoi(text.substr(at, digits), nullptr, 16);
    // "f" and "ff" both give 1.0, and "8" gives 8/15, the same as "88" with 136/255.
    return digits == 1 ? value / 15.0 : value / 255.0;
}

void SetSource(cairo_t* cr, Rgba c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

} // namespace

Rgba ParseColor(const std::string& text, const Command& where)
{
    size_t n = text.size();
    bool valid = n > 0 && text[0] == '#' &&
                 text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos &&
                 (n == 4 || n == 7 || n == 9);
    if (!valid)
        where.Fail("not a colour: '" + text + "'");
    // The channels start at 1, 2 and 3 in the short form and at 1, 3 and 5 in the others.
    size_t digits = n == 4 ? 1 : 2;
    Rgba c{Hex(text, 1, digits), Hex(text, 1 + digits, digits), Hex(text, 1 + 2 * digits, digits)};
    if (n == 9)
        c.a = Hex(text, 7, 2);
    return c;
}

Rgba Mix(Rgba from, Rgba to, double t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Rgba ColorOption(const Command& command, const std::string& key, Rgba fallback)
{
    // An empty colour keeps the default, so a source can pass on an unset `let`.
    const std::string text = command.Text(key, "");
    return text.empty() ? fallback : ParseColor(text, command);
}

Style StyleOf(const Command& command)
{
    Style style;
    if (command.Has("fill"))
        style.fill = ColorOption(command, "fill", {});
    if (command.Has("shade"))
        style.shade = ColorOption(command, "shade", {});
    if (command.Has("line"))
        style.line = ColorOption(command, "line", {});
    style.width = command.Option("width", style.width);
    style.erase = command.Option("erase", 0) != 0;
    return style;
}

void PaintPath(cairo_t* cr, const Style& style)
{
    if (style.fill && style.shade) {
        double x0, y0, x1, y1;
        // The gradient spans the filled shape's own top and bottom, not the canvas.
        cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
        for (auto [offset, c] : {std::pair{0.0, *style.fill}, std::pair{1.0, *style.shade}})
            cairo_pattern_add_color_stop_rgba(gradient, offset, c.r, c.g, c.b, c.a);
        cairo_set_source(cr, gradient);
        cairo_fill_preserve(cr);
        // The context holds its own reference to the gradient, so this releases only ours.
        cairo_pattern_destroy(gradient);
    } else if (style.fill) {
        SetSource(cr, *style.fill);
        cairo_fill_preserve(cr);
    }
    if (style.line && style.width > 0) {
        SetSource(cr, *style.line);
        cairo_set_line_width(cr, style.width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
    }
    if (style.erase) {
        // Without the save and restore, whatever is drawn next would be cleared too.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill_preserve(cr);
        cairo_restore(cr);
    }
    cairo_new_path(cr);
}

void PaintSilhouette(cairo_t* cr, const Style& style)
{
    // PaintPath clears the path, so the second pass needs a copy.
    cairo_path_t* path = cairo_copy_path(cr);
    // A stroke is centred on the path and the fill covers its inner half: width 2 strokes 4, of
    // which 2 show outside.
    PaintPath(cr, {{}, {}, style.line, style.width * 2});
    cairo_append_path(cr, path);
    PaintPath(cr, {style.fill, style.shade, {}, 0});
    cairo_path_destroy(path);
}

} // namespace content
