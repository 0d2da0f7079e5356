/*
 * Measures the frame rate and draws short debug texts on a translucent box. The counter and its
 * visibility flag live in gFpsCounter, and the rate goes through the same text routine that other
 * callers can use.
 */
#include "engine/app/AppFps.h"

#include "engine/app/App.h"
#include "engine/fonts/CBuiltInFont.h"
#include "engine/fonts/Fonts.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/Drawing.h"
#include "engine/text/TextConvert.h"

#include <cstdio>

FpsCounter gFpsCounter;

namespace {

constexpr uint32_t kFpsColour = 0xFFFF00FF;
constexpr uint32_t kBoxColour = 0xB4000000;
constexpr uint32_t kTextRenderState = 0x65010404;
constexpr int kBoxMargin = 2;
constexpr int kNormalState = 1;

// Where an aligned extent starts.
int AlignedStart(int position, int extent, int align)
{
    // With position 100 and extent 30, align -1 gives 100, 0 gives 85 and 1 gives 70.
    if (align < 0) {
        return position;
    }
    return align == 0 ? position - extent / 2 : position - extent;
}

} // namespace

void appShowFps()
{
    // Ticks even while the display is off, so the rate is already current when it is switched on.
    gFpsCounter.Tick(appGetTime());
    if (gFpsCounter.Rate() > 0.0f && gFpsCounter.showFps) {
        char text[64];
        std::snprintf(text, sizeof text, "FPS=%.1f", static_cast<double>(gFpsCounter.Rate()));
        appDrawDebugText(text, 10, 10, kFpsColour, -1, -1);
    }
}

void appSetShowFps(bool show)
{
    gFpsCounter.showFps = show;
}

void appDrawDebugText(const char* text, int x, int y, uint32_t colour, int hAlign, int vAlign)
{
    std::u16string wide = NarrowToWide(text);
    CGraphFont* font = CBuiltInFont::Instance();
    int width = grGetTextWidth(font, wide.c_str(), static_cast<int>(wide.size()));
    int height = grGetFontHeight(font);
    // From here x and y are the top left corner of the text; the box reaches 2 further on each
    // side.
    x = AlignedStart(x, width, hAlign);
    y = AlignedStart(y, height, vAlign);
    grFillRect(x - kBoxMargin, y - kBoxMargin, x + width + kBoxMargin, y + height + kBoxMargin,
               kBoxColour);
    grDrawText(BlendState(kTextRenderState), font, x, y, 1.0f, 1.0f, wide.c_str(), colour,
               kNormalState, -1, -1);
}
