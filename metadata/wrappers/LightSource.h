#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

// A light of a building, bridge or totem.
class LightSource : public Wrapper<MetadataNative::LightSource> {
public:
    using Wrapper::Wrapper;

    HandleOf<::Game::Animation> GetLight();
    HandleOf<MetaColor> GetColor();

private:
    Handle m_light;
    Handle m_color;
};

} // namespace Game::Metadata
