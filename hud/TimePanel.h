// STAND-IN until the time panel is built: the level's time limit and a pending
// time bonus.
#pragma once

#include "framework/core/BaseClass.h"

namespace Game {

// The clock bar of the goals panel.
class TimePanel : public __BaseClass__ {
public:
    // Seconds.
    float timeLimit = 0.0f;
    // Seconds still to take off the level clock, and where the bonus
    // indicator runs on the bar.
    float bonus = 0.0f;
    float bonusPosition = 0.0f;
};

} // namespace Game
