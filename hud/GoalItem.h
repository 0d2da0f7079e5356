// STAND-IN until goals are built: the progress the level's resource goals and
// its build-place count feed.
#pragma once

#include "framework/core/BaseClass.h"
#include "framework/core/Handle.h"

#include <cstdint>

namespace Game {

// One goal of the level's goals panel.
class GoalItem : public __BaseClass__ {
public:
    explicit GoalItem(int32_t goalNumber) : number(goalNumber) {}

    // Adds the amount, never past the target, completing the goal the first
    // time it gets there; every goal but 37 has the level recount its goals.
    void AddProgress(int32_t amount, Handle source);
    // Back to no progress and not completed.
    void Reset();
    bool IsCompleted() const { return completed; }

    int32_t number;
    int32_t current = 0;
    int32_t base = 0;
    int32_t target = 0;
    bool completed = false;
};

} // namespace Game
