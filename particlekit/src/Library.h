#pragma once

#include "PyroParticles.h"

#include <string>
#include <vector>

namespace PyroParticles {

class Library final : public ILibrary {
public:
    Library() = default;
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    void SetDevice(PyroGraphics::IDevice* device, int flags) override;
    void Shutdown() override;
    IEffectFile* LoadEffectFile(const char* path) override;
    const char* GetLastErrorText() const override { return m_error.c_str(); }

    PyroGraphics::IDevice* Device() const { return m_device; }
    // Draws whole quads (four vertices each) with one texture and blending,
    // as many buffers full as it takes.
    void DrawQuads(PyroGraphics::ITexture* texture, int blendSource, int blendDestination,
                   const std::vector<PyroGraphics::Vertex>& vertices);

private:
    void ReleaseBuffer();

    PyroGraphics::IDevice* m_device = nullptr;
    PyroGraphics::IVertexBuffer2* m_buffer = nullptr; // made on first draw
    std::string m_error;
};

} // namespace PyroParticles
