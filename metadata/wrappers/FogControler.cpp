/*
 * Binds the fog light's template animation from its record.
 */
#include "metadata/wrappers/FogControler.h"

namespace Game::Metadata {

HandleOf<::Game::Animation> FogControler::GetTemplate()
{
    return CachedAnimation(m_template, &record->Template);
}

} // namespace Game::Metadata
