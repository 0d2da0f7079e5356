#pragma once

#include <array>
#include <cstdint>

namespace Game {

// What a map-object tip's trigger makes of its target's state.
enum class TriggerVerdict { Wait, Ready, Skip };

// The state the triggers read, gathered from the level, the HUD and the
// target beforehand, so that the table itself stays pure.
struct TriggerFacts {
    // Food, wood, stone, silver: each counter's value plus its pending change.
    std::array<int32_t, 4> amounts{};
    // The workers that "WorkerFree" counts.
    int32_t workers = 0;
    bool hasTarget = false;
    bool available = false;
    bool affordable = false;
    bool freeUnits = false;
    bool building = false;
    bool broken = false;
    // The work timer is below 0.
    bool idle = false;
    // The work timer is exactly -1.
    bool timerCleared = false;
    bool mainBuilding = false;
    bool hasNextRow = false;
    // The level can pay the cost row's build, demolition and collect groups,
    // and the next row's build group.
    bool canRepair = false;
    bool canDemolish = false;
    bool canCollect = false;
    bool canUpgrade = false;
    bool house = false;
    // A house with a stock of at least 1.
    bool stocked = false;
    bool factory = false;
};

// The trigger table: trigger number and value over the facts. Numbers
// outside the table are always ready.
TriggerVerdict JudgeTrigger(int32_t trigger, int32_t value, const TriggerFacts& facts);

} // namespace Game
