#pragma once

// The depth key, inline for the screen's passes over every object; apart from
// GameObject.h, which every object includes, as it reads the type descriptor.

#include "descriptors/ObjectEditor.h"
#include "objects/GameObject.h"

namespace Game {

inline float GameObject::DepthKey() const
{
    const float base = typeDescriptor != nullptr
                           ? y + typeDescriptor->HotSpotY * h + typeDescriptor->Depth
                           : y + h;
    return base + static_cast<float>(layer * 1000);
}

} // namespace Game
