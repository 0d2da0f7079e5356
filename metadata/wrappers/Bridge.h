/*
 * Wraps a bridge record and its list of light sources. NewHandle puts a new wrapper in the
 * caller's handle; light sources are wrapped when asked for.
 */
#pragma once

#include "metadata/wrappers/LightSource.h"

namespace Game::Metadata {

class Bridge : public Wrapper<MetadataNative::Bridge> {
public:
    using Wrapper::Wrapper;

    static Handle& NewHandle(Handle& out, MetadataNative::Bridge* record);

    HandleOf<LightSource> GetLightSource(int32_t i);

private:
    WrapperList<LightSource> m_lightSources;
};

} // namespace Game::Metadata
