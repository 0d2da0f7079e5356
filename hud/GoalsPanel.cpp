// STAND-IN until the goals panel is built.
#include "hud/GoalsPanel.h"

#include "framework/core/New.h"
#include "hud/GoalTextTable.h"

namespace Game {

GoalsPanel::GoalsPanel()
{
    for (int32_t number = 0; number < GoalTextTable::kGoalKindCount; ++number) {
        items.Add(New<GoalItem>(number));
    }
    timePanel = New<TimePanel>();
}

HandleOf<GoalItem> GoalsPanel::GetGoal(int32_t number) const
{
    return HandleOf<GoalItem>(items.At(number));
}

} // namespace Game
