#include "engine/graphics/CBaseSprite.h"

#include <cstdlib>

int CBaseSprite::GetFrameIndex(int time)
{
    EnsureLoaded();
    if (period == 0) {
        return 0;
    }
    int64_t elapsed = std::llabs(int64_t{time}) % period;
    return static_cast<int>(elapsed * static_cast<int64_t>(frames.size()) / period);
}
