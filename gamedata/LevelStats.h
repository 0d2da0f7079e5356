#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/HandleOf.h"

#include <cstdint>

namespace Game {

// A player's best result of one level in one mode.
class LevelStats : public __BaseClass__ {
public:
    static constexpr float kNoTime = 99999.0f;

    // A locked level without a result, in the object table.
    static HandleOf<LevelStats> New();

    // -1 locked, 0 open and not won yet, 1 to 3 the stars of the best win.
    int32_t Rating = -1;
    int32_t Points = 0;
    // Best time in seconds; kNoTime for none.
    float Time = kNoTime;
};

} // namespace Game
