// A level's load on the demo data and on levels written by the tests: its
// files, pictures, objects, managers and weather, and the factors it resets.
#include "../support/LevelFixture.h"

#include "buildings/Bridge.h"
#include "buildings/MainBuilding.h"
#include "buildings/Nest.h"
#include "buildings/Ruins.h"
#include "buildings/Tree.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/LevelEditor.h"
#include "descriptors/ObjectEditor.h"
#include "environment/Blizzard.h"
#include "environment/LeafShadow.h"
#include "environment/Lightning.h"
#include "environment/WaterSurface.h"
#include "flow/Game.h"
#include "flow/GameplayFactors.h"
#include "flow/ShadowMap.h"
#include "framework/main/GameMain.h"
#include "framework/render/SpriteAnimation.h"
#include "hud/LevelCompletedWorkerZone.h"
#include "hud/TutorialManager.h"
#include "metadata/Metadata.h"
#include "metadata/MetadataNames.h"
#include "objects/Animation.h"
#include "objects/AnimationObject.h"
#include "objects/GameObjectDepth.h"
#include "objects/MapObject.h"
#include "obstacles/DynamicObstaclesManager.h"
#include "scenarios/ForestFireManager.h"
#include "scenarios/LevelScenarioAlchemy.h"
#include "scenarios/LevelScenarioPlague.h"
#include "support/NamedPipe.h"
#include "support/UnreadableFiles.h"
#include "units/navigation/LevelMap.h"
#include "units/tasks/GlobalTaskManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::ObjectAs;
using leveltest::LevelFixture;

// Counts the places where the part starts, overlaps included: "aa" is found twice in "aaa". The
// log checks use it where a line must appear exactly once, which a plain find cannot tell from
// twice.
size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    // The search resumes one character past the last start, not past the whole match, so
    // overlapping matches are counted; it ends when find gives npos.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

class LevelLoadTest : public LevelFixture {
protected:
    // The painted comic boards that once stood in the demo levels.
    static std::vector<Game::AnimationObject*> PlacedBoards()
    {
        // Keeps the order of the object list, so a test that writes its boards in a known order
        // can pick them by index, as boards[1] in the factors test.
        std::vector<Game::AnimationObject*> placed;
        for (Game::AnimationObject* object : ObjectsOf<Game::AnimationObject>()) {
            // Both pointers are tested before the name is read, because the list also holds
            // objects without a kind, such as the trees' shadows. The name need only contain
            // "_comics", so "Objects\01_comics" and "Objects\02_comics" both match.
            if (object->instanceDescriptor != nullptr && object->typeDescriptor != nullptr &&
                std::string(object->typeDescriptor->Name.Chars()).find("_comics") !=
                    std::string::npos) {
                placed.push_back(object);
            }
        }
        return placed;
    }
};

TEST_F(LevelLoadTest, LevelOneBuildsItsPicturesObjectsAndManagers)
{
    // Level numbers count from 1 and indexes into the level table from 0, so level 1 has index 0.
    // The reference is to the level loaded last.
    Game::Level& level = LoadLevel(1);
    EXPECT_EQ(level.levelNumber, 1);
    EXPECT_EQ(level.levelIndex, 0);
    ASSERT_NE(level.description, nullptr);
    EXPECT_EQ(level.description->Objects.Count(), 29)
        << "with the tutorial's eight zones, the two gates and the three pines";
    std::vector<Game::AnimationObject*> boards;
    for (Game::AnimationObject* object : ObjectsOf<Game::AnimationObject>()) {
        // The trees' shadows lie on placements of their own, of no kind.
        if (object->instanceDescriptor != nullptr &&
            object->instanceDescriptor->TypeDescriptor != nullptr) {
            boards.push_back(object);
        }
    }
    EXPECT_TRUE(boards.empty()) << "no painted boards: every placed object is a kind of its own";
    EXPECT_EQ(ObjectsOf<Game::Bridge>().size(), 1u);
    EXPECT_EQ(ObjectsOf<Game::Ruins>().size(), 1u);

    EXPECT_TRUE(level.groundImage);
    EXPECT_EQ(level.groundTiles.Count(), 20);
    ASSERT_TRUE(level.waterImage);
    EXPECT_EQ(level.waterImage->sprite->useCache, 0)
        << "level pictures load as images of their own";
    ASSERT_TRUE(level.waterSurface);
    // By the two messages here, ten seconds make forty steps, a quarter of a second each. The run
    // ahead ends on a whole step, which is why the clock holds exactly 0 and can be compared
    // without tolerance.
    EXPECT_EQ(level.waterSurface->stepClock, 0.0f) << "ten seconds of steps run ahead";
    const std::vector<int16_t>& heights = level.waterSurface->heights;
    // One cell off zero is enough. Which cells have moved depends on random strikes, so no
    // particular height can be expected.
    EXPECT_TRUE(std::any_of(heights.begin(), heights.end(), [](int16_t h) { return h != 0; }))
        << "forty steps: the wave sources have struck and their waves run";
    EXPECT_EQ(level.waterTarget->width, 512);
    EXPECT_TRUE(level.causticsImage);

    EXPECT_EQ(ObjectsOf<Game::TutorialManager>().size(), 1u);
    EXPECT_EQ(ObjectsOf<Game::GlobalTaskManager>().size(), 2u);
    EXPECT_EQ(ObjectsOf<Game::DynamicObstaclesManager>().size(), 1u);
    EXPECT_EQ(ObjectsOf<Game::LeafShadow>().size(), 1u) << "level 1 has leaf shadows";
    // The handle is asked for its object as a given type, and the answer is null for another type;
    // hence the ASSERT before the fog's fields are read.
    const auto* fog = ObjectAs<Game::ShadowMap>(level.weatherShade);
    ASSERT_NE(fog, nullptr);
    EXPECT_TRUE(fog->FogMode);
    EXPECT_FLOAT_EQ(fog->Strength, 0.3f);
    EXPECT_TRUE(level.clockRunning);
    EXPECT_FALSE(level.completed);
    EXPECT_TRUE(level.forestFire.IsNull());
    ASSERT_EQ(ObjectsOf<Game::MainBuilding>().size(), 1u);
    Game::MainBuilding& home = *ObjectsOf<Game::MainBuilding>()[0];
    // A handle is built from the object's own index, so this shows that the level points at the
    // very building found in the object list and not merely at one of the same type.
    EXPECT_EQ(level.mainBuilding, Handle(home.ownIndex));
    ASSERT_EQ(home.workers.Count(), 1) << "one worker waits at the door";
    const Game::GameObject& worker = *Game::ObjectOf(home.workers.At(0));
    // The hot spot is measured from the object's corner, so it is added to the position to give
    // the point where the worker stands: (505, 475). Checking that point leaves the test
    // independent of the picture's size.
    const FloatPoint foot = worker.GetHotSpot();
    EXPECT_EQ(worker.x + foot.x, 423.0f + 82.0f);
    EXPECT_EQ(worker.y + foot.y, 233.0f + 242.0f);
    // The counter's place is checked after one update; the test says nothing about where it lies
    // straight after the load.
    Step(1);
    const Game::GameObject& counter = *Game::ObjectOf(home.workersCounter);
    EXPECT_EQ(counter.x, home.x);
    EXPECT_EQ(counter.y, home.y);
    // Both lie at the same position, so only the depth key decides which covers the other. A
    // larger key is drawn later.
    EXPECT_GT(counter.DepthKey(), home.DepthKey()) << "drawn in front of the building";

    const std::string log = Log();
    EXPECT_EQ(Count(log, "Level 1: "), 1u) << log;
    // The search is case-sensitive and the three paths differ in their capitals ("data" and
    // "Data", "levels" and "Levels"), so the log must give each path just as the loader spells it.
    EXPECT_NE(log.find("data\\settings\\levels\\level_metadata_01.bin, "
                       "Data\\settings\\Levels\\level_01.bin, Data\\images\\levels\\level_01.map; "
                       "29 objects made, 0 skipped"),
              std::string::npos)
        << log;
}

TEST_F(LevelLoadTest, LevelsNameTheirFilesWithTwoDigitsAndMissingFilesGiveDefaults)
{
    // The level table needs a row for each number to be loaded: level 46 is read at index 45, so
    // 46 rows are asked for.
    AddLevelRows(46);
    for (int32_t number : {45, 46}) {
        // Both numbers already have two digits, so no zero is put in front here; the test of
        // unreadable files pads its own numbers.
        const std::string nn = std::to_string(number);
        Game::Level& level = LoadLevel(number);
        EXPECT_EQ(level.levelNumber, number);
        EXPECT_EQ(level.levelIndex, number - 1);
        EXPECT_EQ(std::string(MetadataNative::LevelMetadataPath.Chars()),
                  "data\\settings\\levels\\level_metadata_" + nn + ".bin");
        // The level's file is the last one taken into the list, so its index is Count() - 1. The
        // entry is there although no such file was written, and the description points back at it
        // through FileIndex.
        const Array<String>& files = Game::gEditorsManager->LoadedFiles;
        EXPECT_EQ(std::string(files.At(files.Count() - 1).Chars()),
                  "Data\\settings\\Levels\\level_" + nn + ".bin");
        EXPECT_EQ(level.description->FileIndex, files.Count() - 1);
        EXPECT_EQ(std::string(ObjectAs<Game::LevelMap>(level.levelMap)->path.Chars()),
                  "Data\\images\\levels\\level_" + nn + ".map");
        // From here on the absent files show as empty values: no objects, null pictures and
        // handles, no tiles. The load itself must still finish and give a usable level.
        EXPECT_EQ(level.description->Objects.Count(), 0);
        EXPECT_FALSE(level.waterImage);
        EXPECT_FALSE(level.waterSurface);
        EXPECT_FALSE(level.waterTarget);
        EXPECT_FALSE(level.groundImage);
        EXPECT_EQ(level.groundTiles.Count(), 0);
        EXPECT_TRUE(level.weatherShade.IsNull());
        EXPECT_TRUE(level.scenario.IsNull());
    }
}

// A level file may hold XML text in place of the binary form; one whose
// editor elements the game cannot take (their type written as the data
// tool's text names it) plays empty, and the log says which file it was.
TEST_F(LevelLoadTest, ALevelFileInTextLoadsAndOneThatPlacesNothingIsNamed)
{
    AddLevelRows(8);
    // WriteLevel takes just the elements to place, while WriteWork below writes the file's text
    // exactly as given. That is how level 8 gets the form with types in the attribute names, which
    // the game does not take.
    WriteLevel(7, R"(<Editor Name="Objects\Trees\BlueFir" Type="3" X="600" Y="300"/>)");
    WriteWork("data/settings/levels/level_08.bin",
              R"(<level><editor name="Levels\level_08" type:i32="1">
                 <editor name="Objects\Trees\BlueFir" type:i32="3" x:i32="600" y:i32="300"/>
                 </editor></level>)");
    EXPECT_EQ(LoadLevel(7).description->Objects.Count(), 1);
    // The trees are looked up while level 7 is still the loaded one; the next line puts level 8 in
    // its place.
    ASSERT_EQ(ObjectsOf<Game::Tree>().size(), 1u);
    EXPECT_EQ(ObjectsOf<Game::Tree>()[0]->instanceDescriptor->X, 600);
    EXPECT_EQ(LoadLevel(8).description->Objects.Count(), 0);
    const std::string log = Log();
    // The log is read once after both loads, so it must hold the complaint about level 8 and none
    // about level 7.
    EXPECT_EQ(log.find("level_07.bin places"), std::string::npos) << log;
    EXPECT_NE(log.find("Level 8: Data\\settings\\Levels\\level_08.bin places no objects"),
              std::string::npos)
        << log;
}

// A level file that is there but reads as nothing plays empty, and the log
// says why rather than that it places no objects; a pipe in its place is
// not waited on.
TEST_F(LevelLoadTest, ALevelFileThatReadsAsNothingIsNamedWithItsReason)
{
    using testsupport::Unreadable;
    // Each case has a level number of its own, so what one case leaves on the disk cannot change
    // the next. The empty optional in the last case selects the named pipe.
    const struct {
        int32_t level;
        std::optional<Unreadable> kind; // none: a named pipe
    } cases[] = {{8, Unreadable::Empty}, {9, Unreadable::Folder}, {11, Unreadable::Huge}, {12, {}}};
    for (const auto& c : cases) {
        // File names carry two digits, so 8 becomes "08" while 11 stays as it is.
        const std::string number = (c.level < 10 ? "0" : "") + std::to_string(c.level);
        const std::filesystem::path file =
            WriteWork("data/settings/levels/level_" + number + ".bin", "");
        // Declared outside the branch so that the pipe exists during the load and goes at the end
        // of the round.
        std::optional<testsupport::NamedPipe> pipe;
        if (c.kind) {
            testsupport::MakeUnreadable(file, *c.kind);
        } else {
            // The plain file has to go first, since a pipe cannot be created at a path that is
            // taken.
            std::filesystem::remove(file);
            pipe.emplace(file);
        }
        // Opening a pipe for reading can wait until somebody writes to it, so the load is timed as
        // well as checked. The limit applies to all four cases.
        const auto took = testsupport::TimeOf(
            [&] { EXPECT_EQ(LoadLevel(c.level).description->Objects.Count(), 0); });
        EXPECT_LT(took, std::chrono::seconds(2)) << c.level;
        const std::string log = Log();
        const char* reason =
            c.kind ? testsupport::UnreadableReason(*c.kind) : "it is not a regular file";
        EXPECT_NE(log.find("Descriptor file Data\\settings\\Levels\\level_" + number +
                           ".bin cannot be read (" + reason + ")"),
                  std::string::npos)
            << log;
        // The object count is 0 here too, but for another reason. The general complaint about an
        // empty level must not appear beside the one about reading.
        EXPECT_EQ(log.find("places no objects"), std::string::npos) << log;
    }
}

TEST_F(LevelLoadTest, GroundTilesStopAtTheFirstGap)
{
    AddLevelRows(46);
    // Pictures entered by name only: the level never draws them here.
    std::string pictures = "<animations>";
    // The list leaves out "ground_06" but has "ground_07" after the gap. The tiles are tried in
    // order from 01, so 01 to 05 are taken and 07 is not reached, which gives 5.
    for (const char* name :
         {"ground", "ground_01", "ground_02", "ground_03", "ground_04", "ground_05", "ground_07"}) {
        pictures += std::string("<animation name=\"") + name + "\"><frame/></animation>";
    }
    WriteWork("data/images/levels/level_45/pictures.xml", pictures + "</animations>");
    // The descriptions are loaded by hand before the level, so that the names are known by the
    // time the load looks for its ground.
    LoadSpriteAnimationFile(String("data\\images\\levels\\level_45\\pictures.xml"));
    WriteWork("data/images/levels/level_46/pictures.xml",
              "<animations><animation name=\"ground_01\"><frame/></animation></animations>");
    LoadSpriteAnimationFile(String("data\\images\\levels\\level_46\\pictures.xml"));

    // Both levels have a picture named "ground_01". The 5 and the 0 together also show that level
    // 46 does not fall back on the ground described for level 45.
    EXPECT_EQ(LoadLevel(45).groundTiles.Count(), 5);
    EXPECT_EQ(LoadLevel(46).groundTiles.Count(), 0) << "without the ground no tile is tried";
}

// A level whose picture description is missing, or emptied, loads without
// its ground, and the log names the file once.
TEST_F(LevelLoadTest, AGroundThatIsNotDescribedIsNamed)
{
    AddLevelRows(48);
    // An empty file stands for the emptied description, and level 47 gets no file at all. Both
    // must end in the same log line.
    WriteWork("data/images/levels/level_48/level_48.xml", "");
    LoadSpriteAnimationFile(String("data\\images\\levels\\level_48\\level_48.xml"));
    for (int32_t number : {47, 48}) {
        const std::string file = "data\\images\\levels\\level_" + std::to_string(number) +
                                 "\\level_" + std::to_string(number) + ".xml";
        // Reading the log also empties it, so this call drops what was written before and the
        // count below covers one load.
        Log();
        EXPECT_FALSE(LoadLevel(number).groundImage);
        const std::string log = Log();
        EXPECT_EQ(Count(log, "Level ground: "), 1u) << log;
        EXPECT_NE(log.find("Level ground: " + file + " describes no \"ground\""), std::string::npos)
            << log;
    }
    // The counter-check: a level that has its ground leaves no such line.
    EXPECT_TRUE(LoadLevel(1).groundImage);
    EXPECT_EQ(Count(Log(), "Level ground: "), 0u);
}

TEST_F(LevelLoadTest, NightWinsOverFogAndAlchemyOverPlague)
{
    AddLevelRows(9);
    // Level 7 switches on everything that could compete: both quests, night, blizzard and fog.
    // Only what wins may be built.
    WriteLevelMetadata(7, R"(
        <field name="AlchemyQuest"><simplefield name="EnableQuest" value="true"/></field>
        <field name="PlagueQuest"><simplefield name="EnableQuest" value="true"/></field>
        <field name="Weather">
          <simplefield name="Night" value="true"/>
          <simplefield name="Blizzard" value="true"/>
          <list name="Lightnings">
            <field><simplefield name="Time" value="10"/></field>
            <field><simplefield name="Time" value="20"/></field>
            <field><simplefield name="Time" value="30"/></field>
          </list>
          <field name="Fog"><simplefield name="Enabled" value="true"/>
                            <simplefield name="Power" value="150"/></field>
        </field>
        <field name="Water"><simplefield name="LavaMode" value="true"/></field>)");
    // Without night and alchemy the next in rank show: fog wins over the blizzard, which is still
    // on, and the plague quest gets its scenario. The order is night, fog, blizzard.
    WriteLevelMetadata(8, R"(
        <field name="PlagueQuest"><simplefield name="EnableQuest" value="true"/></field>
        <field name="Weather">
          <simplefield name="Blizzard" value="true"/>
          <field name="Fog"><simplefield name="Enabled" value="true"/>
                            <simplefield name="Power" value="-5"/></field>
        </field>)");
    WriteLevelMetadata(
        9, R"(<field name="Weather"><simplefield name="Blizzard" value="true"/></field>)");

    Game::Level& night = LoadLevel(7);
    const auto* shade = ObjectAs<Game::ShadowMap>(night.weatherShade);
    ASSERT_NE(shade, nullptr);
    // A blizzard can also be read as a ShadowMap, as the last line of this test does, so finding a
    // ShadowMap is not enough to rule one out.
    EXPECT_EQ(ObjectAs<Game::Blizzard>(night.weatherShade), nullptr);
    EXPECT_FALSE(shade->FogMode) << "the night shade";
    // The fog's power sets the strength of the night shade too, held to the range 0 to 1. The
    // limits are given exactly, so no tolerance is needed.
    EXPECT_EQ(shade->Strength, 1.0f) << "150 clamps to 1";
    EXPECT_EQ(ObjectsOf<Game::ShadowMap>().size(), 1u);
    EXPECT_NE(ObjectAs<Game::LevelScenarioAlchemy>(night.scenario), nullptr);
    EXPECT_TRUE(ObjectsOf<Game::LevelScenarioPlague>().empty());
    EXPECT_EQ(ObjectsOf<Game::LevelScenarioAlchemy>().size(), 1u) << "in the object list";
    // One object for each entry of the list, with three entries written above.
    EXPECT_EQ(ObjectsOf<Game::Lightning>().size(), 3u);
    EXPECT_TRUE(night.lavaMode);

    Game::Level& fog = LoadLevel(8);
    shade = ObjectAs<Game::ShadowMap>(fog.weatherShade);
    ASSERT_NE(shade, nullptr);
    EXPECT_TRUE(shade->FogMode);
    EXPECT_EQ(shade->Strength, 0.0f) << "-5 clamps to 0";
    EXPECT_NE(ObjectAs<Game::LevelScenarioPlague>(fog.scenario), nullptr);

    // Level 9 has neither night nor fog, which leaves the blizzard; with no power given its
    // strength stays 0.
    EXPECT_NE(ObjectAs<Game::Blizzard>(LoadLevel(9).weatherShade), nullptr);
    EXPECT_EQ(ObjectAs<Game::ShadowMap>(Level().weatherShade)->Strength, 0.0f);
}

TEST_F(LevelLoadTest, TheDemoLevelsTwoAndThreeLoadAtNightAndInFog)
{
    Game::Level& night = LoadLevel(2);
    const auto* shade = ObjectAs<Game::ShadowMap>(night.weatherShade);
    ASSERT_NE(shade, nullptr);
    EXPECT_FALSE(shade->FogMode);
    EXPECT_NE(ObjectAs<Game::MainBuilding>(night.mainBuilding), nullptr);
    EXPECT_TRUE(PlacedBoards().empty());
    // The dark lets the pointer onto an object only inside a fire's light:
    // every object to work stands in one but the nest in the far north-east
    // and the snow-laden trees out in the margins, which show what the dark
    // does.
    Step();
    // Counts the lit objects that were tried, so that the loop cannot pass by finding nothing to
    // check.
    int worked = 0;
    for (Game::MapObject* object : ObjectsOf<Game::MapObject>()) {
        // Leaves out what the pointer could not pick in full light either, objects that were not
        // placed by the level file, and the worker zone of the level's end.
        if (!object->selectable || !object->acceptsTouch || object->instanceDescriptor == nullptr ||
            ObjectAs<Game::LevelCompletedWorkerZone>(Handle(object->ownIndex)) != nullptr) {
            continue;
        }
        // The pointer goes to the middle of the touch rectangle, which need not be the middle of
        // the picture: a rectangle at (100, 200) of 40 by 60 gives (120, 230).
        const FloatRect area = object->TouchArea();
        night.OnMouseMove({area.x + area.width / 2.0f, area.y + area.height / 2.0f});
        // Names the objects expected to be out of reach: the nest, and what lies left of -50 or
        // from 1024 on.
        const bool dark = ObjectAs<Game::Nest>(Handle(object->ownIndex)) != nullptr ||
                          object->x < -50.0f || object->x >= 1024.0f;
        // The comparison works both ways: a lit object must become the hovered one, and a dark one
        // must not.
        EXPECT_EQ(night.hovered == Handle(object->ownIndex), !dark)
            << object->x << "," << object->y;
        worked += dark ? 0 : 1;
    }
    EXPECT_GE(worked, 8);

    Game::Level& level = LoadLevel(3);
    const auto* fog = ObjectAs<Game::ShadowMap>(level.weatherShade);
    ASSERT_NE(fog, nullptr);
    EXPECT_TRUE(fog->FogMode);
    EXPECT_FLOAT_EQ(fog->Strength, 0.4f);
    // The metadata is one shared instance, so it is read after level 3 has loaded.
    EXPECT_EQ(MetadataNative::Metadata::Instance()->Level.Weather.FogControlers.Count(), 3);
    EXPECT_TRUE(level.groundImage);
    EXPECT_EQ(level.groundTiles.Count(), 20);
    EXPECT_NE(ObjectAs<Game::MainBuilding>(level.mainBuilding), nullptr);
    EXPECT_TRUE(PlacedBoards().empty());
}

TEST_F(LevelLoadTest, TheFactorsResetAndTheForestFireSeesEveryObject)
{
    AddLevelRows(7);
    // Values off their defaults are set before the load; otherwise the checks below would pass
    // even if the load reset nothing.
    Game::WorkerWalkSpeed = 262.5f;
    Game::WorkSpeedFactor = 2.0f;
    Game::ResourceAmountFactor = 2.0f;
    Game::ProductionSpeedFactor = 3.0f;
    WriteLevel(7, R"(<editor name="Objects\01_comics" type="3" x="100" y="100"/>
                     <editor name="Objects\02_comics" type="3" x="300" y="100" flip="1"/>
                     <editor name="Objects\Trees\BlueFir" type="3" x="600" y="300"/>)");
    WriteLevelMetadata(7, R"(<field name="Weather"><field name="ForestFire">
        <simplefield name="Enable" value="true"/>
        <simplefield name="FireTransition" value="2.5"/></field></field>)");
    Game::Level& level = LoadLevel(7);
    EXPECT_EQ(Game::WorkerWalkSpeed, 175.0f);
    EXPECT_EQ(Game::WorkSpeedFactor, 1.0f);
    EXPECT_EQ(Game::ResourceAmountFactor, 1.0f);
    EXPECT_EQ(Game::ProductionSpeedFactor, 1.0f);
    auto* fire = ObjectAs<Game::ForestFireManager>(level.forestFire);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->spreadDelay, 2.5f);
    const std::vector<Game::AnimationObject*> boards = PlacedBoards();
    ASSERT_EQ(boards.size(), 2u);
    // The boards come in the order of the level file, so the second is the one written at x 300
    // with the flip.
    EXPECT_EQ(boards[1]->x, 300.0f);
    EXPECT_EQ(boards[1]->w, 128.0f);
    EXPECT_EQ(boards[1]->typeDescriptor, boards[1]->instanceDescriptor->TypeDescriptor);
    EXPECT_TRUE(boards[1]->instanceDescriptor->Flip);
    // IndexOf gives a negative number for what is not in the list and 0 or more for what is.
    EXPECT_LT(fire->burnables.IndexOf(Handle(boards[1]->ownIndex)), 0) << "a board never burns";
    const Handle fir(ObjectsOf<Game::Tree>().at(0)->ownIndex);
    EXPECT_GE(fire->trees.IndexOf(fir), 0) << "made before the objects, it was handed each";
    EXPECT_GE(fire->burnables.IndexOf(fir), 0);
    // A delay of 2.5 and a fifth of it make 3.0. The fir is the only tree, so its timer is the
    // first.
    EXPECT_FLOAT_EQ(fire->spreadTimers.At(0), 3.0f) << "a fifth longer than the delay";
    level.RemoveObject(fir);
    EXPECT_LT(fire->trees.IndexOf(fir), 0) << "and takes them back";
    EXPECT_LT(fire->burnables.IndexOf(fir), 0);
    // The timer must leave along with the tree; one left behind would no longer belong to a tree
    // in the list.
    EXPECT_EQ(fire->spreadTimers.Count(), 0);
}

} // namespace
