#pragma once

#include "objects/ObjectInfo.h"

#include <array>
#include <cstdint>

namespace Game {

// The cost kinds of a row, as the level's resource operations number them.
constexpr int32_t kBuildCost = 0;
constexpr int32_t kDemolitionCost = 1;
constexpr int32_t kCollectCost = 2;
// The free-people test's kind for druid jobs.
constexpr int32_t kDruidJob = 3;

// The amounts of one cost group of a row.
struct CostGroup {
    int32_t people = 0;
    // Food, wood, stone, silver.
    std::array<int32_t, 4> resources{};
};

// The build, demolition or collect group; any other kind costs nothing.
CostGroup CostOf(const ObjectInfo& row, int32_t kind);
// Food, wood, stone, silver.
std::array<int32_t, 4> ProfitOf(const ObjectInfo& row);
std::array<int32_t, 4> DemolitionProfitOf(const ObjectInfo& row);
// Any of the four profits is above 0.
bool HoldsProfit(const ObjectInfo& row);

} // namespace Game
