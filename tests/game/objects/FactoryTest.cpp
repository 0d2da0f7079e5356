// The object factory: which class a kind makes, by type id and variant; the
// plain kind's animated picture bound to both descriptors; the kinds that
// make nothing, silently or with a log line.
#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "engine/LogCapture.h"
#include "factory/ObjectFactory.h"
#include "flow/Game.h"
#include "flow/LevelMapPoint.h"
#include "flow/ScreenCodes.h"
#include "framework/core/ProgramError.h"
#include "framework/main/GameMain.h"
#include "gamedata/Player.h"
#include "objects/AnimationObject.h"
#include "screens/Map.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

using leveltest::LevelFixture;

// Checks the factory twice: by name alone through FactoryClassOf, and by the real objects that
// CreateObject makes on a level. The descriptor's type id picks the class, and in two kinds, 53
// and 197, the variant decides further. The level tests take descriptors from the editors manager
// or build their own, pair them with a placement and compare the runtime class of the result. The
// rest covers what happens when nothing is made: an empty handle, with or without a log line, or a
// throw when the picture is missing.
TEST(FactoryClasses, TypeAndVariantPickTheClass)
{
    struct Case {
        int32_t type;
        int32_t variant;
        const char* made;
    };
    // Each id needs a descriptor class that reports it, since the type is read through GetType and
    // cannot be assigned. The default branch serves id 13, the house.
    const auto make = [](int32_t type) -> std::unique_ptr<Game::ObjectEditor> {
        switch (type) {
        case 2:
            return std::make_unique<Game::ObjectEditor>();
        case 53:
            return std::make_unique<Game::RoadSnowEditor>();
        case 197:
            return std::make_unique<Game::AlchemyToolEditor>();
        case 9:
            return std::make_unique<Game::TreeEditor>();
        case 154:
            return std::make_unique<Game::BoatStationEditor>();
        case 161:
            return std::make_unique<Game::AirStationEditor>();
        case 23:
            return std::make_unique<Game::MapPointEditor>();
        default:
            return std::make_unique<Game::HouseEditor>();
        }
    };
    // Snow is the super kind at variant 200, while 199 and 1 stay plain. For 197, variants 0 and 1
    // have classes of their own, and 2 and 5 both fall through to the altar. Ids 154 and 161 share
    // one class although their descriptors differ.
    for (const Case& c : {Case{2, 0, "Game::AnimationObject"}, Case{53, 199, "Game::RoadSnow"},
                          Case{53, 200, "Game::SuperRoadSnow"}, Case{53, 1, "Game::RoadSnow"},
                          Case{197, 0, "Game::AlchemicBoiler"}, Case{197, 1, "Game::AlchemicTable"},
                          Case{197, 2, "Game::AlchemicAltar"}, Case{197, 5, "Game::AlchemicAltar"},
                          Case{9, 0, "Game::Tree"}, Case{154, 0, "Game::BoatStation"},
                          Case{161, 0, "Game::BoatStation"}, Case{23, 0, "Game::LevelMapPoint"},
                          Case{13, 0, nullptr}}) {
        const std::unique_ptr<Game::ObjectEditor> kind = make(c.type);
        kind->Variant = c.variant;
        const char* made = Game::FactoryClassOf(*kind);
        // A null name is turned into text before the comparison, because a std::string cannot be
        // built from a null pointer. These names keep their "Game::" prefix, unlike those from the
        // fixture's ClassOf.
        EXPECT_EQ(made == nullptr ? std::string("nothing") : std::string(made),
                  c.made == nullptr ? std::string("nothing") : std::string(c.made))
            << c.type << " variant " << c.variant;
    }
}

class FactoryTest : public LevelFixture {
protected:
    static Game::ObjectEditor* Kind(const char* name)
    {
        // Gives null when the entry found is not an object kind. The manager keeps ownership, so
        // callers must not delete the result, and a change made through it is seen by everyone
        // else who uses that kind.
        return dynamic_cast<Game::ObjectEditor*>(Game::gEditorsManager->Find(String(name)));
    }

    // The class of the object made, "nothing" for none.
    static std::string ClassOf(const Handle& made)
    {
        const Game::GameObject* object = Game::ObjectOf(made);
        if (object == nullptr) {
            return "nothing";
        }
        int status = 0;
        // typeid on the dereferenced pointer gives the class actually made, not the declared
        // GameObject. The demangled name is allocated with malloc, so it is copied into text
        // before free. If demangling fails, the raw name is used and free gets a null pointer,
        // which it accepts.
        char* name = abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status);
        const std::string text = status == 0 ? name : typeid(*object).name();
        std::free(name);
        // Six is the length of "Game::", so "Game::Tree" becomes "Tree", the form the table below
        // uses.
        return text.starts_with("Game::") ? text.substr(6) : text;
    }

    // The first demo kind of each type id, in name order.
    static std::map<int32_t, Game::ObjectEditor*> DemoKinds()
    {
        std::map<int32_t, Game::ObjectEditor*> kinds;
        const auto& editors = Game::gEditorsManager->Editors;
        for (int32_t i = 0; i < editors.Count(); ++i) {
            if (auto* kind = dynamic_cast<Game::ObjectEditor*>(editors.EntryAt(i).value)) {
                // emplace leaves an existing key alone, so the first kind met for an id stays and
                // later ones are ignored. Plain assignment would keep the last one instead. The
                // map only borrows the pointers.
                kinds.emplace(kind->GetType(), kind);
            }
        }
        return kinds;
    }
};

// A kind whose descriptor names any type id.
class AnyTypeEditor : public Game::ObjectEditor {
public:
    explicit AnyTypeEditor(int32_t id) : id(id) {}
    // Returning the stored id lets a test present numbers that no real descriptor class reports,
    // such as 0 or -3.
    int32_t GetType() const override { return id; }

private:
    int32_t id;
};

// Every row of the table, made on a level from the demo's kind of its id,
// else from a fresh descriptor of the id's class.
TEST_F(FactoryTest, EveryTypeIdMakesItsClass)
{
    constexpr int32_t kAlchemyTools = 197;
    // Expected names are written without the namespace, as ClassOf returns them. A new class in
    // the factory needs a row here, or this test will not notice it.
    const struct {
        int32_t type;
        const char* made;
    } table[] = {{2, "AnimationObject"},
                 {6, "Wave"},
                 {7, "Bridge"},
                 {8, "RoadWoods"},
                 {9, "Tree"},
                 {10, "Bush"},
                 {11, "MainBuilding"},
                 {12, "Lily"},
                 {14, "BuildPlace"},
                 {18, "Nest"},
                 {19, "Fire"},
                 {20, "RoadPit"},
                 {21, "RoadPuddle"},
                 {24, "EditParticlesObject"},
                 {25, "Geyser"},
                 {26, "ShuttleStation"},
                 {27, "DecorationObject"},
                 {28, "FishingNet"},
                 {29, "QuestChest"},
                 {30, "RoadThorns"},
                 {34, "QuestFlowers"},
                 {35, "HiddenPath"},
                 {36, "HiddenEntrance"},
                 {39, "Totem"},
                 {40, "Gate"},
                 {41, "TreasureChest"},
                 {42, "Waymark"},
                 {43, "Wisps"},
                 {45, "TutorialZone"},
                 {46, "WheatField"},
                 {50, "DecorationNPC"},
                 {52, "BearObstacle"},
                 {53, "RoadSnow"},
                 {56, "TimeArtefact"},
                 {58, "DecorationElk"},
                 {59, "DecorationGoose"},
                 {60, "DecorationHedgehog"},
                 {61, "DecorationButterfly"},
                 {62, "DecorationStoat"},
                 {63, "DecorationJumpingStoat"},
                 {64, "FishSpawnZone"},
                 {65, "DecorationRabbit"},
                 {66, "DecorationFrog"},
                 {67, "DecorationEagleNest"},
                 {75, "MagicAcorn"},
                 {76, "ForestRestorator"},
                 {77, "RoadIce"},
                 {86, "RoadStone"},
                 {88, "Pontoon"},
                 {91, "RopeBridge"},
                 {94, "QuestCrateBox"},
                 {95, "StonePillar"},
                 {96, "MapAttraction"},
                 {97, "BrokenBoat"},
                 {98, "LevelCompletedWorkerZone"},
                 {100, "Mushrooms"},
                 {104, "SpiderObstacle"},
                 {105, "CaveDoor"},
                 {107, "RoomTop"},
                 {112, "StoneFall"},
                 {124, "DruidBearPlayground"},
                 {127, "Cole"},
                 {134, "ShipConstructable"},
                 {135, "SnowMan"},
                 {137, "RoadWeb"},
                 {138, "DecorationLizzard"},
                 {139, "SuperSpider"},
                 {140, "SuperSpiderNest"},
                 {150, "Druid1"},
                 {151, "DemolishableObject"},
                 {152, "Druid5"},
                 {153, "DecorationNPCBuilder"},
                 {154, "BoatStation"},
                 {155, "Trader"},
                 {156, "Chapel"},
                 {157, "VendorSledge"},
                 {158, "Preacher"},
                 {159, "Trader9"},
                 {160, "ShipTransport"},
                 {161, "BoatStation"},
                 {162, "Druid16"},
                 {163, "Indian17"},
                 {164, "CaveEntrance"},
                 {165, "SecretBoat17"},
                 {166, "Indian"},
                 {168, "SecretBush17"},
                 {169, "TicTacToeCell"},
                 {170, "TicTacToeSpawnZone"},
                 {171, "SantaDeer"},
                 {173, "Kolonna"},
                 {174, "ArenaTrash"},
                 {176, "Boiler"},
                 {177, "BoilerDruid"},
                 {178, "FanZone"},
                 {179, "FoodField"},
                 {180, "GoldenVein"},
                 {181, "HeadHunter"},
                 {182, "HeadHuntersVictim"},
                 {183, "FallenTreeObstacle"},
                 {184, "BurningVigvam"},
                 {185, "BurnedIndian"},
                 {186, "TotemPiece"},
                 {187, "TotemOfRain"},
                 {188, "ShipPlace"},
                 {189, "EndingGate"},
                 {190, "ForestFirePatch"},
                 {191, "BurnedQuestIndian"},
                 {192, "Cocoon"},
                 {193, "DoorLever"},
                 {194, "Door"},
                 {195, "HiddenWaterLilyPath"},
                 {196, "Indian38"},
                 {197, "AlchemicAltar"},
                 {198, "IndianPriest40"},
                 {199, "BossSpiderObstacle"},
                 {200, "Indian28"},
                 {201, "PlagueRatNest"},
                 {203, "PlagueHouse"},
                 {204, "BuildingWell"},
                 {205, "AirShip"},
                 {206, "PlagueRatTutorObject"}};
    Game::Level& level = LoadLevel(1);
    const std::map<int32_t, Game::ObjectEditor*> demo = DemoKinds();
    for (const auto& row : table) {
        // Owns a descriptor made for this row only. It is declared outside the branch below so
        // that it is still alive when CreateObject reads kind.
        std::unique_ptr<Game::Editor> fresh;
        // The alchemy tools' row is their variants past the first two.
        const bool ownVariant = row.type == kAlchemyTools;
        // The demo's own kind is preferred because it carries real data. The alchemy row skips it
        // even when there is one, since its variant is changed below and that would alter the
        // shared kind for later users.
        Game::ObjectEditor* kind =
            demo.contains(row.type) && !ownVariant ? demo.at(row.type) : nullptr;
        if (kind == nullptr) {
            fresh.reset(Game::gEditorsManager->CreateEditor(row.type));
            kind = dynamic_cast<Game::ObjectEditor*>(fresh.get());
        }
        // The cast gives null if the descriptor created is not an object kind. The assertion then
        // ends the whole test, so the rows after it are not tried.
        ASSERT_NE(kind, nullptr) << row.type;
        if (ownVariant) {
            // Variant 2 is the first that leads to the altar; 0 would make the boiler and 1 the
            // table.
            kind->Variant = 2;
        }
        // CreateObject writes the kind into the placement's TypeDescriptor, so every row gets a
        // new placement and no link from the row before.
        Game::GameObjectEditor placement;
        placement.X = 300;
        placement.Y = 300;
        EXPECT_EQ(ClassOf(level.CreateObject(kind, &placement)), row.made) << row.type;
    }
}

TEST_F(FactoryTest, AnIdThatNamesNoClassMakesNothingWithOneLogLine)
{
    Game::Level& level = LoadLevel(1);
    // The ids cover a gap between rows 43 and 45, the number just past the last row, 206, and
    // values at and below zero.
    for (int32_t id : {0, 44, 207, -3}) {
        AnyTypeEditor kind(id);
        kind.Name = String("odd kind");
        Game::GameObjectEditor placement;
        // The capture starts right before the call, and the whole captured text is compared. A
        // second line, or any other message logged while the object is made, would fail the test
        // too.
        const LogCapture log;
        EXPECT_TRUE(level.CreateObject(&kind, &placement).IsNull()) << id;
        EXPECT_EQ(log.Text(), "Object factory: \"odd kind\" has type id " + std::to_string(id) +
                                  ", which names no class; made nothing\n");
    }
}

// The level map point is a level's; the chapter map's point placements make
// nothing, its 44 points being its own.
TEST_F(FactoryTest, MapPointsAreMadeOnLevelsOnly)
{
    HandleOf<Game::Player> player = Game::NewPlayer();
    player->Name = WString(u"Tester");
    // The player is both added to the list and made current before the chapter map is opened, so
    // the map starts with a player in place.
    gGame->players.Add(player);
    gGame->currentPlayer = player;
    gGame->SetScreen(Game::ScreenCode::ChapterMap);
    auto* map = Game::ObjectAs<Game::Map>(gGame->currentScreen);
    ASSERT_NE(map, nullptr);
    Game::ObjectEditor* point = Kind("Map\\Point");
    ASSERT_NE(point, nullptr);
    Game::GameObjectEditor placement;
    // The same kind and placement are used again on a level at the end of the test, so the screen
    // is the only thing that differs between "nothing" and "LevelMapPoint".
    EXPECT_EQ(ClassOf(map->CreateObject(point, &placement)), "nothing");
    int32_t made = 0;
    // The cast gives null for objects of other classes, so only level map points are counted. The
    // count must be 0 while points holds 44: the map keeps its own points apart from this class.
    for (const Handle& object : map->objects) {
        made += Game::ObjectAs<Game::LevelMapPoint>(object) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(made, 0);
    EXPECT_EQ(map->points.Count(), 44);
    EXPECT_EQ(ClassOf(LoadLevel(1).CreateObject(point, &placement)), "LevelMapPoint");
}

TEST_F(FactoryTest, APlainKindBecomesAPictureBoundToBothDescriptors)
{
    Game::Level& level = LoadLevel(1);
    Game::GameObjectEditor placement;
    placement.X = 40;
    placement.Y = 50;
    Game::ObjectEditor* board = Kind("Objects\\03_comics");
    ASSERT_NE(board, nullptr);
    // Bounds depend on both links: the position comes from the placement, while the height of 128
    // comes from the picture. Had they been computed before instanceDescriptor was set, x could
    // not be the placement's 40.
    const Handle made = level.CreateObject(board, &placement);
    auto* object = Game::ObjectAs<Game::AnimationObject>(made);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->typeDescriptor, board);
    EXPECT_EQ(object->instanceDescriptor, &placement);
    EXPECT_EQ(placement.TypeDescriptor, board) << "the placement is linked to the kind";
    EXPECT_EQ(object->x, 40.0f) << "bounds from the placement, after the links";
    EXPECT_EQ(object->h, 128.0f);
    // A null kind is accepted and gives an empty handle rather than a throw.
    EXPECT_TRUE(level.CreateObject(nullptr, &placement).IsNull());
}

TEST_F(FactoryTest, KindsWithoutAClassMakeNothing)
{
    Game::Level& level = LoadLevel(1);
    Game::GameObjectEditor placement;
    // A house gives the same empty handle as an unknown id, so the result alone cannot tell the
    // two apart. The log does: an unknown id is reported there, id 13 is not.
    EXPECT_TRUE(level.CreateObject(Kind("Objects\\Buildings\\House1"), &placement).IsNull());
    const std::string log = Log();
    EXPECT_EQ(log.find("type id 13"), std::string::npos) << "houses are built, not placed";
}

TEST_F(FactoryTest, APlainKindWithoutItsPictureNamesThePicture)
{
    Game::Level& level = LoadLevel(1);
    // A bare ObjectEditor has type id 2, the plain kind, so the factory goes on to load its
    // picture.
    Game::ObjectEditor kind;
    kind.ImagePath = String("Objects\\nothing_here");
    Game::GameObjectEditor placement;
    try {
        level.CreateObject(&kind, &placement);
        FAIL() << "no throw";
    } catch (const ProgramError& error) {
        // The message holds the full path, with "Data\Images\" put before the ImagePath of the
        // descriptor, so the missing picture can be found from the error alone.
        EXPECT_NE(std::string(error.what()).find("Data\\Images\\Objects\\nothing_here"),
                  std::string::npos)
            << error.what();
    }
    // The picture is loaded before the placement is linked, so a throw leaves the placement as it
    // was. Linking first would leave it pointing to a kind for which no object exists.
    EXPECT_EQ(placement.TypeDescriptor, nullptr) << "nothing is linked";
}

} // namespace
