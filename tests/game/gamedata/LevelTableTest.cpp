// The sheet "levels" read into the level table, and the goal cells.
#include "SettingsTest.h"

#include "gamedata/SettingsSheets.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace settingstest;

// Checks how goal cells are parsed and how the "levels" sheet fills the level table, first on
// single cells, then through whole loads. A goal's id comes from its cell or, failing that, from
// the position of its column, so the tests vary which columns a sheet has and in what order. The
// reload test loads three sheets in a row into the same table, and each step relies on what the
// one before left there. The copy test needs the goal text table, which is shared by the whole
// program.
class LevelTableTest : public SettingsTest {};

std::vector<int32_t> PrerequisitesOf(const Game::GoalInfo& goal)
{
    return std::vector<int32_t>(goal.Prerequisites.begin(), goal.Prerequisites.end());
}

TEST(GoalCellTest, NumbersGoWhereTheirPrefixesSend)
{
    const struct {
        std::u16string cell;
        int32_t amount;
        int32_t id;
        std::vector<int32_t> prerequisites;
    } cases[] = {
        {u"5", 5, 10020, {}},
        {u"3 #12 >10 >11", 3, 12, {10, 11}},
        {u"#4", 0, 4, {}},
        {u"x7", 0, 10020, {}},
        {u"2 \u21167", 2, 7, {}},
        {u"n8 N9", 0, 9, {}},
        {u"> 3 > 4", 0, 10020, {3, 4}},
        {u"-5", 0, 10020, {}},
        {u"1 2", 2, 10020, {}},
        {u"5, 12", 5, 10020, {}},
        {u"5 # 12", 5, 12, {}},
        {u"  7  ", 7, 10020, {}},
        {u"", 0, 10020, {}},
    };
    Game::GoalInfo goal;
    for (const auto& c : cases) {
        // One goal serves all cases, and the extra 99 shows that parsing empties the old
        // prerequisites first.
        goal.Prerequisites.Add(99);
        Game::ParseGoalCell(WString(c.cell.c_str()), 20, goal);
        const std::string label(c.cell.begin(), c.cell.end());
        EXPECT_EQ(goal.Amount, c.amount) << label;
        EXPECT_EQ(goal.Id, c.id) << label;
        EXPECT_EQ(PrerequisitesOf(goal), c.prerequisites) << label;
    }
}

TEST_F(LevelTableTest, FieldsTakeTheirCellsOrTheirBlankValues)
{
    LogSetEnabled(true);
    WriteSettings(
        {Sheet("levels",
               {"time1", "time2_hardcore", "max house level", "level_numeration", "wood_start",
                "wood goal"},
               {{"1", "", "", "", "", "", "10"}, {"2", "12,5", "abc", "3", "7", "40", "1 #2"}})});
    Load();
    ASSERT_EQ(tables->levels.Count(), 2);
    const Game::LevelInfo& first = tables->levels.At(0);
    // A blank time gives 5, while text without a number, as in time2_hardcore of the second row,
    // gives 0.
    EXPECT_EQ(first.Time1, 5.0f);
    EXPECT_EQ(first.Time2Hardcore, 5.0f);
    EXPECT_EQ(first.MaxHouseLevel, 1);
    EXPECT_EQ(first.MaxMainBuildingLevel, 1) << "an absent column reads as blank";
    EXPECT_EQ(first.LevelNumeration, -1);
    EXPECT_EQ(first.ChapterNumeration, -1);
    ASSERT_EQ(first.Goals.Count(), 126);
    EXPECT_EQ(first.Goals.At(0).Amount, 10);
    // "wood goal" is the sixth column, position 5, hence 10005.
    EXPECT_EQ(first.Goals.At(0).Id, 10005);
    EXPECT_EQ(first.Goals.At(1).Id, 10000) << "\"stone goal\" is absent: position 0";
    EXPECT_EQ(first.Goals.At(1).Amount, 0);
    const Game::LevelInfo& second = tables->levels.At(1);
    EXPECT_EQ(second.Time1, 12.5f);
    EXPECT_EQ(second.Time2Hardcore, 0.0f);
    EXPECT_EQ(second.MaxHouseLevel, 3);
    EXPECT_EQ(second.LevelNumeration, 7);
    EXPECT_EQ(second.WoodStart, 40);
    EXPECT_EQ(second.Goals.At(0).Id, 2);
    EXPECT_NE(Log().find("Sheet \"levels\" has no column \"repair stair goal\""),
              std::string::npos);
}

TEST_F(LevelTableTest, AReloadUpdatesLevelsByPositionAndDropsTheRest)
{
    WriteSettings({Sheet("levels", {"wood_start", "wood goal", "stone goal"},
                         {{"a", "1", "3 &gt;1", ""}, {"b", "2", "", ""}, {"c", "3", "", ""}})});
    Load();
    ASSERT_EQ(tables->levels.Count(), 3);
    EXPECT_EQ(tables->levels.At(0).Goals.At(1).Id, 10002);
    WriteSettings({Sheet("levels", {"stone_start", "wood_start"}, {{"x", "8", "9"}})});
    Load();
    ASSERT_EQ(tables->levels.Count(), 1);
    const Game::LevelInfo& level = tables->levels.At(0);
    EXPECT_EQ(level.WoodStart, 9);
    EXPECT_EQ(level.StoneStart, 8);
    EXPECT_FALSE(level.Stale);
    // "wood goal" stood at position 1 in the first sheet, and that position outlives the column,
    // so the id is 10001 and not 10000.
    EXPECT_EQ(level.Goals.At(0).Id, 10001) << "the goal column is gone: its last position";
    EXPECT_EQ(level.Goals.At(0).Amount, 0) << "and its cells read as blank";
    EXPECT_EQ(level.Goals.At(0).Prerequisites.Count(), 0);
    EXPECT_EQ(level.Goals.At(1).Id, 10002);

    WriteSettings({Sheet("objects", {}, {})});
    Load();
    EXPECT_EQ(tables->levels.Count(), 0) << "without the sheet the table empties";
}

TEST(LevelInfoTest, ACopyHasGoalListsOfItsOwn)
{
    // InitDefaults makes one goal for each entry of this table, so it must be filled first.
    BuildGoalTextTable();
    Game::LevelInfo level;
    level.InitDefaults();
    level.WoodStart = 4;
    level.Goals.At(3).Prerequisites.Add(7);
    Game::LevelInfo copy(level);
    copy.Goals.At(3).Prerequisites.Add(8);
    copy.Goals.At(3).Amount = 2;
    EXPECT_EQ(copy.WoodStart, 4);
    EXPECT_EQ(level.Goals.At(3).Prerequisites.Count(), 1);
    EXPECT_EQ(level.Goals.At(3).Amount, 0);
    EXPECT_EQ(copy.Goals.At(3).Prerequisites.At(0), 7);

    GoalTextTable::Clear();
    level.InitDefaults();
    EXPECT_EQ(level.Goals.Count(), 0) << "no goal kinds, no goals";
    // The table is static; left empty, it would give later tests in this process levels without
    // goals.
    BuildGoalTextTable();
}

} // namespace
