/*
 * Turns drawing commands into cairo calls: gradients and glows are painted straight onto the
 * canvas, while rectangles, ellipses, free paths and text are built as a current path and handed
 * to PaintPath or PaintSilhouette with the style read from the same command. Positional arguments
 * give the geometry and named options refine it. Errors go through the command's Fail, and the
 * code after such a call relies on it not returning. Anonymous helpers split compound words, check
 * path operations and load fonts; the process-wide FreeType library is the one piece of state kept
 * between calls.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "tools/content/Drawings.h"
#include "tools/content/Paint.h"

namespace content {

namespace {

// A colour stop written as "#rrggbb@0.5".
void AddStop(cairo_pattern_t* pattern, const std::string& word, const Command& command)
{
    size_t at = word.find('@');
    if (at == std::string::npos)
        command.Fail("a gradient stop is written colour@offset: '" + word + "'");
    Rgba c = ParseColor(word.substr(0, at), command);
    cairo_pattern_add_color_stop_rgba(pattern, ParseNumber(word.substr(at + 1)), c.r, c.g, c.b,
                                      c.a);
}

// Path words: letters M, L, C, Q, Z and numbers, with "x,y" pairs allowed.
std::vector<std::string> PathWords(const Command& command)
{
    std::vector<std::string> words;
    for (const std::string& arg : command.args) {
        size_t start = 0;
        // "10,20" gives "10" and "20", exactly as two separate arguments would. Empty pieces, as
        // in "1,,2" or after a trailing comma, are dropped, so DrawPath may read the first
        // character of a word unchecked.
        while (start <= arg.size()) {
            size_t comma = arg.find(',', start);
            if (comma == std::string::npos)
                comma = arg.size();
            if (comma > start)
                words.push_back(arg.substr(start, comma - start));
            start = comma + 1;
        }
    }
    return words;
}

// Tells how many numbers an operation takes. The largest answer must fit the array v in DrawPath,
// and a new operation needs a case both here and in ApplyPathOp. Lower-case letters are refused.
int Arity(char op, const Command& command)
{
    switch (op) {
    case 'M':
    case 'L':
        return 2;
    case 'Q':
        return 4;
    case 'C':
        return 6;
    case 'Z':
        return 0;
    }
    command.Fail(std::string("unknown path operation '") + op + "'");
}

// Expects v to hold as many numbers as Arity reports for op; for Z it may be null.
void ApplyPathOp(cairo_t* cr, char op, const double* v)
{
    double x, y;
    switch (op) {
    case 'M':
        cairo_move_to(cr, v[0], v[1]);
        break;
    case 'L':
        cairo_line_to(cr, v[0], v[1]);
        break;
    case 'C':
        cairo_curve_to(cr, v[0], v[1], v[2], v[3], v[4], v[5]);
        break;
    case 'Q': // quadratic control point raised to cubic form
        cairo_get_current_point(cr, &x, &y);
        // Each cubic control point lies two thirds of the way from an end to the quadratic one.
        // From (0,0), "Q 3,3 6,0" becomes the controls (2,2) and (4,2) with the end (6,0).
        cairo_curve_to(cr, x + 2.0 / 3 * (v[0] - x), y + 2.0 / 3 * (v[1] - y),
                       v[2] + 2.0 / 3 * (v[0] - v[2]), v[3] + 2.0 / 3 * (v[1] - v[3]), v[2], v[3]);
        break;
    case 'Z':
        cairo_close_path(cr);
        break;
    }
}

// Opens the font file anew on each call and returns a reference that the caller must destroy.
cairo_font_face_t* LoadFont(const std::string& name, const Command& command)
{
    // Started on first use and kept for the rest of the run, since faces opened from it may live
    // on inside cairo. If starting throws, the next call tries again.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0)
            throw std::runtime_error("cannot start FreeType");
        return lib;
    }();
    std::string path = std::string(KELVORS_FONT_DIR) + "/" + name + ".ttf";
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
        command.Fail("cannot load font " + path);
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
    static const cairo_user_data_key_t key{};
    // Cairo can hold on to the font after the caller has let go, so the FreeType face is released
    // only when cairo drops its last reference. The key is static because cairo identifies user
    // data by its address.
    cairo_font_face_set_user_data(font, &key, face,
                                  [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    return font;
}

} // namespace

void DrawGradient(cairo_t* cr, const Command& command)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(command.Number(0), command.Number(1),
                                                            command.Number(2), command.Number(3));
    for (size_t i = 4; i < command.args.size(); ++i)
        AddStop(gradient, command.args[i], command);
    cairo_set_source(cr, gradient);
    // Fills the whole clip area, not just the stretch between the two points; beyond them the end
    // colours continue.
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
}

void DrawGlow(cairo_t* cr, const Command& command)
{
    double rx = command.Number(2), ry = command.Option("ry", rx);
    if (command.args.size() < 4)
        command.Fail("glow needs a colour");
    Rgba c = ParseColor(command.args[3], command);
    cairo_translate(cr, command.Number(0), command.Number(1));
    // Squeezes the circle into an ellipse: rx 40 and ry 20 scale y by 0.5. This has to precede
    // cairo_set_source, which fixes the pattern to the transformation in force at that moment.
    cairo_scale(cr, 1, ry / rx);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
    // With peak=P the glow is a ring, brightest at radius P and fading out
    // as far inwards as outwards.
    const double peak = std::clamp(command.Option("peak", 0) / rx, 0.0, 1.0);
    // The inner stop mirrors the rim about the peak. With rx 100 and peak 80 the stops are 0.6,
    // 0.8 and 1, a ring from radius 60 to 100; with peak 30 the mirror would be negative, so the
    // fade starts at the centre.
    if (peak > 0)
        cairo_pattern_add_color_stop_rgba(glow, std::max(0.0, 2 * peak - 1), c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(glow, peak, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, 0, rx, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

void DrawRect(cairo_t* cr, const Command& command)
{
    double x = command.Number(0), y = command.Number(1);
    double w = command.Number(2), h = command.Number(3);
    // A radius over half the shorter side would make the corner arcs overlap. A 100 by 20 box with
    // round=30 gets 10, which makes its short ends half circles.
    double r = std::min(command.Option("round", 0), std::min(w, h) / 2);
    // Keeps cairo from joining an earlier current point to the first arc. The straight sides come
    // from the lines cairo adds between one arc and the next.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    PaintPath(cr, StyleOf(command));
}

void DrawEllipse(cairo_t* cr, const Command& command)
{
    double rx = command.Number(2);
    double ry = command.args.size() > 3 ? command.Number(3) : rx;
    cairo_save(cr);
    cairo_translate(cr, command.Number(0), command.Number(1));
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring brings back the transformation but leaves the path, which cairo does not save with
    // the state.
    cairo_restore(cr); // the outline keeps its width in canvas units
    PaintPath(cr, StyleOf(command));
}

void DrawPath(cairo_t* cr, const Command& command)
{
    std::vector<std::string> words = PathWords(command);
    // The operation stays in force until the next letter, so "L 1,2 3,4" draws two lines. Repeated
    // pairs after M are further moves, not lines.
    char op = 0;
    for (size_t i = 0; i < words.size();) {
        if (std::isalpha(static_cast<unsigned char>(words[i][0])) && words[i].size() == 1) {
            op = words[i++][0];
            if (Arity(op, command) == 0)
                ApplyPathOp(cr, op, nullptr);
            continue;
        }
        int n = op ? Arity(op, command) : 0;
        // Catches numbers before the first letter, numbers after Z and a last group that is too
        // short, before anything is read past the end of words.
        if (n == 0 || i + n > words.size())
            command.Fail("path numbers without a matching operation");
        double v[6];
        for (int k = 0; k < n; ++k)
            v[k] = ParseNumber(words[i + k]);
        ApplyPathOp(cr, op, v);
        i += n;
    }
    PaintPath(cr, StyleOf(command));
}

void DrawText(cairo_t* cr, const Command& command)
{
    if (command.args.size() < 4)
        command.Fail("text needs x, y, size and the text");
    cairo_font_face_t* font = LoadFont(command.Text("font", "DejaVuSerif-Bold"), command);
    cairo_set_font_face(cr, font);
    cairo_set_font_size(cr, command.Number(2));
    const std::string& text = command.args[3];
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    std::string align = command.Text("align", "left");
    // Aligns the visible ink rather than the pen position. With x 100, bearing 2 and width 50,
    // left starts the pen at 98, center at 73 and right at 48, putting the ink at 100, 75 and 50.
    // Any other align value acts as left.
    double x = command.Number(0) - extents.x_bearing;
    if (align == "center")
        x -= extents.width / 2;
    else if (align == "right")
        x -= extents.width;
    // The y argument is the baseline of the text, not its top.
    cairo_move_to(cr, x, command.Number(1));
    cairo_text_path(cr, text.c_str());
    PaintSilhouette(cr, StyleOf(command));
    cairo_font_face_destroy(font);
}

} // namespace content
