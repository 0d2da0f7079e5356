/*
 * Makes totem settings wrappers into a handle the caller supplies, and serves their light sources
 * by index.
 */
#include "metadata/wrappers/TotemSettings.h"

namespace Game::Metadata {

Handle& TotemSettings::NewHandle(Handle& out, MetadataNative::TotemSettings* record)
{
    return ::NewHandle<TotemSettings>(out, record);
}

HandleOf<LightSource> TotemSettings::GetLightSource(int32_t i)
{
    return CachedItem(m_lightSources, record->LightSources, i);
}

} // namespace Game::Metadata
