#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

// Where each vertex attribute lies in a vertex of a flexible vertex format.
// Position is always three floats at the start; a missing attribute is -1.
struct VertexLayout {
    enum Attribute : uint32_t { Position, Diffuse, Specular, TexCoord0, TexCoord1, Count };

    uint32_t fvf = 0;
    uint32_t stride = 0;
    std::array<int32_t, Count> offsets{-1, -1, -1, -1, -1};

    // The layouts the drawing code uses: untransformed position with optional
    // diffuse, specular and up to two 2D texture coordinate pairs.
    static std::optional<VertexLayout> FromFvf(uint32_t fvf);
};

} // namespace platform
