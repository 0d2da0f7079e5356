/*
 * Scans a draw's vertices for a changing diffuse colour and for specular that adds colour,
 * stopping once both are found.
 */
#include "platform/graphics/VertexColours.h"

#include <cstring>

namespace platform {
namespace {

uint32_t ColourAt(const uint8_t* vertex, int32_t offset)
{
    uint32_t colour = 0;
    // Copying the bytes avoids an unaligned read, as nothing here requires the stride or offset to
    // be a multiple of four.
    std::memcpy(&colour, vertex + offset, sizeof colour);
    return colour;
}

} // namespace

VertexColours ScanVertexColours(const uint8_t* first, uint32_t stride, const VertexLayout& layout,
                                uint32_t count)
{
    const int32_t diffuse = layout.offsets[VertexLayout::Diffuse];
    const int32_t specular = layout.offsets[VertexLayout::Specular];
    const uint32_t firstDiffuse = diffuse >= 0 && count > 0 ? ColourAt(first, diffuse) : 0;
    bool diffuseVaries = false;
    bool specularUsed = false;
    for (uint32_t i = 0; i < count && !(diffuseVaries && specularUsed); ++i) {
        const uint8_t* vertex = first + size_t{i} * stride;
        diffuseVaries |= diffuse >= 0 && ColourAt(vertex, diffuse) != firstDiffuse;
        // The sum adds red, green and blue only.
        specularUsed |= specular >= 0 && (ColourAt(vertex, specular) & 0xFFFFFFu) != 0;
    }
    // With no diffuse attribute or no vertices firstDiffuse is 0, which gives Shared; White needs
    // all four bytes at 0xFF.
    DiffuseInput input = firstDiffuse == 0xFFFFFFFFu ? DiffuseInput::White : DiffuseInput::Shared;
    return {diffuseVaries ? DiffuseInput::Varies : input, specularUsed};
}

} // namespace platform
