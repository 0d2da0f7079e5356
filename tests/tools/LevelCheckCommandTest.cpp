// kelvors-data level-check on a copy of the built game folder whose level
// table, levels and tips carry one problem of each kind.
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CraftedGameTest.h"

namespace {

namespace fs = std::filesystem;

class LevelCheckCommand : public CraftedGameTest {};

// Each line expected in the report.
void ExpectLines(const std::string& report, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        EXPECT_NE(report.find(line), std::string::npos) << line << "\nin:\n" << report;
    }
}

TEST_F(LevelCheckCommand, ReportsEachKindOfProblemOnceAndExitsWithOne)
{
    std::vector<std::pair<std::string, std::string>> everyGoal;
    const std::vector<std::string> goals = {
        "wood goal",        "stone goal",       "bridge goal",    "tree goal",
        "pontoon goal",     "build ship",       "repair chapel",  "build wells",
        "air ship build",   "repair shuttle",   "demolish ruins", "repear kolonna",
        "build food field", "use totem of rain"};
    for (const std::string& goal : goals) {
        everyGoal.emplace_back(goal, "1");
    }
    WriteSettings({{{"tree goal", "2"}, {"bridge goal", "1"}}, everyGoal, {{"wood goal", "5"}}});
    // Level 1: a hall, one oak under the bonus bar and one in the open, a
    // tip whose text the translation lacks, and no ending or mini game of its
    // own.
    WriteGameFile("data/settings/levels/level_01.bin",
                  R"(<level><editor name="Levels\level_01" type="1">)"
                  R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
                  R"(<editor name="Objects\Trees\Oak" type="3" x="400" y="560"/>)"
                  R"(<editor name="Objects\Trees\Oak" type="3" x="600" y="200"/>)"
                  R"(</editor></level>)");
    WriteGameFile("data/settings/levels/level_metadata_01.bin",
                  R"(<level><list name="Tutorial"><field>)"
                  R"(<simplefield name="Text" value="tip_nobody_wrote"/>)"
                  R"(</field></list></level>)");
    fs::remove(game / "data/settings/levels/level_03.bin");
    // Level 1's story fits its page in English and runs past it in Russian.
    std::string story;
    for (int i = 0; i < 12; ++i) {
        story += "Поселенцы пришли в долину, и работы у них много. ";
    }
    WriteTranslation("briefing level 1", "russian", story);

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    // A level that loads whole is no news on the error stream.
    EXPECT_EQ(err.str().find("objects made, 0 skipped"), std::string::npos) << err.str();
    const std::string report = out.str();
    ExpectLines(report, {"1 goal \"bridge goal\" has no object that can advance it\n",
                         "1 text key \"tip_nobody_wrote\" has no translation\n",
                         "1 names no EndingScenario: it keeps the level before's\n",
                         "1 names no MiniGame: it keeps the level before's\n",
                         "2 briefing does not fit its page in english\n",
                         "1 briefing does not fit its page in russian\n",
                         "3 has no file Data\\settings\\Levels\\level_03.bin\n"});
    EXPECT_EQ(report.find("1 goal \"tree goal\""), std::string::npos) << "the oaks serve it";
    EXPECT_EQ(report.find("1 briefing does not fit its page in english"), std::string::npos);
    for (const char* screen : {"(-171,740 1366x28), the bonus bar (311,725 216x18) at 1366x768\n",
                               "(0,740 1024x28), the bonus bar (311,725 216x18) at 1024x768\n"}) {
        ExpectLines(report, {std::string("1 Objects\\Trees\\Oak: its touch area (406,644 116x158) "
                                         "is hidden under the goal strip ") +
                             screen});
    }
    EXPECT_EQ(report.find("600,"), std::string::npos) << "the oak in the open";
    EXPECT_EQ(report.find("\n4 "), std::string::npos) << "only the table's levels";
}

// What players met on levels the check passed: objects that wake or sail
// under the HUD, a work spot and a gathering spot under it, the exit gate
// under the resource bar, a patch the fire never counts, a tree placed
// burning that cannot burn, a chest key for a goal the level lacks, a work
// of no time and walk cells on water where no bridge stands.
TEST_F(LevelCheckCommand, FindsWhatPlayersMetOnCraftedLevels)
{
    WriteSettings({{{"load cargo ship", "2"}, {"tree goal", "1"}},
                   {{"wood goal", "5"}},
                   {{"tree goal", "1"}, {"restore trees", "1"}},
                   {{"find compass", "1"}}},
                  {{{"tree", "time_cost", "0"}}});
    // Level 1: a secret chest on the goal strip, a cargo ship waiting under
    // the time bar of the wide screen and one whose way in ends under it, the
    // exit gate under the resource bar, an oak whose work spot (its touch
    // area clear) is under the time bar, a place the settlers gather in at
    // the level's end under it too, and an oak in the open; no bridge
    // stands where level 1's walk map opens the river for its bridge's deck.
    // Level 2 is the demo's, whose walk map opens the river only where its
    // picture shows a footbridge.
    WriteGameFile("data/settings/levels/level_01.bin",
                  R"(<level><editor name="Levels\level_01" type="1">)"
                  R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
                  R"(<editor name="Objects\Chests\TreasureChestNormal" type="3" x="380")"
                  R"( y="715" decor="1"/>)"
                  R"(<editor name="Objects\cargo_ship_ne" type="3" x="500" y="300" order="0"/>)"
                  R"(<editor name="Objects\cargo_ship_ne" type="3" x="1060" y="690" order="1"/>)"
                  R"(<editor name="Objects\ending_indian_gate" type="3" x="448" y="0"/>)"
                  R"(<editor name="Objects\Trees\Oak" type="3" x="800" y="478"/>)"
                  R"(<editor name="Objects\Trees\Oak" type="3" x="300" y="300"/>)"
                  R"(<editor name="Objects\LevelCompletedWorkerZone" type="3" x="780" y="700"/>)"
                  R"(</editor></level>)");
    WriteGameFile("data/settings/levels/level_metadata_01.bin",
                  R"(<level><field name="LevelMap"><list name="Splines"><field>)"
                  R"(<simplefield name="Name" value="cargo_ship_path_0"/>)"
                  R"(<simplelist name="Points"><simplefield value="600; 340"/>)"
                  R"(<simplefield value="880; 690"/></simplelist>)"
                  R"(</field></list></field></level>)");
    // Level 3: the forest fire with a patch of group 2 listed first, then a
    // burning fir of group 1, which gathers the patches listed so far, a
    // patch of group 1 after it, and an oak placed burning. The patch of
    // group 3 lies by a fir that a restorator heals; nothing heals group 1,
    // and group 2's oak cannot burn.
    WriteGameFile("data/settings/levels/level_03.bin",
                  R"(<level><editor name="Levels\level_03" type="1">)"
                  R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
                  R"(<editor name="Objects\ForestFirePatch_1" type="3" x="320" y="60" order="2"/>)"
                  R"(<editor name="Objects\ForestFirePatch_2" type="3" x="860" y="420" order="3"/>)"
                  R"(<editor name="Objects\Trees\BlueFir" type="3" x="860" y="300" order="3"/>)"
                  R"(<editor name="Objects\ForestRestorator" type="3" x="760" y="420")"
                  R"( range="200"/>)"
                  R"(<editor name="Objects\Trees\BlueFir" type="3" x="660" y="40" order="1")"
                  R"( burning="1"/>)"
                  R"(<editor name="Objects\ForestFirePatch" type="3" x="760" y="200" order="1"/>)"
                  R"(<editor name="Objects\Trees\Oak" type="3" x="340" y="40" order="2")"
                  R"( burning="1"/>)"
                  R"(</editor></level>)");
    WriteGameFile("data/settings/levels/level_metadata_03.bin",
                  R"(<level><field name="Weather"><field name="ForestFire">)"
                  R"(<simplefield name="Enable" value="true"/>)"
                  R"(<simplefield name="FireTransition" value="10"/>)"
                  R"(</field></field></level>)");
    // Level 4: a chest that throws the gate key and the compass; the level
    // holds only the compass's goal.
    WriteGameFile("data/settings/levels/level_04.bin",
                  R"(<level><editor name="Levels\level_04" type="1">)"
                  R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
                  R"(<editor name="Objects\Chests\TreasureChestNormal" type="3" x="400" y="400">)"
                  R"(<treasurelist treasure="4"/><treasurelist treasure="5"/></editor>)"
                  R"(</editor></level>)");

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    ExpectLines(
        report,
        {"1 Objects\\Chests\\TreasureChestNormal: its touch area (",
         "1 Objects\\cargo_ship_ne: its touch area (1070,700 140x100) is hidden under the goal "
         "strip (-171,740 1366x28), the time bar (935,704 256x32) at 1366x768\n",
         "1 Objects\\cargo_ship_ne docked: its touch area (890,700 140x100) is hidden under the "
         "goal strip (0,740 1024x28), the time bar (764,704 256x32) at 1024x768\n",
         "1 Objects\\ending_indian_gate: its touch area (452,6 120x112) is hidden under the "
         "resource bar (",
         "1 Objects\\Trees\\Oak: its work spot 836,718 is under the time bar at 1024x768\n",
         "1 Objects\\LevelCompletedWorkerZone: its gathering spot 790,710 is under the time bar "
         "at 1024x768\n",
         "1 cost row \"tree\" of Objects\\Trees\\Oak sends units to work with time_cost 0\n",
         "1 walk map lets the settlers walk on 42 cells of water that the ground picture shows, "
         "the first at 808,429\n",
         "3 Objects\\Trees\\Oak is placed burning, but its kind cannot burn\n",
         "3 ground fire patch Objects\\ForestFirePatch (group 1) comes after what burns in its "
         "group: the fire does not count it\n",
         "3 ground fire patch Objects\\ForestFirePatch (group 1) glows to the end: no forest "
         "restorator heals its group\n",
         "4 Objects\\Chests\\TreasureChestNormal: its key counts towards goal \"find gate key\", "
         "which the level does not hold\n"});
    for (const char* absent : {"1 Objects\\Trees\\Oak: its touch area", "300,", "2 walk map",
                               "group 2", "group 3", "\"find compass\""}) {
        EXPECT_EQ(report.find(absent), std::string::npos) << absent << " in:\n" << report;
    }
}

// The campaign's rules: from level 4 on the start stock covers at most half of
// what the goals need, no resource goal is met at the start, and no level
// repeats another's goals or walk map.
TEST_F(LevelCheckCommand, FindsALevelThatRepeatsAnotherOrStartsRich)
{
    WriteSettings({{{"wood_start", "90"}, {"wood goal", "5"}, {"stone goal", "2"}},
                   {{"wood goal", "5"}, {"stone goal", "2"}},
                   {{"food goal", "1"}},
                   {{"wood_start", "17"}, {"wood goal", "30"}},
                   {{"wood_start", "16"}, {"wood goal", "30"}},
                   {{"stone_start", "9"}, {"stone goal", "9"}, {"wood goal", "40"}}});
    const fs::path maps = game / "data/images/levels";
    for (const auto& [from, to] :
         {std::pair{"level_04.map", "level_02.map"}, std::pair{"level_01.map", "level_03.map"}}) {
        fs::copy_file(maps / from, maps / to, fs::copy_options::overwrite_existing);
    }

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    ExpectLines(report, {"2 has the goals of level 1\n", "3 has the walk map of level 1\n",
                         "4 starts with 17 0 0 0, more than 55% of what its goals need "
                         "(30 0 0 0)\n",
                         "6 goal \"stone goal\" is met by the start stock\n"});
    for (const char* absent :
         {"1 starts", "5 starts", "5 goal", "6 goal \"wood goal\"", "3 has the goals",
          "2 has the walk map", "3 has the walk map of level 2"}) {
        EXPECT_EQ(report.find(absent), std::string::npos) << absent << " in:\n" << report;
    }
}

// A character that two levels place opens both with one talk: the later
// level is told; a level with no talker is not.
TEST_F(LevelCheckCommand, FindsATalkClipTwoLevelsOpenWith)
{
    WriteSettings({{{"wood goal", "5"}}, {{"wood goal", "5"}}, {{"wood goal", "5"}}});
    for (const char* level : {"01", "02"}) {
        WriteGameFile(
            std::string("data/settings/levels/level_") + level + ".bin",
            std::string(R"(<level><editor name="Levels\level_)") + level +
                R"(" type="1"><editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
                R"(<editor name="Objects\Preacher" type="3" x="400" y="420"/>)"
                R"(</editor></level>)");
    }

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    ExpectLines(report, {"2 talk clip npc_preacher_speech_0.anm2 is level 1's as well\n"});
    EXPECT_EQ(report.find("1 talk clip"), std::string::npos) << report;
    EXPECT_EQ(report.find("3 talk clip"), std::string::npos) << report;
}

// What the game passes over in silence: a talk clip that the file index
// lists but whose file is gone, which opens and closes at once, and an ending
// of a name the game does not know, which plays as none.
TEST_F(LevelCheckCommand, FindsAMissingTalkClipAndAnUnknownEnding)
{
    WriteSettings({{{"wood goal", "5"}}, {{"food goal", "5"}}});
    WriteGameFile("data/settings/levels/level_01.bin",
                  R"(<level><editor name="Levels\level_01" type="1">)"
                  R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
                  R"(<editor name="Objects\Preacher" type="3" x="400" y="420"/>)"
                  R"(</editor></level>)");
    fs::remove(game / "data/comics/npc_preacher_speech_0.anm2");
    WriteGameFile("data/settings/levels/level_metadata_02.bin",
                  R"(<level><simplefield name="MiniGame" value="None"/>)"
                  R"(<simplefield name="EndingScenario" value="Shipdock"/></level>)");

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    ExpectLines(report, {"1 talk clip npc_preacher_speech_0.anm2 is in the file index, but "
                         "data\\comics\\npc_preacher_speech_0.anm2 is missing\n",
                         "2 names an unknown EndingScenario \"Shipdock\": it plays as None\n"});
    for (const char* absent : {"2 names an unknown MiniGame", "2 names no", "1 names an unknown"}) {
        EXPECT_EQ(report.find(absent), std::string::npos) << absent << " in:\n" << report;
    }
}

// Stone that one wrong purchase leaves short: level 1's one plot lies under
// ruins and takes the druids' hut, and the hall is to be raised; a hut bought
// there first and pulled down again loses 10 of the 35 stone the map holds.
// Two loose stones more (level 2), a second plot for a stone pit (level 3) or
// a trader who sells stone for food (level 4) keep the level winnable; level
// 5's own hut, pulled down and bought back, loses 10 of its 20. Level 6's
// second spring takes a well that its goal of one does not need, which
// loses 15 of the 15 stone its goal's well needs; level 7's goal needs both.
TEST_F(LevelCheckCommand, FindsStoneThatOneWrongPurchaseLeavesShort)
{
    const Cells hall = {{"stone_start", "20"},
                        {"max main building level", "2"},
                        {"upgrade main building goal", "1"}};
    Cells hutAndHall = hall;
    hutAndHall.emplace_back("build druid hut", "1");
    WriteSettings({hutAndHall,
                   hutAndHall,
                   hutAndHall,
                   hutAndHall,
                   hall,
                   {{"stone_start", "15"}, {"build wells", "1"}},
                   {{"stone_start", "30"}, {"build wells", "2"}}});
    const std::string ruins =
        R"(<editor name="Objects\BuildingPlace" type="3" x="400" y="200" building="27"/>)";
    const std::string springs = R"(<editor name="Objects\wells\well_0" type="3" x="400" y="200"/>)"
                                R"(<editor name="Objects\wells\well_1" type="3" x="600" y="420"/>)";
    const std::string besides[] = {
        ruins,
        ruins + R"(<editor name="Objects\RoadStoneSmall" type="3" x="600" y="420"/>)"
                R"(<editor name="Objects\RoadStoneSmall" type="3" x="700" y="420"/>)",
        ruins + R"(<editor name="Objects\BuildingPlace" type="3" x="600" y="420"/>)",
        ruins + R"(<editor name="Objects\Trader" type="3" x="600" y="420" resourcesbuy="10")"
                R"( recourcesbuytype="0" resourcessale="10" resourcessaletype="2"/>)",
        R"(<editor name="Objects\BuildingPlace" type="3" x="400" y="200" building="13"/>)",
        springs,
        springs};
    for (int level = 1; level <= 7; ++level) {
        WriteLevel(level, R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)" +
                              besides[level - 1]);
    }

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    ExpectLines(report, {"1 stone runs short: the map holds 35 and the goals need 35, and "
                         "\"druid hut\" bought and pulled down again loses 10; no source of it "
                         "stays open\n",
                         "5 stone runs short: the map holds 20 and the goals need 20, and "
                         "\"druid hut\" pulled down and bought back loses 10; no source of it "
                         "stays open\n",
                         "6 stone runs short: the map holds 15 and the goals need 15, and "
                         "Objects\\wells\\well_1 worked for no goal loses 15; no source of it "
                         "stays open\n"});
    for (const char* absent : {"2 stone", "3 stone", "4 stone", "7 stone", "silver runs short"}) {
        EXPECT_EQ(report.find(absent), std::string::npos) << absent << " in:\n" << report;
    }
}

// Stone that only two settlers gather does not pay for the hall's raise that
// brings the second: level 1's boulder (10 stone, two settlers) leaves the
// one settler 20 for the raise, which the druids' hut pulled down and bought
// back cuts to 10, though the map holds 30. Two loose stones that one settler
// breaks (level 2) make up for it.
TEST_F(LevelCheckCommand, FindsStoneThatOnlyTheSettlersOfARaiseGather)
{
    const Cells hall = {{"stone_start", "20"},
                        {"max main building level", "2"},
                        {"upgrade main building goal", "1"}};
    WriteSettings({hall, hall});
    const std::string hut =
        R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
        R"(<editor name="Objects\BuildingPlace" type="3" x="400" y="200" building="13"/>)"
        R"(<editor name="Objects\RoadStone" type="3" x="600" y="420"/>)";
    const std::string besides[] = {
        "", R"(<editor name="Objects\RoadStoneSmall" type="3" x="700" y="420"/>)"
            R"(<editor name="Objects\RoadStoneSmall" type="3" x="800" y="420"/>)"};
    for (int level = 1; level <= 2; ++level) {
        WriteLevel(level, hut + besides[level - 1]);
    }

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    ExpectLines(report, {"1 stone runs short: 1 settler gathers 20 of it and the goals in reach "
                         "need 20, and \"druid hut\" pulled down and bought back loses 10; no "
                         "source of it stays open\n"});
    EXPECT_EQ(report.find("2 stone"), std::string::npos) << report;
}

// Broken works that goals ask to be mended (the shop sells the saw yard from
// level 2): level 2's saw yard, mended and then pulled down and bought back,
// loses 5 of the 20 stone the map holds, and its broken mine, the level's
// only source of stone, then cannot be mended. Level 3's second loose stone
// pays for both mendings after the loss, so the mine keeps the source open;
// its standing stone bridge takes no work. Level 4's mended saw mill cannot
// be bought back with what its pull-down gives, so it loses nothing.
TEST_F(LevelCheckCommand, FindsAMendedWorkBoughtBackThatLeavesTheMineBroken)
{
    const Cells works = {{"stone_start", "15"},
                         {"max main building level", "2"},
                         {"build woodfactory2 goal", "1"},
                         {"build stonefactory2 goal", "1"},
                         {"upgrade main building goal", "1"}};
    WriteSettings({{{"wood goal", "5"}},
                   works,
                   works,
                   {{"stone_start", "5"}, {"build woodfactory1 goal", "1"}}});
    const std::string stone = R"(<editor name="Objects\RoadStoneSmall" type="3" x="600" y="420"/>)";
    const std::string besides[] = {
        stone,
        R"(<editor name="Objects\BuildingPlace" type="3" x="400" y="200" building="24"/>)"
        R"(<editor name="Objects\BuildingPlace" type="3" x="600" y="200" building="25"/>)" +
            stone,
        R"(<editor name="Objects\BuildingPlace" type="3" x="400" y="200" building="24"/>)"
        R"(<editor name="Objects\BuildingPlace" type="3" x="600" y="200" building="25"/>)"
        R"(<editor name="Objects\Stone_bridge_45" type="3" x="200" y="500"/>)"
        R"(<editor name="Objects\RoadStoneSmall" type="3" x="800" y="420"/>)" +
            stone,
        R"(<editor name="Objects\BuildingPlace" type="3" x="400" y="200" building="21"/>)"};
    for (int level = 1; level <= 4; ++level) {
        WriteLevel(level, R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)" +
                              besides[level - 1]);
    }

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    ExpectLines(report, {"2 stone runs short: the map holds 20 and the goals need 40, and "
                         "\"woodfactory2\" pulled down and bought back loses 5; no source of "
                         "it stays open\n"});
    for (const char* absent : {"3 stone", "4 stone"}) {
        EXPECT_EQ(report.find(absent), std::string::npos) << absent << " in:\n" << report;
    }
}

// One free plot, which the mill a goal asks for takes, and 35 stone for the
// hall's raise (20) and the mill (5): a druids' hut bought there and pulled
// down again loses 10, but a house bought there for wood and raised a step
// loses 12, which leaves the hall short (level 1). Where houses keep their
// first step (level 2), the hut's 10 is the most.
TEST_F(LevelCheckCommand, FindsStoneThatAHouseBoughtAndRaisedLeavesShort)
{
    const Cells hallAndMill = {{"stone_start", "35"},
                               {"max main building level", "2"},
                               {"upgrade main building goal", "1"},
                               {"build woodfactory1 goal", "1"}};
    Cells raisedHouses = hallAndMill;
    raisedHouses.emplace_back("max house level", "2");
    WriteSettings({raisedHouses, hallAndMill});
    for (int level = 1; level <= 2; ++level) {
        WriteLevel(level, R"(<editor name="Objects\MainBuilding" type="3" x="40" y="200"/>)"
                          R"(<editor name="Objects\BuildingPlace" type="3" x="400" y="200"/>)");
    }

    ASSERT_EQ(Run({"level-check", game.string()}), 1) << err.str();
    const std::string report = out.str();
    ExpectLines(report, {"1 stone runs short: the map holds 35 and the goals need 25, and "
                         "\"house1up2\" raised and pulled down loses 12; no source of it "
                         "stays open\n"});
    EXPECT_EQ(report.find("2 stone"), std::string::npos) << report;
}

// Given the replays, a three-star time outside its band over the replay's
// win is a problem of the level; a level without a replay is not told.
TEST_F(LevelCheckCommand, GivenTheReplaysFindsAThreeStarMarginOutsideItsBand)
{
    // Level 1 starts with its goal met and is won as soon as it settles.
    WriteSettings({{{"wood_start", "8"}, {"wood goal", "5"}, {"time1", "50"}},
                   {{"food goal", "5"}, {"time1", "50"}}});
    const fs::path replays = temp / "replays";
    fs::create_directories(replays);
    std::ofstream(replays / "level_01.txt") << "expect: level won, stars 3\n";

    ASSERT_EQ(Run({"level-check", game.string(), replays.string()}), 1) << err.str();
    ExpectLines(out.str(), {"1 three-star margin 5782% over the replay's win at 0.850 s is "
                            "outside 45-75%\n"});
    EXPECT_EQ(out.str().find("2 three-star"), std::string::npos) << out.str();
    EXPECT_EQ(Run({"level-check", game.string(), replays.string(), "more"}), 2);
}

TEST_F(LevelCheckCommand, RefusesAFolderWithoutAGame)
{
    EXPECT_EQ(Run({"level-check", (temp / "nothing").string()}), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str(), "");
}

} // namespace
