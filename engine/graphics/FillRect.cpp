#include "engine/graphics/Drawing.h"

#include "engine/graphics/GraphicsGlobals.h"

void grFillRect(float x1, float y1, float x2, float y2, uint32_t colour)
{
    if (gGraphics.sceneCount <= 0) {
        return;
    }
    // The vertex colour alone; its alpha only when there is any to blend.
    static const BlendState kOpaque(0x65010301);
    static const BlendState kTranslucent(0x65010303);
    const BlendState& state = (colour >> 24) < 255 ? kTranslucent : kOpaque;
    const sVertexXYZDST1 quad[4] = {{x1, y1, 0.0f, colour, 0, 0.0f, 0.0f},
                                    {x2, y1, 0.0f, colour, 0, 0.0f, 0.0f},
                                    {x1, y2, 0.0f, colour, 0, 0.0f, 0.0f},
                                    {x2, y2, 0.0f, colour, 0, 0.0f, 0.0f}};
    grBatchTriangles(quad, kPrimQuadList, 1, state, nullptr, nullptr);
}

// The viewport lies inside the target, so clearing the whole target as
// the device clips it to the viewport is clearing the viewport.
void grClearRenderTarget(CRenderTarget*, uint32_t colour)
{
    if (gGraphics.sceneCount <= 0) {
        return;
    }
    gGraphics.device->Clear(nullptr, platform::ClearFlags::Target | platform::ClearFlags::ZBuffer,
                            colour, 1.0f, 0);
}
