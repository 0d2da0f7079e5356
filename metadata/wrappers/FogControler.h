#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

// A light in a fog level's fog: its template picture and its range.
class FogControler : public Wrapper<MetadataNative::FogControler> {
public:
    using Wrapper::Wrapper;

    // Made on the first call, bound again from the record on later ones.
    HandleOf<::Game::Animation> GetTemplate();

private:
    Handle m_template;
};

} // namespace Game::Metadata
