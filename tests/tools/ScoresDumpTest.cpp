/*
 * Runs the scores-dump command on small XML files in a temporary directory and checks its exit
 * status, the printed rows and the messages on the error stream.
 */
#include <string>

#include <gtest/gtest.h>

#include "DataToolTest.h"

namespace {

using ScoresDump = DataToolTest;

TEST_F(ScoresDump, PrintsTheNormalListFirstThenTheRelaxList)
{
    // The normal block sits between two relax blocks, so file order differs from the expected
    // order; the player without attributes comes out as Empty with 0.
    const std::string file = temp.Write("scores.xml", R"(<scores>
          <relax><player name="Ada" score="40"/></relax>
          <normal><player name="Bram" score="-3"/><player/></normal>
          <relax><player name="Cleo" score="1.5"/></relax>
        </scores>)")
                                 .string();
    ASSERT_EQ(Run({"scores-dump", file}), 0) << err.str();
    EXPECT_EQ(out.str(), "normal\tBram\t-3\nnormal\tEmpty\t0\nrelax\tAda\t40\nrelax\tCleo\t0\n");
    // A fractional score only warns: the status stays 0 and Cleo's row is kept.
    EXPECT_EQ(err.str(), "scores-dump: " + file +
                             ": warning: scores.xml: score \"1.5\" is not a whole number: it "
                             "reads as 0\n");
}

TEST_F(ScoresDump, AMissingFileIsAnErrorAndAnEmptyOnePrintsNothing)
{
    EXPECT_EQ(Run({"scores-dump", (temp / "missing.xml").string()}), 1);
    EXPECT_NE(err.str().find("scores-dump: cannot read"), std::string::npos);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(Run({"scores-dump", temp.Write("empty.xml", "").string()}), 0);
    EXPECT_EQ(out.str(), "");
}

} // namespace
