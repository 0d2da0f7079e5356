/*
 * Creates animations from their records and keeps them in a cache owned by the caller.
 */
#include "metadata/wrappers/Wrapper.h"

namespace Game::Metadata {

HandleOf<::Game::Animation> NewAnimation(MetadataNative::Animation* record)
{
    return New<::Game::Animation>(record);
}

HandleOf<::Game::Animation> CachedAnimation(Handle& cache, MetadataNative::Animation* record)
{
    if (cache.IsNull()) {
        cache = NewAnimation(record);
    } else {
        // The record may have changed since the animation was made, so a kept one is refreshed.
        HandleOf<::Game::Animation>(cache)->RefreshFromDescriptor();
    }
    return HandleOf<::Game::Animation>(cache);
}

} // namespace Game::Metadata
