/*
 * Wraps the water record and its list of wave sources, whose item wrappers are made on demand and
 * kept.
 */
#pragma once

#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

class Water : public Wrapper<MetadataNative::Water> {
public:
    using Wrapper::Wrapper;

    static Handle& NewHandle(Handle& out, MetadataNative::Water* record);

    HandleOf<WaveSource> GetWaveSource(int32_t i);

private:
    WrapperList<WaveSource> m_waveSources;
};

} // namespace Game::Metadata
