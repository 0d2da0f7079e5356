/*
 * Hands out a decoration light's animation and its points.
 */
#include "metadata/wrappers/DecorLight.h"

namespace Game::Metadata {

HandleOf<::Game::Animation> DecorLight::GetLight()
{
    return CachedAnimation(m_light, &record->Light);
}

::Game::IntPoint DecorLight::GetLightListItem(int32_t i) const
{
    // Offset isn't added: with Offset (5, 0) and a point (10, 20), the result is (10, 20).
    return record->LightList.At(i)->value;
}

} // namespace Game::Metadata
