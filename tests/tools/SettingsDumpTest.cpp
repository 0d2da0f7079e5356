#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataToolTest.h"
#include "tests/engine/ZipFixture.h"
#include "tests/framework/data/OdsContent.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The line that starts with the key and a tab.
std::string LineOf(const std::string& text, const std::string& key)
{
    for (const std::string& line : Lines(text)) {
        if (line.starts_with(key + "\t")) {
            return line;
        }
    }
    return "";
}

size_t Tabs(const std::string& line)
{
    return size_t(std::count(line.begin(), line.end(), '\t'));
}

using SettingsDump = DataToolTest;

TEST_F(SettingsDump, TheDemoDataAsTheGameLoadsIt)
{
    ASSERT_EQ(Run({"settings-dump", KELVORS_GAME_DIR}), 0) << err.str();
    const std::string dump = out.str();
    EXPECT_TRUE(dump.starts_with("column 0 english\n"));
    const std::string house = LineOf(dump, "house1");
    EXPECT_EQ(Tabs(house), 29u);
    EXPECT_NE(house.find("\ttime_cost=10\twood_cost=20\t"), std::string::npos) << house;
    EXPECT_NE(house.find("\tpeopels_cost=1\t"), std::string::npos);
    EXPECT_NE(LineOf(dump, "stonefactory2").find("\ttime collect cost=2.5\t"), std::string::npos);
    EXPECT_NE(LineOf(dump, "burning air station").find("\tavailable_on_level=0"), std::string::npos)
        << "a kind the sheet lacks";
    EXPECT_NE(LineOf(dump, "air station").find("\ttime_cost=6\twood_cost=20\tstone_cost=5\t"),
              std::string::npos);
    EXPECT_NE(LineOf(dump, "air ship 2").find("\tsilver_cost=5\t"), std::string::npos);
    const std::string level = LineOf(dump, "0");
    ASSERT_EQ(Tabs(level), 14u + 126u);
    EXPECT_NE(level.find("\ttime1=120\t"), std::string::npos) << level;
    EXPECT_NE(level.find("\t25#1\t"), std::string::npos);
    EXPECT_NE(level.find("\t1#3>0\t"), std::string::npos);
    EXPECT_NE(LineOf(dump, "1").find("\ttime1=187\t"), std::string::npos) << "level 2";
    EXPECT_NE(LineOf(dump, "2").find("\t20#2\t"), std::string::npos) << "level 3's stone goal";
    const std::string harbour = LineOf(dump, "3");
    EXPECT_NE(harbour.find("\twood_start=40\t"), std::string::npos) << harbour;
    EXPECT_NE(harbour.find("\t1#4>109\t"), std::string::npos)
        << "level 4's ship waits for its slipway";
    EXPECT_NE(LineOf(dump, "4").find("\t50#7\t"), std::string::npos) << "level 5's food goal";
    EXPECT_NE(LineOf(dump, "5").find("\t1#7>107\t"), std::string::npos)
        << "level 6's druids wait for the totem's two stages";
    EXPECT_NE(LineOf(dump, "6").find("\t3#5>51\t"), std::string::npos)
        << "level 7's three druids wait for the flowers";
    EXPECT_NE(LineOf(dump, "7").find("\t2#4>8\t"), std::string::npos)
        << "level 8's webs wait for the road";
    EXPECT_NE(LineOf(dump, "8").find("\t4#1\t"), std::string::npos)
        << "level 9's wreck is taken apart in four steps";
    EXPECT_NE(LineOf(dump, "9").find("\t2#4>58\t"), std::string::npos)
        << "level 10's deer wait for the wheat field";
    EXPECT_NE(LineOf(dump, "10").find("\t3#4>112\t"), std::string::npos)
        << "level 11's broken door is broken away in three stages once a lever is held";
    EXPECT_NE(LineOf(dump, "11").find("\t1#4>91\t"), std::string::npos)
        << "level 12's Indian waits for the boiler";
    EXPECT_NE(LineOf(dump, "12").find("\t4#3>99\t"), std::string::npos)
        << "level 13's gold waits for the head hunter's talk";
    EXPECT_NE(LineOf(dump, "13").find("\t2#3\t"), std::string::npos)
        << "level 14's two log huts come third";
    EXPECT_NE(LineOf(dump, "14").find("\t20#2\t"), std::string::npos)
        << "level 15's cottages give the silver";
    EXPECT_NE(LineOf(dump, "15").find("\t2#1\t"), std::string::npos)
        << "level 16's two pontoons come first";
    EXPECT_NE(LineOf(dump, "16").find("\t3#5>54\t"), std::string::npos)
        << "level 17's totem pieces wait for the totems";
    EXPECT_NE(LineOf(dump, "17").find("\t2#2>70\t"), std::string::npos)
        << "level 18's pillars of both gates wait for the snowman";
    EXPECT_NE(LineOf(dump, "18").find("\t1#3>107\t"), std::string::npos)
        << "level 19's rain waits for the mended totem";
    EXPECT_TRUE(LineOf(dump, "19").ends_with("\t4#2"))
        << "level 20 has four rat nests to tear down";
    EXPECT_NE(LineOf(dump, "20").find("\t2#3>13>3\t"), std::string::npos)
        << "level 21's match waits for the huts and the food";
    EXPECT_NE(LineOf(dump, "21").find("\t1#5\t"), std::string::npos)
        << "level 22's altar comes last";
    EXPECT_NE(LineOf(dump, "22").find("\t2#1\t1#2\t"), std::string::npos)
        << "level 23's two stone bridges come before the long bridge";
    EXPECT_NE(LineOf(dump, "23").find("\t1#3\t"), std::string::npos)
        << "level 24's boat landing comes last";
    EXPECT_NE(LineOf(dump, "24").find("\t3#2\t"), std::string::npos)
        << "level 25's three fences come second";
    EXPECT_NE(LineOf(dump, "25").find("\t2#2\t"), std::string::npos)
        << "level 26's two cottages come after its ruins";
    EXPECT_NE(LineOf(dump, "26").find("\t40#2\t"), std::string::npos)
        << "level 27's larder of fish comes after its hall";
    EXPECT_NE(LineOf(dump, "27").find("\t80#3\t"), std::string::npos)
        << "level 28's store of wood comes last";
    EXPECT_NE(LineOf(dump, "28").find("\t1#1\t1#2\t"), std::string::npos)
        << "level 29's saw mill comes before its mine";
    EXPECT_NE(LineOf(dump, "29").find("\t2#2\t"), std::string::npos)
        << "level 30's two ruins come second";
    EXPECT_NE(LineOf(dump, "29").find("\t1#5\t"), std::string::npos)
        << "level 30's air station comes last";
    EXPECT_NE(LineOf(dump, "30").find("\t5#1\t"), std::string::npos)
        << "level 31's five pontoons come first";
    EXPECT_NE(LineOf(dump, "31").find("\t3#1\t"), std::string::npos)
        << "level 32's three ships come first";
    EXPECT_NE(LineOf(dump, "31").find("\t2#2"), std::string::npos)
        << "level 32's two cargo loads come second";
    EXPECT_NE(LineOf(dump, "32").find("\t4#1\t2#2\t"), std::string::npos)
        << "level 33's four palms come first and its two fires second";
    EXPECT_NE(LineOf(dump, "33").find("\t7#3\t"), std::string::npos)
        << "level 34's seven road obstacles come third";
    EXPECT_NE(LineOf(dump, "33").find("\t4#5\t"), std::string::npos)
        << "level 34's four cobwebs come last";
    EXPECT_NE(LineOf(dump, "34").find("\t1#2>104\t"), std::string::npos)
        << "level 35's stone of the forest waits for the wigwams";
    EXPECT_NE(LineOf(dump, "34").find("\t3#6\t"), std::string::npos)
        << "level 35's three wells come last";
    EXPECT_NE(LineOf(dump, "35").find("\t2#3\t"), std::string::npos)
        << "level 36's two door levers come third";
    EXPECT_NE(LineOf(dump, "35").find("\t3#4\t"), std::string::npos)
        << "level 36's three broken doors come fourth";
    EXPECT_NE(LineOf(dump, "36").find("\t5#2\t"), std::string::npos)
        << "level 37's five bears come second";
    EXPECT_NE(LineOf(dump, "36").find("\t60#5\t"), std::string::npos)
        << "level 37's wood comes last";
    EXPECT_NE(LineOf(dump, "37").find("\t5#1\t"), std::string::npos)
        << "level 38's five cave roots come first";
    EXPECT_NE(LineOf(dump, "38").find("\t6#2\t"), std::string::npos)
        << "level 39's six flowers and dusts come second";
    EXPECT_NE(LineOf(dump, "39").find("\t1#7>12>4>20>8>73>50\t"), std::string::npos)
        << "level 40's column comes last and waits for all six other goals";
    EXPECT_NE(LineOf(dump, "40").find("level_numeration=999\t"), std::string::npos)
        << "level 41 is chapter 1's bonus level";
    EXPECT_NE(LineOf(dump, "42").find("\tchapter_numeration=3\tlevel_numeration=999\t"),
              std::string::npos)
        << "level 43 is chapter 3's bonus level";
    EXPECT_NE(LineOf(dump, "42").find("\t2#4>75\t"), std::string::npos)
        << "level 43's cottages wait for its ruins";
    EXPECT_NE(LineOf(dump, "43").find("level_numeration=999\t"), std::string::npos)
        << "level 44 is chapter 4's bonus level";
    EXPECT_EQ(LineOf(dump, "44"), "") << "rows only for the levels that exist";
    EXPECT_NE(LineOf(dump, "ship place").find("\ttime_cost=5\twood_cost=15\t"), std::string::npos)
        << "the jetty's repair";
    EXPECT_EQ(LineOf(dump, "splash_caption"),
              "splash_caption\tClick anywhere to call the settlers");
    EXPECT_EQ(LineOf(dump, "button yes"), "button yes\tYes");
    EXPECT_NE(LineOf(dump, "waymark").find("\ttime_cost=3\twood_cost=5\t"), std::string::npos);
    EXPECT_NE(LineOf(dump, "shuttle_station")
                  .find("\ttime_cost=5\twood_cost=30\tstone_cost=10\tsilver_cost=0\tfood_cost=0\t"
                        "peopels_cost=1\t"),
              std::string::npos)
        << LineOf(dump, "shuttle_station");
    // The column line, the object rows, the forty-four level rows, six strings,
    // the four title texts, the ten texts of the goal line, the harbour's
    // five, the farmland's nine, the forest clearing's six and the springs'
    // six, the fourteen texts of the map objects' pop-ups, the level's "out
    // of screen", the waymarks' three names and three texts, the shuttle
    // station's name, the 25 goals of houses and the druids' hut, the
    // buildings' 27 names and the cannot-repair text, the farm's and the
    // windmill's eight names, the pontoon's and the rope bridge's names, the
    // ships' three names and the jetty's, the wooden bridge's, the burning bridge's, the
    // stair's, the long bridge's, the deck's and the two stone bridges' names,
    // the food field's three stage names with the bush's and the fishing
    // net's, the air ship's three and the well's, and the boat and the air
    // stations' four names and the chapel's three stages, the lumber mills'
    // and stone pits' sixteen names, and the ruins' two, the column's and the
    // totem of rain's three stage names, the trees' three names, and the main
    // building's, the mushroom field's and the nest's names, the ten texts of
    // the level's result windows and caption, the bonus tip's text and the
    // six bonuses' tooltips, and the time bar pop-up's three texts, the build
    // shop's sixteen, the menu dialogs' eighteen, the briefing's fifty-three,
    // the pause menu's six, and the comics' two buttons and the copyright;
    // the chapter map's nine texts and the names of the 38 levels past the
    // demo's; the main menu's five buttons and greeting; the tutorial's
    // thirty-nine tip texts, "disable tips" and "tutor skip"; the road stones',
    // drifts' and ice's three tooltips; the pits', puddles', thorns' and
    // woods' twelve; the quest items' five and the characters' four names;
    // the fence's name; the webs', spider's and magic acorn's four names and
    // their three goals; the stone fall's tooltip; the wreck's four layers',
    // the fallen tree's, the bear's and the debris heaps' three names and
    // their four goals; the burning forest's and the druids' healing's four
    // names and four goals; the spiders' nest's and the spider queen's names
    // and the nest's goal; the door lever's and the broken door's four names
    // and their two goals; the fire places' and the end gate's four texts
    // and three goals; the cave entrance's name and its goal; the head
    // hunter's quest's five names and choices and its five goals; the burned
    // Indians' and the cocoon's four texts and their three goals; the Indian
    // characters' and the boiler's six names and seven goals; the cabbage
    // plot's four names and its goal, and the treasure chest's name; the
    // totem piece's, the snowman's, the stone pillar's and the sledge's six
    // names and their four goals; the totems' four texts before and four
    // after their waking.
    EXPECT_EQ(Lines(dump).size(), 1u + 159u + 44u + 6u + 4u + 10u + 5u + 9u + 6u + 6u + 14u + 1u +
                                      6u + 1u + 25u + 27u + 8u + 2u + 4u + 7u + 5u + 4u + 7u + 16u +
                                      6u + 3u + 3u + 10u + 1u + 6u + 3u + 16u + 18u + 53u + 3u +
                                      9u + 38u + 6u + 41u + 3u + 12u + 9u + 1u + 7u + 1u + 13u +
                                      8u + 3u + 6u + 7u + 2u + 10u + 7u + 13u + 6u + 10u + 8u +
                                      // The traders', the secret places' and the time artefacts'
                                      // nine texts and goals, and the gate key's goal.
                                      9u + 1u +
                                      // The forest fire's goal, the plague houses' two names and
                                      // the rat nests' name, and the plague's two goals.
                                      1u + 2u + 1u + 2u +
                                      // The tic-tac-toe banners' six texts, the skip's three
                                      // and the match's goal, the alchemy's three goals and
                                      // its tools' four tooltips.
                                      6u + 3u + 1u + 3u + 4u +
                                      // The long bridge's, the deck's and the air landing's
                                      // goals.
                                      3u +
                                      // The farm's, the lumber mill's and the stone pit's
                                      // build goals.
                                      3u +
                                      // The briefings of levels 40, 42, 43 and 44, and the
                                      // quest dusts' three texts.
                                      4u + 3u);
}

TEST_F(SettingsDump, TheLanguageFileChoosesTheColumn)
{
    fs::create_directories(temp / "data");
    fs::copy_file(fs::path(KELVORS_GAME_DIR) / "data" / "translation.ods",
                  temp / "data" / "translation.ods");
    temp.Write("data/language.ini", "\xEF\xBB\xBFrussian\r\n");
    ASSERT_EQ(Run({"settings-dump", temp.Path().string()}), 0) << err.str();
    const std::vector<std::string> lines = Lines(out.str());
    EXPECT_EQ(lines.front(), "column 1 russian");
    EXPECT_EQ(LineOf(out.str(), "splash_caption"),
              "splash_caption\t\xD0\xA9\xD1\x91\xD0\xBB\xD0\xBA\xD0\xBD\xD0\xB8\xD1\x82\xD0\xB5 "
              "\xD0\xB3\xD0\xB4\xD0\xB5 \xD1\x83\xD0\xB3\xD0\xBE\xD0\xB4\xD0\xBD\xD0\xBE, "
              "\xD1\x87\xD1\x82\xD0\xBE\xD0\xB1\xD1\x8B \xD0\xBF\xD0\xBE\xD0\xB7\xD0\xB2\xD0\xB0"
              "\xD1\x82\xD1\x8C \xD0\xBF\xD0\xBE\xD1\x81\xD0\xB5\xD0\xBB\xD0\xB5\xD0\xBD\xD1\x86"
              "\xD0\xB5\xD0\xB2");
}

TEST_F(SettingsDump, FloatCellsReadOnlyDecimalNumbers)
{
    using namespace odstest;
    const std::string content = Content(
        {Sheet("objects", {Row({Text("table_start"), Text("time_cost"), Text("time_update")}),
                           Row({Text("bush"), Text("infinity"), Text("1,5e1")})}),
         Sheet("levels", {Row({Text("table_start"), Text("time1"), Text("time2")}),
                          Row({Text("1"), Text("nan"), Text("0x10")})})});
    WriteZip(temp / "data" / "settings" / "settings.ods", {{"content.xml", content}});
    ASSERT_EQ(Run({"settings-dump", temp.Path().string()}), 0) << err.str();
    const std::string bush = LineOf(out.str(), "bush");
    EXPECT_NE(bush.find("\ttime_cost=0\t"), std::string::npos) << bush;
    EXPECT_NE(bush.find("\ttime_update=15\t"), std::string::npos) << bush;
    const std::string level = LineOf(out.str(), "0");
    EXPECT_NE(level.find("\ttime1=0\ttime2=0\t"), std::string::npos) << level;
}

TEST_F(SettingsDump, FaultsGoToStandardErrorWithAStatus)
{
    EXPECT_EQ(Run({"settings-dump", (temp / "missing").string()}), 1);
    EXPECT_NE(err.str(), "");

    using namespace odstest;
    const std::string malformed =
        Content({Sheet("objects", {Row({Text("table_start"), Text("wood_cost")}),
                                   Row({Text("bush"), Text("x")})})});
    WriteZip(temp / "data" / "settings" / "settings.ods", {{"content.xml", malformed}});
    EXPECT_EQ(Run({"settings-dump", temp.Path().string()}), 1);
    EXPECT_NE(err.str().find("row \"bush\": column \"wood_cost\": not a decimal number"),
              std::string::npos)
        << err.str();

    temp.Write("data/settings/settings.ods", "PK\x03\x04 cut short");
    EXPECT_EQ(Run({"settings-dump", temp.Path().string()}), 1);
    EXPECT_NE(err.str().find("settings.ods cannot be read"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

} // namespace
