#pragma once

#include "platform/graphics/VertexLayout.h"

#include <cstdint>

namespace platform {

// How the diffuse colours of a draw's vertices vary.
enum class DiffuseInput : uint8_t {
    Varies,
    Shared, // every vertex has the same
    White,  // every vertex has opaque white
};

// How the colours of the vertices a draw reads vary. A diffuse colour that
// every vertex shares needs no interpolation, white needs no product, and a
// black specular colour adds nothing: the programs leave these out, which
// gives the same pixels for less work per pixel on a software rasteriser.
struct VertexColours {
    DiffuseInput diffuse = DiffuseInput::Varies;
    bool specularUsed = true;
};

// The `count` vertices from `first`, `stride` bytes apart, laid out as `layout`
// says. An attribute the layout lacks reads as one constant, black with
// opaque alpha, which neither varies nor adds colour.
VertexColours ScanVertexColours(const uint8_t* first, uint32_t stride, const VertexLayout& layout,
                                uint32_t count);

} // namespace platform
