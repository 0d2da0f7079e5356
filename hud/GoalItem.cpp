// STAND-IN until goals are built.
#include "hud/GoalItem.h"

#include "flow/Game.h"
#include "flow/Level.h"
#include "framework/main/GameMain.h"
#include "objects/GameObject.h"

#include <algorithm>

namespace Game {

namespace {

constexpr int32_t kRestoreSettlementGoal = 37;

} // namespace

void GoalItem::AddProgress(int32_t amount, Handle)
{
    current = std::min(current + amount, target);
    base = std::min(base, current);
    if (target > 0 && current >= target) {
        completed = true;
    }
    if (number == kRestoreSettlementGoal) {
        return;
    }
    if (auto* level = ObjectAs<Level>(gGame->currentLevel)) {
        level->RecountGoals();
    }
}

void GoalItem::Reset()
{
    current = base = 0;
    completed = false;
}

} // namespace Game
