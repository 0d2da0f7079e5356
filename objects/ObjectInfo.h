#pragma once

#include "framework/core/BaseClass.h"

#include <cstdint>

namespace Game {

// One cost row of an object kind, upgrade step or burning state: what its
// action costs and yields, what collecting from it and demolishing it cost
// and yield, its production period, slots and the level the shop offers it
// from. A value record: objects that need values of their own copy it whole;
// a copy takes every value but not the source's place in the object table.
//
// The cost groups, by the kind number the level's resource operations take:
// 0 build (WoodCost to PeopelsCost), 1 demolition (DemolitionWoodCost to
// DemolitionPeopelsCost), 2 collect (PeoplesCollectCost to
// SilverCollectCost, resources in the order food, wood, stone, silver).
class ObjectInfo : public __BaseClass__ {
public:
    float TimeCost = 0.0f; // seconds of each unit's work step
    int32_t WoodCost = 0;
    int32_t StoneCost = 0;
    int32_t SilverCost = 0;
    int32_t FoodCost = 0;
    int32_t PeopelsCost = 0; // units the action needs
    int32_t WoodProfit = 0;
    int32_t StoneProfit = 0;
    int32_t SilverProfit = 0;
    int32_t FoodProfit = 0;
    float TimeCollectCost = 0.0f;
    int32_t PeoplesCollectCost = 0;
    int32_t FoodCollectCost = 0;
    int32_t WoodCollectCost = 0;
    int32_t StoneCollectCost = 0;
    int32_t SilverCollectCost = 0;
    float TimeUpdate = 0.0f; // production or regrowth period, seconds
    float DemolitionTimeCost = 0.0f;
    int32_t DemolitionWoodCost = 0;
    int32_t DemolitionStoneCost = 0;
    int32_t DemolitionSilverCost = 0;
    int32_t DemolitionFoodCost = 0;
    int32_t DemolitionPeopelsCost = 0;
    int32_t DemolitionWoodProfit = 0;
    int32_t DemolitionStoneProfit = 0;
    int32_t DemolitionSilverProfit = 0;
    int32_t DemolitionFoodProfit = 0;
    int32_t SlotsNumber = 0;
    int32_t AvailableOnLevel = 0; // the build shop offers the kind from this level
};

} // namespace Game
