/*
 * Picks cost and profit amounts out of an object's table row, in the fixed order food, wood,
 * stone, silver. The functions keep no state and return copies, so callers can change the result
 * without touching the row.
 */
#include "objects/CostGroups.h"

namespace Game {

CostGroup CostOf(const ObjectInfo& row, int32_t kind)
{
    switch (kind) {
    case kBuildCost:
        return {row.PeopelsCost, {row.FoodCost, row.WoodCost, row.StoneCost, row.SilverCost}};
    case kDemolitionCost:
        return {row.DemolitionPeopelsCost,
                {row.DemolitionFoodCost, row.DemolitionWoodCost, row.DemolitionStoneCost,
                 row.DemolitionSilverCost}};
    case kCollectCost:
        return {row.PeoplesCollectCost,
                {row.FoodCollectCost, row.WoodCollectCost, row.StoneCollectCost,
                 row.SilverCollectCost}};
    default:
        // kDruidJob (3) also ends here, with zero people and zero resources.
        return {};
    }
}

std::array<int32_t, 4> ProfitOf(const ObjectInfo& row)
{
    return {row.FoodProfit, row.WoodProfit, row.StoneProfit, row.SilverProfit};
}

std::array<int32_t, 4> DemolitionProfitOf(const ObjectInfo& row)
{
    return {row.DemolitionFoodProfit, row.DemolitionWoodProfit, row.DemolitionStoneProfit,
            row.DemolitionSilverProfit};
}

bool HoldsProfit(const ObjectInfo& row)
{
    for (int32_t amount : ProfitOf(row)) {
        // Zero and negative amounts do not count: {0, -5, 0, 0} gives false, {0, 0, 1, 0} true.
        if (amount > 0) {
            return true;
        }
    }
    return false;
}

} // namespace Game
