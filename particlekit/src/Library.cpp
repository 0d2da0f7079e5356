/*
 * Stands between the host, effect files and the graphics device. Loading turns exceptions into a
 * null result and a stored error text, while drawing sends quads through a single reused vertex
 * buffer. That buffer belongs to the device that made it, so it is released before the device is
 * replaced or forgotten, and the next draw makes a new one.
 */
#include "Library.h"

#include "EffectFile.h"

#include <algorithm>
#include <exception>

namespace PyroParticles {

Library::~Library()
{
    Shutdown();
}

void Library::SetDevice(PyroGraphics::IDevice* device, int flags)
{
    if (device != m_device) {
        ReleaseBuffer();
        m_device = device;
    }
}

void Library::Shutdown()
{
    ReleaseBuffer();
    m_device = nullptr;
}

IEffectFile* Library::LoadEffectFile(const char* path)
{
    m_error.clear();
    if (!path) {
        m_error = "no file name";
        return nullptr;
    }
    // Nothing may escape to the host, which knows no exceptions of ours.
    try {
        // release passes the file to the caller; the library keeps no pointer to it.
        return EffectFile::Load(*this, path).release();
    } catch (const std::exception& error) {
        m_error = std::string(path) + ": " + error.what();
    }
    return nullptr;
}

void Library::DrawQuads(PyroGraphics::ITexture* texture, int blendSource, int blendDestination,
                        const std::vector<PyroGraphics::Vertex>& vertices)
{
    using PyroGraphics::kQuadsPerBuffer;
    using PyroGraphics::kVerticesPerQuad;
    if (!m_device) {
        return;
    }
    if (!m_buffer && m_device->CreateVertexBuffer2(&m_buffer, kQuadsPerBuffer * kVerticesPerQuad,
                                                   sizeof(PyroGraphics::Vertex), 0, 0) != 0) {
        // Back to null, so that the next draw tries again instead of using what a failed call left
        // behind.
        m_buffer = nullptr;
        return;
    }
    m_device->SetTexture(0, texture);
    m_device->SetBlendMode(blendSource, blendDestination);
    const std::size_t quads = vertices.size() / kVerticesPerQuad;
    // Each pass refills the buffer from its start and the last takes the remainder. Vertices short
    // of a whole quad were dropped by the division above.
    for (std::size_t first = 0; first < quads; first += kQuadsPerBuffer) {
        const std::size_t count = std::min<std::size_t>(kQuadsPerBuffer, quads - first);
        const auto bytes = static_cast<uint32_t>(count * kVerticesPerQuad * sizeof(vertices[0]));
        if (m_buffer->Write(&vertices[first * kVerticesPerQuad], 0, bytes) != 0) {
            return;
        }
        m_device->RenderQuads2(m_buffer, 0, static_cast<int>(count), 0);
    }
}

void Library::ReleaseBuffer()
{
    delete m_buffer;
    m_buffer = nullptr;
}

} // namespace PyroParticles
