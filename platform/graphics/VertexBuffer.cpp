/*
 * Creates a GL vertex buffer and keeps its usage and vertex format, detaching on destruction while
 * buffer_ is still alive.
 */
#include "platform/graphics/VertexBuffer.h"

#include <epoxy/gl.h>

namespace platform {

VertexBuffer::VertexBuffer(ResourceKey, GraphicsDevice& device, uint32_t length, uint32_t usage,
                           uint32_t fvf, Pool pool)
    : DeviceResource(device, pool), buffer_(*Gl(), GL_ARRAY_BUFFER, length), usage_(usage),
      fvf_(fvf)
{
}

VertexBuffer::~VertexBuffer()
{
    Detach();
}

} // namespace platform
