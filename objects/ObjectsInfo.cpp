/*
 * Offers the cost table's rows and fields as name lists, so that a reader of the sheet can match
 * text to members without naming each one in code. One list pairs kind names with pointers to
 * ObjectsInfo rows, the other describes the fields of a single row. Both are constant arrays
 * handed out as spans, so callers may keep them for the whole run, and Clear walks the first one
 * to reset the table.
 */
#include "objects/ObjectsInfo.h"

namespace Game {

namespace {

// ObjectKinds.inc is expanded twice, here into pairs of name and member pointer and in the class
// into the members, so an entry added there gets both its row and its lookup.
constexpr ObjectsInfo::Kind kKinds[] = {
#define KIND(member, name) {name, &ObjectsInfo::member},
#include "objects/ObjectKinds.inc"
#undef KIND
};

// Workers are never zero when the row is present: a blank means one.
constexpr ObjectsInfo::Column kColumns[ObjectsInfo::kColumnCount] = {
    FloatColumn("time_cost", &ObjectInfo::TimeCost),
    IntColumn("wood_cost", &ObjectInfo::WoodCost),
    IntColumn("stone_cost", &ObjectInfo::StoneCost),
    IntColumn("silver_cost", &ObjectInfo::SilverCost),
    IntColumn("food_cost", &ObjectInfo::FoodCost),
    IntColumn("peopels_cost", &ObjectInfo::PeopelsCost, 1),
    IntColumn("wood_profit", &ObjectInfo::WoodProfit),
    IntColumn("stone_profit", &ObjectInfo::StoneProfit),
    IntColumn("silver_profit", &ObjectInfo::SilverProfit),
    IntColumn("food_profit", &ObjectInfo::FoodProfit),
    FloatColumn("time collect cost", &ObjectInfo::TimeCollectCost),
    IntColumn("peoples collect cost", &ObjectInfo::PeoplesCollectCost, 1),
    IntColumn("food collect cost", &ObjectInfo::FoodCollectCost),
    IntColumn("wood collect cost", &ObjectInfo::WoodCollectCost),
    IntColumn("stone collect cost", &ObjectInfo::StoneCollectCost),
    IntColumn("silver collect cost", &ObjectInfo::SilverCollectCost),
    FloatColumn("time_update", &ObjectInfo::TimeUpdate),
    FloatColumn("demolition_time_cost", &ObjectInfo::DemolitionTimeCost),
    IntColumn("demolition_wood_cost", &ObjectInfo::DemolitionWoodCost),
    IntColumn("demolition_stone_cost", &ObjectInfo::DemolitionStoneCost),
    IntColumn("demolition_silver_cost", &ObjectInfo::DemolitionSilverCost),
    IntColumn("demolition_food_cost", &ObjectInfo::DemolitionFoodCost),
    IntColumn("demolition_peopels_cost", &ObjectInfo::DemolitionPeopelsCost, 1),
    IntColumn("demolition_wood_profit", &ObjectInfo::DemolitionWoodProfit),
    IntColumn("demolition_stone_profit", &ObjectInfo::DemolitionStoneProfit),
    IntColumn("demolition_silver_profit", &ObjectInfo::DemolitionSilverProfit),
    IntColumn("demolition_food_profit", &ObjectInfo::DemolitionFoodProfit),
    IntColumn("slots_number", &ObjectInfo::SlotsNumber),
    IntColumn("available_on_level", &ObjectInfo::AvailableOnLevel, -3),
};

} // namespace

std::span<const ObjectsInfo::Kind> ObjectsInfo::Kinds()
{
    return kKinds;
}

// The order matters to callers, because columnPositions is indexed the same way. Its size and that
// of kColumns both come from kColumnCount, so a new column needs that constant raised too.
std::span<const ObjectsInfo::Column> ObjectsInfo::Columns()
{
    return kColumns;
}

void ObjectsInfo::Clear()
{
    for (const Kind& kind : kKinds) {
        this->*kind.row = ObjectInfo();
    }
    // Zero is also the position of a sheet's first column, while a lacking one is -1, so positions
    // mean something only after a sheet has been read.
    columnPositions.fill(0);
}

} // namespace Game
