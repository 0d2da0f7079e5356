// The framework's cache of navigation maps, kept here with the maps it reads.
#include "framework/media/ResourceCache.h"
#include "units/navigation/PathMap.h"

namespace {

ResourceCache<PathMap> gNavigationMapCache;

} // namespace

EngineRef<PathMap> Resources::GetNavigationMap(const String& path)
{
    return GetCached(gNavigationMapCache, path,
                     [](const String& p) { return PathMap::Load(p, 1024.0f, 768.0f); });
}

void Resources::ClearNavigationMaps()
{
    gNavigationMapCache.Clear();
}
