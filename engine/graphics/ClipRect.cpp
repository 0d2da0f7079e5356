/*
 * Keeps the current clip rectangle and turns it into the device's viewport and projection.
 * grSetClipRect flushes and clamps, grApplyClipRect picks the unit-to-pixel mapping of the current
 * target and stores the rectangle in g_clip, and SetViewportAndProjection rounds it to pixels.
 * grGetViewport reads back the stored rectangle, not the device's viewport.
 */
#include "engine/graphics/Drawing.h"

#include "engine/graphics/DeviceObjects.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/Rounding.h"

#include <algorithm>

using namespace platform;

namespace {

// In current-target units: virtual units on the back buffer, else pixels.
struct ClipRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

ClipRect g_clip;

// Target units to target pixels.
struct TargetMapping {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int offsetX = 0;
    int offsetY = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

// For row vectors, with the translation in the last row. With left 0 and right 800, x is scaled by
// 0.0025 and moved by -1, so 0 becomes -1 and 800 becomes 1. The caller passes the larger y as
// bottom, which makes the y scale negative and puts y = 0 at the top.
Matrix OrthoMatrix(float left, float right, float bottom, float top, float zNear, float zFar)
{
    Matrix m;
    m.m[0][0] = 2.0f / (right - left);
    m.m[1][1] = 2.0f / (top - bottom);
    m.m[2][2] = 1.0f / (zFar - zNear);
    m.m[3][0] = -(left + right) / (right - left);
    m.m[3][1] = -(top + bottom) / (top - bottom);
    m.m[3][2] = -zNear / (zFar - zNear);
    m.m[3][3] = 1.0f;
    return m;
}

// The viewport in pixels, kept inside the target: a rectangle reaching past
// it (the side bars' strip, whose edge rounds half a pixel out) is cut, and
// the projection covers only the part left, so the mapping stays exact.
void SetViewportAndProjection(GraphicsDevice& device, const TargetMapping& to)
{
    const ClipRect& c = g_clip;
    const int left = grRound(float(c.x) * to.scaleX + float(to.offsetX));
    const int top = grRound(float(c.y) * to.scaleY + float(to.offsetY));
    // The size is rounded apart from the position, so a clip rectangle keeps its pixel size
    // wherever it is moved.
    const int right = left + grRound(float(c.width) * to.scaleX);
    const int bottom = top + grRound(float(c.height) * to.scaleY);
    const int vl = std::clamp(left, 0, to.pixelWidth);
    const int vr = std::clamp(right, vl, to.pixelWidth);
    const int vt = std::clamp(top, 0, to.pixelHeight);
    const int vb = std::clamp(bottom, vt, to.pixelHeight);
    device.SetViewport(
        Viewport{uint32_t(vl), uint32_t(vt), uint32_t(vr - vl), uint32_t(vb - vt), 0.0f, 1.0f});
    // An empty viewport could make OrthoMatrix divide by zero, so the previous projection stays.
    if (vr == vl || vb == vt) {
        return;
    }
    // Pixels cut off are turned back into units. At scale 2 with no offset, x = -10 and width 100
    // span pixels -20 to 180; cutting at 0 gives l = 0 and r = 90, still 2 pixels per unit.
    const float l = float(c.x) + float(vl - left) / to.scaleX;
    const float r = float(c.x + c.width) - float(right - vr) / to.scaleX;
    const float t = float(c.y) + float(vt - top) / to.scaleY;
    const float b = float(c.y + c.height) - float(bottom - vb) / to.scaleY;
    device.SetTransform(TransformState::Projection, OrthoMatrix(l, r, b, t, 0.0f, 1.0f));
}

} // namespace

void grSetClipRect(int left, int top, int right, int bottom)
{
    // A reversed rectangle is ignored and the old one stays; equal edges are accepted as an empty
    // area.
    if (right < left || bottom < top) {
        return;
    }
    // Triangles already batched must be drawn under the old rectangle.
    grFlushBatch();
    grApplyClipRect(left, top, right, bottom, true);
}

void grApplyClipRect(int left, int top, int right, int bottom, bool clamp)
{
    TargetMapping mapping;
    int width = 0;
    int height = 0;
    const bool backBuffer = !grGetCurrentTargetSize(width, height);
    if (backBuffer) {
        width = gGraphics.virtualWidth;
        height = gGraphics.virtualHeight;
        mapping = {gGraphics.scaleX,
                   gGraphics.scaleY,
                   gGraphics.offsetX,
                   gGraphics.offsetY,
                   gGraphics.BackBufferWidth(),
                   gGraphics.BackBufferHeight()};
    } else {
        // An off-screen target keeps the default scale of 1 and offset of 0, so its units are its
        // pixels.
        mapping.pixelWidth = width;
        mapping.pixelHeight = height;
    }
    if (clamp) {
        left = std::clamp(left, 0, width);
        right = std::clamp(right, 0, width);
        top = std::clamp(top, 0, height);
        bottom = std::clamp(bottom, 0, height);
    }
    // Stored even when the device is missing or lost, so grGetViewport still answers with the
    // latest rectangle.
    g_clip = {left, top, right - left, bottom - top};
    GraphicsDevice* device = gGraphics.device.get();
    if (device != nullptr && device->TestCooperativeLevel() == DeviceState::Ok) {
        SetViewportAndProjection(*device, mapping);
    }
}

void grGetViewport(int& left, int& top, int& right, int& bottom)
{
    left = g_clip.x;
    top = g_clip.y;
    right = g_clip.x + g_clip.width;
    bottom = g_clip.y + g_clip.height;
}
