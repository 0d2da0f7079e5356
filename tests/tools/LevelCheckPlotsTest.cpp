// kelvors-data level-check on crafted levels whose plots the shop sells
// buildings on: a building whose every work point lies in a pond is told,
// one reached once the ruins on its plot and the stone before it are gone,
// or once the ferry over the river to its plot is mended, is not.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CraftedGameTest.h"

namespace {

namespace fs = std::filesystem;

class LevelCheckPlots : public CraftedGameTest {};

TEST_F(LevelCheckPlots, FindsAPlotWhoseBuildingsTheSettlersCannotReach)
{
    WriteSettings(std::vector<Cells>(3, Cells{{"wood goal", "5"}}));
    // Level 1: the pond's north shore runs under the first plot's front,
    // open ground under the second's; the third lies under ruins, and a
    // stone covers the front of a lumber mill or stone pit bought there.
    WriteLevel(1, R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
                  R"(<editor name="Objects\BuildingPlace" type="3" x="100" y="480"/>)"
                  R"(<editor name="Objects\BuildingPlace" type="3" x="300" y="300"/>)"
                  R"(<editor name="Objects\BuildingPlace" type="3" x="500" y="200")"
                  R"( building="27"/>)"
                  R"(<editor name="Objects\RoadStoneSmall" type="3" x="530" y="290"/>)");
    // Level 3 on level 30's ground: the old mill's plot lies on the middle
    // land, which only the ferry from the hall's land reaches, still broken.
    const fs::path levels = game / "data/settings/levels";
    fs::copy_file(game / "data/images/levels/level_30.map",
                  game / "data/images/levels/level_03.map", fs::copy_options::overwrite_existing);
    fs::copy_file(levels / "level_metadata_30.bin", levels / "level_metadata_03.bin",
                  fs::copy_options::overwrite_existing);
    WriteLevel(3, R"(<editor name="Objects\MainBuilding" type="3" x="0" y="240"/>)"
                  R"(<editor name="Objects\ShuttleStation_revert" type="3" x="226" y="262")"
                  R"( order="0"/>)"
                  R"(<editor name="Objects\BuildingPlace" type="3" x="400" y="390")"
                  R"( building="27"/>)");

    Run({"level-check", game.string()});
    const std::string report = out.str();
    EXPECT_NE(report.find("1 plot at 100,480: \"house1\" has no work point the settlers reach\n"),
              std::string::npos)
        << report;
    for (const char* absent : {"plot at 300,300", "plot at 500,200", "3 plot"}) {
        EXPECT_EQ(report.find(absent), std::string::npos) << absent << " in:\n" << report;
    }
}

} // namespace
