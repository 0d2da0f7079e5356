/*
 * Creates a GL index buffer and detaches it on destruction, while buffer_ is still alive to be
 * released.
 */
#include "platform/graphics/IndexBuffer.h"

#include <epoxy/gl.h>

namespace platform {

IndexBuffer::IndexBuffer(ResourceKey, GraphicsDevice& device, uint32_t length, uint32_t usage,
                         Pool pool)
    : DeviceResource(device, pool), buffer_(*Gl(), GL_ELEMENT_ARRAY_BUFFER, length), usage_(usage)
{
}

IndexBuffer::~IndexBuffer()
{
    Detach();
}

} // namespace platform
