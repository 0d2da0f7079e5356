/*
 * Wraps the animation record inside a clip, leaving its key frames alone.
 */
#include "metadata/wrappers/Clip.h"

namespace Game::Metadata {

HandleOf<Animation> Clip::GetAnimation()
{
    return CachedChild<Animation>(m_animation, &record->Animation);
}

} // namespace Game::Metadata
