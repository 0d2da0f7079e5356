// kelvors-data level-check on a copy of the built game folder cut down to two
// levels: what the campaign never shows is reported once, for the campaign.
#include <string>

#include <gtest/gtest.h>

#include "CraftedGameTest.h"

namespace {

class LevelCheckUnused : public CraftedGameTest {};

TEST_F(LevelCheckUnused, ListsWhatNoLevelPlacesOrSets)
{
    WriteSettings({{{"wood goal", "5"}}, {{"wood goal", "5"}}});
    // Level 1 places the air ship and a broken bridge (whose mended stages
    // come with it) and ends with the ships leaving, its festive flag set;
    // level 2 leaves its ending out and so takes none.
    WriteGameFile("data/settings/levels/level_01.bin",
                  R"(<level><editor name="Levels\level_01" type="1">)"
                  R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
                  R"(<editor name="Objects\air_ship" type="3" x="400" y="300" order="0"/>)"
                  R"(<editor name="Objects\RopeBridge_0" type="3" x="600" y="500"/>)"
                  R"(</editor></level>)");
    WriteGameFile("data/settings/levels/level_metadata_01.bin",
                  R"(<level><simplefield name="EndingScenario" value="ShipsUndock"/>)"
                  R"(<simplefield name="ChristmasDecorations" value="true"/></level>)");
    WriteGameFile("data/settings/levels/level_02.bin",
                  R"(<level><editor name="Levels\level_02" type="1">)"
                  R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
                  R"(</editor></level>)");
    WriteGameFile("data/settings/levels/level_metadata_02.bin", "<level/>");

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    for (const char* line :
         {"campaign: no level places the kind Objects\\Trees\\Oak\n",
          "campaign: no level sets LavaMode\n", "campaign: no level ends with ShipDock\n",
          "campaign: no level ends with GateUnlock\n"}) {
        EXPECT_NE(report.find(line), std::string::npos) << line << "in:\n" << report;
    }
    for (const char* shown : {"kind Objects\\air_ship\n", "kind Objects\\RopeBridge_0_b\n",
                              "kind Objects\\RopeBridge_0_c\n", "sets ChristmasDecorations\n",
                              "ends with ShipsUndock\n", "ends with None\n",
                              // Made by the game itself: settlers and the chapter map's sights.
                              "kind Objects\\Human\n", "kind Objects\\MapAttractions\\air\n",
                              "kind Objects\\Particles\\Decoration\\Wisps\n"}) {
        EXPECT_EQ(report.find(shown), std::string::npos) << shown << "in:\n" << report;
    }
}

} // namespace
