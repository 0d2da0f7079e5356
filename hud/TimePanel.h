// STAND-IN until the time panel is built: its limit, star times, freeze and
// award fields, the pending time bonus and the star count; it draws nothing.
#pragma once

#include "objects/GameObject.h"

#include <cstdint>

namespace Game {

// The level's time bar, which the goals panel owns. The mini-game's star
// penalty waits for the mini-game's skip flag.
class TimePanel : public GameObject {
public:
    // 3 in relax mode; else 3 below the first star time, 2 below the second,
    // else 1; of the award time while the award is on, else of the level's
    // elapsed time.
    int32_t GetStars() const;

    // Seconds.
    float timeLimit = 0.0f;
    float starTime1 = 0.0f;
    float starTime2 = 0.0f;
    // The freeze-time bonus runs.
    bool frozen = false;
    // Set by the level completed dialog when it lands.
    bool award = false;
    float awardTime = 0.0f;
    float timeLeft = 0.0f;
    // Seconds still to take off the level clock, and where the bonus
    // indicator runs on the bar.
    float bonus = 0.0f;
    float bonusPosition = 0.0f;
};

} // namespace Game
