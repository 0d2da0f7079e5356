#pragma once

#include "particlekit/include/PyroGraphics.h"

#include <array>

namespace PyroParticles {

// Kit vertices in plain memory, read back when the quads are drawn.
class CPyroVertexBuffer : public PyroGraphics::IVertexBuffer {
public:
    int Lock() override { return 0; }
    int Unlock() override { return 0; }
    void* GetData() override { return vertices_.data(); }

    const PyroGraphics::Vertex* Vertices() const { return vertices_.data(); }

private:
    std::array<PyroGraphics::Vertex, PyroGraphics::kQuadsPerBuffer * PyroGraphics::kVerticesPerQuad>
        vertices_{};
};

} // namespace PyroParticles
