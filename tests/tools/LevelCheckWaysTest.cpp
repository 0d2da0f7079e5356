// kelvors-data level-check on a copy of the built game folder whose walk
// maps and level paths let the settlers past what should stop them: a
// causeway a row wider than its obstacles, water beside a broken bridge's
// deck left open, water beside a pontoon, and a path walked on foot over a
// river.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CraftedGameTest.h"

namespace {

namespace fs = std::filesystem;

class LevelCheckWays : public CraftedGameTest {
protected:
    // Cells of a row of a level's walk map (a 102 by 76 map of version 2)
    // given the terrain kind.
    void SetCells(const std::string& level, int row, int first, int last, char kind)
    {
        const fs::path path = game / "data/images/levels" / ("level_" + level + ".map");
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        in.close();
        for (int column = first; column <= last; ++column) {
            bytes.at(size_t(kHeader + row * kColumns + column)) = kind;
        }
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }

    static constexpr int kHeader = 15;
    static constexpr int kColumns = 102;
};

void ExpectLine(const std::string& report, const std::string& line, bool present)
{
    EXPECT_EQ(report.find(line) != std::string::npos, present) << line << "\nin:\n" << report;
}

int Count(const std::string& report, const std::string& text)
{
    int count = 0;
    for (size_t at = report.find(text); at != std::string::npos; at = report.find(text, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(LevelCheckWays, FindsTheWaysPastWhatShouldStopTheSettlers)
{
    WriteSettings(std::vector<Cells>(7, Cells{{"wood goal", "5"}}));
    // Level 4: the cells north of the pontoon's deck over the river open
    // again, reached once the pontoon is laid.
    SetCells("04", 39, 30, 32, 1);
    // Level 5: the river open one row past the broken bridge's deck.
    SetCells("05", 40, 64, 71, 1);
    // Level 7: the causeway a row wider than the stone, the drift and the
    // ice; a walkers' path and the air ship's over the river.
    SetCells("07", 41, 46, 81, 1);
    WriteGameFile("data/settings/levels/level_metadata_07.bin",
                  R"(<level><field name="LevelMap"><list name="Splines">)"
                  R"(<field><simplefield name="Name" value="river_walk_0"/>)"
                  R"(<simplelist name="Points"><simplefield value="412; 642"/>)"
                  R"(<simplefield value="900; 600"/></simplelist></field>)"
                  R"(<field><simplefield name="Name" value="air_ship_path_0"/>)"
                  R"(<simplelist name="Points"><simplefield value="412; 642"/>)"
                  R"(<simplefield value="700; 480"/><simplefield value="1260; 280"/>)"
                  R"(</simplelist></field></list></field></level>)");

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    ExpectLine(report,
               "4 walk map lets the settlers walk on 3 cells of water that the ground picture "
               "shows, the first at 306,399\n",
               true);
    ExpectLine(report,
               "5 Objects\\Bridge_0 at 615,328 closes no way: the settlers walk around it to ",
               true);
    for (const char* obstacle :
         {"RoadStone at 440,360", "RoadSnow at 580,360", "RoadIce at 720,360"}) {
        ExpectLine(
            report,
            std::string("7 Objects\\") + obstacle +
                " closes no way: the settlers walk around it to Objects\\druid_5 at 985,470\n",
            true);
    }
    ExpectLine(report, "7 level path river_walk_0 lets the settlers walk on water", true);
    // Nothing else: a ship's path is no walkers' way, and the fallen woods on
    // open ground or level 5's landing stage, with nothing past it, close none.
    EXPECT_EQ(Count(report, "closes no way"), 4) << report;
    EXPECT_EQ(Count(report, "level path"), 1) << report;
}

} // namespace
