/*
 * Makes bridge wrappers and hands out their light sources by index.
 */
#include "metadata/wrappers/Bridge.h"

namespace Game::Metadata {

Handle& Bridge::NewHandle(Handle& out, MetadataNative::Bridge* record)
{
    // The leading :: is needed: inside the class the plain name finds this member, not the global
    // template.
    return ::NewHandle<Bridge>(out, record);
}

HandleOf<LightSource> Bridge::GetLightSource(int32_t i)
{
    return CachedItem(m_lightSources, record->LightSources, i);
}

} // namespace Game::Metadata
