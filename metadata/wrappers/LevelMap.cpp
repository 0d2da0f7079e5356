/*
 * Looks up the level's splines by index, each wrapped on demand.
 */
#include "metadata/wrappers/LevelMap.h"

#include "units/navigation/Spline.h"

namespace Game::Metadata {

HandleOf<::Game::Spline> LevelMap::GetSpline(int32_t i)
{
    return CachedItem(m_splines, record->Splines, i);
}

} // namespace Game::Metadata
