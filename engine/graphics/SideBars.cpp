/*
 * Paints the strips beside the virtual screen by widening the clip rectangle, drawing each bar
 * outwards from the picture's edge and then restoring the normal clip. Offsets and sprite widths
 * are in pixels and are divided by the screen scale to give virtual units.
 */
#include "engine/graphics/SideBars.h"

#include "engine/graphics/CBaseSprite.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/GraphicsGlobals.h"
#include "engine/graphics/Rounding.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;

// A bar sprite's width in virtual units.
int BarWidth(const CBaseSprite& sprite)
{
    return grRound(float(sprite.width) / gGraphics.scaleX);
}

// With scale 2, a pixel offset of 100 and a sprite 60 pixels wide, the sprite covers -30 to 0 and
// black covers -50 to -30. A sprite at least as wide as the bar needs no black.
void DrawLeftBar(CBaseSprite* sprite, int barWidth, int height)
{
    if (sprite == nullptr) {
        grFillRect(float(-barWidth), 0.0f, 0.0f, float(height), kBlack);
        return;
    }
    const int t = BarWidth(*sprite);
    grDrawSpriteRect(-t, 0, t, height, sprite, 0, 0, sprite->width, sprite->height, 0);
    if (-barWidth < -t) {
        grFillRect(float(-barWidth), 0.0f, float(-t), float(height), kBlack);
    }
}

void DrawRightBar(CBaseSprite* sprite, bool mirrored, int width, int height)
{
    const int end = grRound(float(gGraphics.offsetX) / gGraphics.scaleX + float(width));
    if (sprite == nullptr) {
        grFillRect(float(width), 0.0f, float(end), float(height), kBlack);
        return;
    }
    const int v = grRound(float(sprite->width) / gGraphics.scaleX + float(width));
    // A negative width makes the blit mirror the sprite over the same area, so a shared sprite
    // turns the same edge to the picture on both sides.
    const int drawn = mirrored ? -(v - width) : v - width;
    grDrawSpriteRect(width, 0, drawn, height, sprite, 0, 0, sprite->width, sprite->height, 0);
    if (v < end) {
        grFillRect(float(v), 0.0f, float(end), float(height), kBlack);
    }
}

} // namespace

void grDrawSideBars(CBaseSprite* leftBar, CBaseSprite* rightBar)
{
    const int width = gGraphics.virtualWidth;
    const int height = gGraphics.virtualHeight;
    const int ox = grRound(float(gGraphics.offsetX) / gGraphics.scaleX);
    const int oy = grRound(float(gGraphics.offsetY) / gGraphics.scaleY);
    // The picture so far keeps its own viewport.
    grFlushBatch();
    grApplyClipRect(-ox, -oy, width + ox, height + oy, false);
    DrawLeftBar(leftBar, ox, height);
    CBaseSprite* right = rightBar != nullptr ? rightBar : leftBar;
    DrawRightBar(right, right != nullptr && right == leftBar, width, height);
    grSetClipRect(0, 0, width, height);
}
