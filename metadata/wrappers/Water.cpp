/*
 * Makes water wrappers into a handle the caller supplies, and serves their wave sources by index.
 */
#include "metadata/wrappers/Water.h"

namespace Game::Metadata {

Handle& Water::NewHandle(Handle& out, MetadataNative::Water* record)
{
    return ::NewHandle<Water>(out, record);
}

HandleOf<WaveSource> Water::GetWaveSource(int32_t i)
{
    return CachedItem(m_waveSources, record->WaveSources, i);
}

} // namespace Game::Metadata
