/*
 * Serves a light's animation and colour from per-object caches; only the animation is refreshed on
 * later calls.
 */
#include "metadata/wrappers/LightSource.h"

namespace Game::Metadata {

HandleOf<::Game::Animation> LightSource::GetLight()
{
    return CachedAnimation(m_light, &record->Light);
}

HandleOf<MetaColor> LightSource::GetColor()
{
    return CachedChild<MetaColor>(m_color, &record->Color);
}

} // namespace Game::Metadata
