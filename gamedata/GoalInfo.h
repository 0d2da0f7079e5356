#pragma once

#include "framework/core/Array.h"
#include "framework/core/BaseClass.h"

#include <cstdint>

namespace Game {

// One goal kind of one level.
class GoalInfo : public __BaseClass__ {
public:
    // What the goal asks for; 0 when the level does not have it.
    int32_t Amount = 0;
    // The goal's number, by which goals and objects refer to it.
    int32_t Id = 0;
    // Numbers of the goals that must all be complete before this goal's group
    // counts as complete; empty counts as complete.
    Array<int32_t> Prerequisites;
};

} // namespace Game
