/*
 * Writes the device objects and then the statistics counters to the log, pairing each counter with
 * its name by array position.
 */
#include "engine/graphics/Graphics.h"

#include "engine/config/Log.h"
#include "engine/graphics/DeviceObjects.h"
#include "engine/graphics/GraphicsGlobals.h"

void grDBGOut()
{
    grDBGOutDeviceObjects();
    static const char* const kCounters[] = {
        "SetMaterial",     "SetTexture",    "SetRenderState", "SetTextureStageState",
        "SetVertexShader", "DrawPrimitive", "NumberPolygon",  "NumberVertex"};
    // Names and counters match by index alone, so changing only one of the two lists must fail to
    // compile.
    static_assert(std::size(kCounters) == std::tuple_size_v<decltype(gGraphics.statistics)>);
    LogPrintf("STATISTICS:");
    for (size_t i = 0; i < std::size(kCounters); ++i) {
        LogPrintf("%s = %d", kCounters[i], gGraphics.statistics[i]);
    }
}
