// kelvors-data level-check on a crafted level whose objects' pictures reach
// under the HUD while their touch areas stay clear.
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

} // namespace
