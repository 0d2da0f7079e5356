/*
 * Turns a vertex format code into byte offsets by packing the attributes present in a fixed order,
 * without gaps.
 */
#include "platform/graphics/VertexLayout.h"

#include "platform/graphics/GraphicsTypes.h"

namespace platform {
namespace {

constexpr uint32_t kTexCountShift = 8;
constexpr uint32_t kTexCountMask = 0xF00;

} // namespace

std::optional<VertexLayout> VertexLayout::FromFvf(uint32_t fvf)
{
    const uint32_t known = Fvf::Xyz | Fvf::Diffuse | Fvf::Specular | kTexCountMask;
    uint32_t texCount = (fvf & kTexCountMask) >> kTexCountShift;
    // A code with unknown bits is refused, because an attribute not placed here would make the
    // stride wrong.
    if ((fvf & ~known) != 0 || (fvf & Fvf::Xyz) == 0 || texCount > 2) {
        return std::nullopt;
    }
    VertexLayout layout;
    layout.fvf = fvf;
    uint32_t offset = 0;
    auto place = [&](Attribute attribute, uint32_t size) {
        layout.offsets[attribute] = static_cast<int32_t>(offset);
        offset += size;
    };
    place(Position, 12);
    if (fvf & Fvf::Diffuse) {
        place(Diffuse, 4);
    }
    if (fvf & Fvf::Specular) {
        place(Specular, 4);
    }
    for (uint32_t i = 0; i < texCount; ++i) {
        place(static_cast<Attribute>(TexCoord0 + i), 8);
    }
    // Position, diffuse and two coordinate pairs give offsets 0, 12, 16 and 24 and a stride of 32.
    layout.stride = offset;
    return layout;
}

} // namespace platform
