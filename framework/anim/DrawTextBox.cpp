/*
 * Draws a string in a turned box by moving the origin to the box's centre, so that line positions
 * are offsets from the middle. DrawTextBox sets the transform and picks the wrapped path, which
 * gets its lines from LayOutText, or the single-line path, which shrinks the scale to fit. Both
 * cut the text by progress only after measuring all of it, so scale and line breaks stay put while
 * the text appears.
 */
#include "framework/anim/DrawTextBox.h"

#include "engine/fonts/Fonts.h"
#include "engine/graphics/Drawing.h"
#include "framework/anim/TextLayout.h"
#include "framework/render/FloatToInt.h"
#include "framework/render/Math.h"
#include "framework/render/Matrix4.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int kStateNormal = 1;
constexpr int kAlignTop = -1;

// A raw copy, so both matrix types must keep their elements in the same order.
platform::Matrix ToEngine(const Matrix4& matrix)
{
    platform::Matrix result;
    std::memcpy(result.m, matrix.m, sizeof(result.m));
    return result;
}

Matrix4 RotationZ(float angle)
{
    Matrix4 result;
    result.m[0] = Math::Cos(angle);
    result.m[1] = Math::Sin(angle);
    result.m[4] = -result.m[1];
    result.m[5] = result.m[0];
    return result;
}

// The characters a progress below 1 reveals.
size_t Revealed(size_t total, float progress)
{
    if (progress >= 1.0f) {
        return total;
    }
    // Half of 7 characters is 3.5 and reveals 3. A negative progress is raised to 0 before the
    // conversion to an unsigned size.
    return std::min(total, size_t(std::max(0.0f, std::trunc(float(total) * progress))));
}

void DrawLine(CGraphFont* font, const std::u16string& line, float x, float y, float scale,
              const BlendState& state, uint32_t colour, int hAlign)
{
    grDrawText(state, font, TruncateToInt(x), TruncateToInt(y), scale, scale, line.c_str(), colour,
               kStateNormal, hAlign, kAlignTop);
}

void DrawWrapped(CGraphFont* font, std::u16string_view text, float width, float height, float scale,
                 const BlendState& state, uint32_t colour, int hAlign, int vAlign, float progress,
                 float lineFactor)
{
    const TextMeasure measure{[font](std::u16string_view part) {
                                  return float(grGetTextWidth(font, part.data(), int(part.size())));
                              },
                              float(grGetFontHeight(font))};
    const TextLines layout = LayOutText(measure, text, width, height, scale, lineFactor);
    // Taken from the scale the layout returns, not the one asked for, to match how the lines are
    // drawn.
    const float lineHeight = measure.lineHeight * layout.scale;
    const float block = float(layout.lines.size()) * lineHeight;
    const float x = hAlign < 0 ? -width / 2 : hAlign > 0 ? width / 2 : 0.0f;
    // With a height of 100 and three lines of 20, the first line starts at -50, -30 or -10 for
    // top, centre or bottom.
    float y = vAlign < 0 ? -height / 2 : vAlign == 0 ? -block / 2 : height / 2 - block;
    size_t total = 0;
    for (const std::u16string& line : layout.lines) {
        total += line.size();
    }
    // One allowance is shared by the lines in turn: lines of 5 and 4 characters at progress 0.7
    // have 6 to show, 5 in the first and 1 in the second.
    size_t left = Revealed(total, progress);
    for (const std::u16string& line : layout.lines) {
        const size_t shown = std::min(left, line.size());
        DrawLine(font, line.substr(0, shown), x, y, layout.scale, state, colour, hAlign);
        left -= shown;
        y += lineHeight;
    }
}

void DrawSingle(CGraphFont* font, std::u16string_view text, float width, float height, float scale,
                const BlendState& state, uint32_t colour, int hAlign, int vAlign, float progress)
{
    float fitted = scale;
    const float textWidth = float(grGetTextWidth(font, text.data(), int(text.size()))) * fitted;
    if (width < textWidth) {
        // Text 300 wide in a box of 200 has its scale cut to two thirds. The divisor is larger
        // than a positive width, so it is not zero.
        fitted *= width / textWidth;
    }
    // Measured at the scale already fitted to the width, so the height shrinks it further only if
    // the line is still too tall.
    float lineHeight = float(grGetFontHeight(font)) * fitted;
    if (height < lineHeight) {
        fitted *= height / lineHeight;
        lineHeight = height;
    }
    const float x = hAlign < 0 ? -width / 2 : hAlign >= 1 ? width / 2 : 0.0f;
    const float y = vAlign < 0    ? -height / 2
                    : vAlign == 0 ? -lineHeight / 2
                                  : height / 2 - lineHeight;
    const std::u16string shown(text.substr(0, Revealed(text.size(), progress)));
    DrawLine(font, shown, x, y, fitted, state, colour, hAlign);
}

} // namespace

void DrawTextBox(CGraphFont* font, const char16_t* text, FloatPoint centre, float width,
                 float height, float scale, const BlendState& state, uint32_t colour, int hAlign,
                 int vAlign, int wrap, float rotation, float progress, float lineFactor)
{
    if (font == nullptr || text == nullptr || width <= 0.0f || height <= 0.0f) {
        return;
    }
    grPushTransform();
    // Rotation comes before translation, so the text turns about its own centre.
    grMultTransform(ToEngine(
        Matrix4::Multiply(RotationZ(rotation), Matrix4::Translation(centre.x, centre.y, 0.0f))));
    const std::u16string_view view(text);
    if (wrap != 0) {
        DrawWrapped(font, view, width, height, scale, state, colour, hAlign, vAlign, progress,
                    lineFactor);
    } else {
        DrawSingle(font, view, width, height, scale, state, colour, hAlign, vAlign, progress);
    }
    grPopTransform();
}
