/*
 * Keeps the current world matrix and a stack of saved ones. Multiplying and popping both go
 * through grSetTransform, which keeps g_model and the device in step.
 */
#include "engine/graphics/Drawing.h"

#include "engine/config/Log.h"
#include "engine/graphics/GraphicsGlobals.h"

using platform::Matrix;

namespace {

constexpr int kStackDepth = 16;

Matrix g_model;
Matrix g_stack[kStackDepth];
int g_depth = 0;

} // namespace

void grSetTransform(const Matrix& matrix)
{
    // Outside a scene nothing changes, g_model included.
    if (gGraphics.sceneCount <= 0) {
        return;
    }
    // Primitives still in the batch belong to the old matrix, so the flush must come before the
    // change.
    grFlushBatch();
    g_model = matrix;
    gGraphics.device->SetTransform(platform::TransformState::World, matrix);
}

const Matrix& grGetTransform()
{
    return g_model;
}

void grMultTransform(const Matrix& matrix)
{
    grSetTransform(matrix * g_model);
}

// Callers keep pushes and pops balanced and at most 16 deep; a slip is
// ignored rather than corrupting memory.
void grPushTransform()
{
    if (g_depth == kStackDepth) {
        LogPrintf("grPushTransform: the transform stack is full (%d)", kStackDepth);
        return;
    }
    g_stack[g_depth++] = g_model;
}

void grPopTransform()
{
    if (g_depth == 0) {
        LogPrintf("grPopTransform: the transform stack is empty");
        return;
    }
    grSetTransform(g_stack[--g_depth]);
}
