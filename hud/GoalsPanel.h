// STAND-IN until the goals panel is built: one goal item per goal kind and
// the time panel.
#pragma once

#include "framework/core/Array.h"
#include "framework/core/HandleOf.h"
#include "hud/GoalItem.h"
#include "hud/TimePanel.h"
#include "objects/GameObject.h"

namespace Game {

// The level's goals and clock.
class GoalsPanel : public GameObject {
public:
    GoalsPanel();

    // The item of that goal number; a number without one is a ProgramError.
    HandleOf<GoalItem> GetGoal(int32_t number) const;

    Array<Handle> items;
    HandleOf<TimePanel> timePanel;
};

} // namespace Game
