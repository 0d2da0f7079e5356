// kelvors-data level-check on crafted levels whose objects' pictures, or the
// work bars of their buildings, reach under the HUD while their touch areas
// stay clear.
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "CraftedGameTest.h"

namespace {

class LevelCheckHudPicture : public CraftedGameTest {};

// A hall whose roof is drawn under the resource bar at both widths, a
// poplar whose crown is under the demolition button only where the narrow
// screen puts it, and an oak in the open.
TEST_F(LevelCheckHudPicture, ReportsPicturesDrawnUnderControlsAtEachWidth)
{
    WriteSettings({{{"wood goal", "5"}}});
    WriteGameFile("data/settings/levels/level_01.bin",
                  R"(<level><editor name="Levels\level_01" type="1">)"
                  R"(<editor name="Objects\MainBuilding" type="3" x="250" y="-20"/>)"
                  R"(<editor name="Objects\Trees\Poplar" type="3" x="936" y="-40"/>)"
                  R"(<editor name="Objects\Trees\Oak" type="3" x="500" y="300"/>)"
                  R"(</editor></level>)");

    Run({"level-check", game.string()});
    const std::string report = out.str();
    for (const char* line :
         {") is drawn under the resource bar (96,0 640x48) at 1366x768\n",
          ") is drawn under the resource bar (96,0 640x48) at 1024x768\n",
          ") is drawn under the demolition button (928,0 96x72) at 1024x768\n"}) {
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin:\n" << report;
    }
    EXPECT_NE(report.find("1 Objects\\MainBuilding: its picture (2"), std::string::npos) << report;
    EXPECT_NE(report.find("1 Objects\\Trees\\Poplar: its picture (9"), std::string::npos) << report;
    for (const char* absent :
         {"demolition button (1099", "1 Objects\\Trees\\Oak", "MainBuilding: its touch area"}) {
        EXPECT_EQ(report.find(absent), std::string::npos) << absent << " in:\n" << report;
    }
}

class LevelCheckWorkBar : public CraftedGameTest {};

// The report's lines that start and end so, whatever the bar's rectangle.
int LinesWith(const std::string& report, const std::string& start, const std::string& end)
{
    std::istringstream lines(report);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        count += line.starts_with(start) && line.ends_with(end) ? 1 : 0;
    }
    return count;
}

// An empty plot under the resource bar, where any building bought would
// show its work bar under it; a farm standing by the corner, whose bar only
// the narrow screen's demolition button hides, told once though the plot
// under it takes a farm too; a plot in the open.
TEST_F(LevelCheckWorkBar, ReportsBarsOfStandingAndBuyableBuildingsUnderControls)
{
    WriteSettings({{{"wood goal", "5"}}});
    WriteGameFile("data/settings/levels/level_01.bin",
                  R"(<level><editor name="Levels\level_01" type="1">)"
                  R"(<editor name="Objects\MainBuilding" type="3" x="40" y="400"/>)"
                  R"(<editor name="Objects\BuildingPlace" type="3" x="300" y="30"/>)"
                  R"(<editor name="Objects\BuildingPlace" type="3" x="900" y="60" building="7"/>)"
                  R"(<editor name="Objects\BuildingPlace" type="3" x="500" y="300"/>)"
                  R"(</editor></level>)");

    Run({"level-check", game.string()});
    const std::string report = out.str();
    const std::string plot = "1 Objects\\BuildingPlace once built on: its work bar (";
    const std::string farm = "1 Objects\\Buildings\\FoodFactory1: its work bar (";
    const struct {
        const std::string& start;
        const char* end;
    } lines[] = {{plot, ") is under the resource bar (96,0 640x48) at 1366x768"},
                 {plot, ") is under the resource bar (96,0 640x48) at 1024x768"},
                 {farm, ") is under the demolition button (928,0 96x72) at 1024x768"}};
    for (const auto& line : lines) {
        EXPECT_EQ(LinesWith(report, line.start, line.end), 1) << line.start << "\nin:\n" << report;
    }
    size_t bars = 0;
    for (size_t at = report.find("its work bar"); at != std::string::npos;
         at = report.find("its work bar", at + 1)) {
        ++bars;
    }
    EXPECT_EQ(bars, std::size(lines)) << report;
}

} // namespace
