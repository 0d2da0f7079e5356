#include "framework/main/GlobalTables.h"
#include "framework/main/TypedWords.h"
#include "hud/GoalTextTable.h"
#include "metadata/Metadata.h"
#include "metadata/MetadataNames.h"

#include <gtest/gtest.h>

namespace {

TEST(GlobalTablesTest, BuildInTheFixedOrderAndReleaseWhatTheyHold)
{
    const std::vector<std::string> expected = {
        "easing curves",     "goal texts",        "terrain kinds",         "metadata root",
        "global texts",      "controller handle", "level metadata path",   "typed words",
        "typed text",        "resource caches",   "state blocks",          "blend presets",
        "identity matrices", "object table",      "metadata element names"};
    EXPECT_EQ(GlobalTableSteps(), expected);

    InitGlobalTables();
    ASSERT_NE(MetadataNative::Metadata::Instance(), nullptr);
    EXPECT_EQ(MetadataNative::Metadata::Instance()->Level.Parent,
              MetadataNative::Metadata::Instance());
    EXPECT_EQ(MetadataNative::MetadataFieldKindNames[0], String("simplefield"));
    BuildGoalTextTable();
    TypedWords::Register(String("Word"));

    ReleaseGlobalTables();
    EXPECT_EQ(MetadataNative::Metadata::Instance(), nullptr);
    EXPECT_TRUE(MetadataNative::MetadataFieldKindNames[0].IsEmpty());
    EXPECT_EQ(GoalTextTable::Count(), 0);
    EXPECT_EQ(TypedWords::words.Count(), 0);
    InitGlobalTables(); // the rest of the tests run with the tables built
}

} // namespace
