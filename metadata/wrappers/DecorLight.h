#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

// A building's decoration light.
class DecorLight : public Wrapper<MetadataNative::DecorLight> {
public:
    using Wrapper::Wrapper;

    HandleOf<::Game::Animation> GetLight();
    // Point i of LightList; i outside it is a ProgramError.
    ::Game::IntPoint GetLightListItem(int32_t i) const;

private:
    Handle m_light;
};

} // namespace Game::Metadata
