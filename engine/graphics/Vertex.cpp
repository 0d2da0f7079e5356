/*
 * Converts a primitive count into a vertex count.
 */
#include "engine/graphics/Vertex.h"

uint32_t grPrimitiveVertices(uint32_t type, uint32_t count)
{
    switch (type) {
    case 1:
        return count;
    case 2:
        return 2 * count;
    case 3:
        return count + 1;
    case kPrimTriangleList:
        return 3 * count;
    case kPrimTriangleStrip:
    case 6:
        // The first triangle takes three vertices and each later one adds one, so 4 triangles take
        // 6.
        return count + 2;
    case kPrimQuadList:
        return 4 * count;
    default:
        return 0;
    }
}
