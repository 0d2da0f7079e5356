// The sheet "objects" read into the cost table.
#include "SettingsTest.h"

#include "framework/core/ProgramError.h"
#include "gamedata/SettingsSheets.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using namespace settingstest;

// Writes small settings sheets, loads them and checks the fields of the resulting cost table. The
// tests pass rows to WriteSettings, call Load and read tables->objects, so a second write and load
// within one test shows what a reload leaves behind. One check skips the load and hands single
// cells to ParseObjectRow. The last test takes its names and member pointers from
// ObjectsInfo::Kinds, so it follows the table's own list.
class CostTableTest : public SettingsTest {};

TEST_F(CostTableTest, RowsFillTheirKindsByTheCellRules)
{
    // The first string of a row is its kind name; the others follow the header list in order, so
    // for "tree" time_cost is "2,5" and time_update is "abc".
    WriteSettings({Sheet("objects",
                         {"time_cost", "wood_cost", "peopels_cost", "available_on_level",
                          "demolition_peopels_cost", "time_update", "road woods"},
                         {{"house1", "", "30", "", "", "", "", ""},
                          {"tree", "2,5", "-4", "3", "7", "2", "abc", ""},
                          {"bush", " 1.5", "-", "", "", "", "", ""},
                          {"House1", "9", "9", "9", "9", "9", "9", ""},
                          {"road woods", "9", "9", "9", "9", "9", "9", ""},
                          {"fence", "1", "5", "", "", "", "", ""},
                          {"fence", "2", "6", "", "", "", "", ""}})});
    EXPECT_FALSE(Load().settingsRefused);
    const Game::ObjectsInfo& table = tables->objects;
    // Names match by exact case: the later row "House1" with its nines would otherwise have won,
    // as the later "fence" row does.
    EXPECT_EQ(table.House1.WoodCost, 30);
    EXPECT_EQ(table.House1.PeopelsCost, 1) << "a blank worker cell means one worker";
    EXPECT_EQ(table.House1.PeoplesCollectCost, 1);
    EXPECT_EQ(table.House1.AvailableOnLevel, -3);
    EXPECT_EQ(table.House1.TimeCost, 0.0f);
    // A comma serves as the decimal point, and a float cell may start with a space, as " 1.5" for
    // the bush shows.
    EXPECT_EQ(table.Tree.TimeCost, 2.5f);
    EXPECT_EQ(table.Tree.WoodCost, -4);
    EXPECT_EQ(table.Tree.TimeUpdate, 0.0f) << "a float cell without a number";
    EXPECT_EQ(table.Bush.TimeCost, 1.5f);
    EXPECT_EQ(table.Bush.WoodCost, 0) << "a lone '-'";
    EXPECT_EQ(table.Fence.WoodCost, 6) << "the later row of a name stays";
    EXPECT_EQ(table.RoadWoods.WoodCost, 0) << "'road woods' is no kind";
    EXPECT_EQ(table.Deck.PeopelsCost, 0) << "a kind without a row keeps zero";
}

// Absent columns read as blank: before, they read column 0, whose "2.5"
// ended the program in an integer column.
TEST_F(CostTableTest, AbsentColumnsGiveTheirBlankValueAndALogLine)
{
    LogSetEnabled(true);
    WriteSettings({Sheet("objects", {"time_cost", "wood_cost"}, {{"house2", "2.5", "12"}})});
    Load();
    EXPECT_EQ(tables->objects.House2.TimeCost, 2.5f);
    EXPECT_EQ(tables->objects.House2.WoodCost, 12);
    EXPECT_EQ(tables->objects.House2.StoneCost, 0);
    EXPECT_EQ(tables->objects.House2.DemolitionPeopelsCost, 1);
    EXPECT_EQ(tables->objects.House2.AvailableOnLevel, -3);
    // A position is the column's place among the sheet's cells, counted from 0 without the row
    // name; -1 marks a column the sheet lacks.
    EXPECT_EQ(tables->objects.columnPositions[1], 1);
    EXPECT_EQ(tables->objects.columnPositions[2], -1);
    const std::string log = Log();
    EXPECT_NE(log.find("Sheet \"objects\" has no column \"stone_cost\""), std::string::npos) << log;
    EXPECT_EQ(log.find("no column \"wood_cost\""), std::string::npos);
}

TEST_F(CostTableTest, MalformedIntegerCellsStopTheLoadNamingTheCell)
{
    WriteSettings({Sheet("objects", {"wood_cost"}, {{"house3", "1.5"}})});
    try {
        Load();
        // The message check sits in the catch block, so without this line a load that throws
        // nothing would pass.
        ADD_FAILURE() << "a malformed cell was taken";
    } catch (const ProgramError& error) {
        EXPECT_STREQ(error.what(), "data\\settings\\settings.ods, sheet \"objects\", row "
                                   "\"house3\": column \"wood_cost\": not a decimal number");
    }
    Game::ObjectsInfo table;
    // With every other column marked absent, the one cell at position 0 is the only possible cause
    // of a throw.
    table.columnPositions.fill(-1);
    table.columnPositions[1] = 0;
    for (const char16_t* cell : {u" 5", u"+3", u"5 "}) {
        OdsRow row(1);
        row.At(0) = WString(cell);
        EXPECT_THROW(Game::ParseObjectRow(row, table, table.House3), ProgramError);
    }
}

TEST_F(CostTableTest, EveryLoadStartsFromZero)
{
    WriteSettings({Sheet("objects", {"wood_cost"}, {{"house4", "8"}})});
    Load();
    // This file has no "objects" sheet, so no row is parsed: the worker count ends as 0, not as
    // the 1 of a blank cell.
    WriteSettings({Sheet("other", {}, {})});
    Load();
    EXPECT_EQ(tables->objects.House4.WoodCost, 0);
    EXPECT_EQ(tables->objects.House4.PeopelsCost, 0);
}

TEST_F(CostTableTest, EveryKindNameReachesItsOwnRow)
{
    // One row per kind name, each with its own wood cost, in reverse order.
    Rows rows;
    std::map<std::string, int32_t> costs;
    const auto kinds = Game::ObjectsInfo::Kinds();
    // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0 and
    // never wraps inside the body.
    for (size_t i = kinds.size(); i-- > 0;) {
        const auto cost = static_cast<int32_t>(100 + i);
        rows.push_back({kinds[i].name, std::to_string(cost)});
        costs[kinds[i].name] = cost;
    }
    ASSERT_EQ(costs.size(), 159u) << "every name once";
    WriteSettings({Sheet("objects", {"wood_cost"}, rows)});
    Load();
    const Game::ObjectsInfo& table = tables->objects;
    std::set<int32_t> seen;
    for (const Game::ObjectsInfo::Kind& kind : kinds) {
        // Two names that fill one member would leave one cost for both, and the set would come out
        // smaller than 159.
        seen.insert((table.*kind.row).WoodCost);
    }
    EXPECT_EQ(seen.size(), 159u) << "no two names fill the same member";
    // The count alone would not notice two names swapped, so a few members are also compared with
    // the cost written for their name.
    EXPECT_EQ(table.Ruins.WoodCost, costs["ruins"]);
    EXPECT_EQ(table.AirShip2.WoodCost, costs["air ship 2"]);
    EXPECT_EQ(table.House6Up3.WoodCost, costs["house6up3"]);
    EXPECT_EQ(table.House1.WoodCost, costs["house1"]);
}

} // namespace
