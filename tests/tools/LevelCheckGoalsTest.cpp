// kelvors-data level-check on a copy of the built game folder whose level
// table gives goals groups that name kinds the level uses and does not use.
#include <string>

#include <gtest/gtest.h>

#include "CraftedGameTest.h"

namespace {

class LevelCheckGoals : public CraftedGameTest {};

// A group naming a kind the level does not use asks nothing, so its author
// meant another kind (a goal's number for its kind): the check says so. A
// group naming a kind in use is what groups are for.
TEST_F(LevelCheckGoals, FindsAGroupNamingAKindTheLevelDoesNotUse)
{
    WriteSettings({{{"wood goal", "5 #1"},
                    {"bridge goal", "1 #2 >0"},
                    {"tree goal", "1 #3 >3"},
                    {"demolish ruins", "1 #4 >2 >9"}}});

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    for (const char* line :
         {"1 goal \"tree goal\" waits for goal \"food goal\", which the level does not use: it "
          "asks nothing\n",
          "1 goal \"demolish ruins\" waits for goal \"silver goal\", which the level does not "
          "use: it asks nothing\n"}) {
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin:\n" << report;
    }
    for (const char* absent :
         {"\"wood goal\", which", "\"tree goal\", which", "\"bridge goal\" waits"}) {
        EXPECT_EQ(report.find(absent), std::string::npos) << absent << " in:\n" << report;
    }
}

} // namespace
