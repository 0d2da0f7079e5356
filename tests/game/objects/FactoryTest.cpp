// The object factory: which class a kind makes, by type id and variant; the
// plain kind's animated picture bound to both descriptors; the kinds that
// make nothing, silently or with a log line.
#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/KindEditor.h"
#include "factory/ObjectFactory.h"
#include "framework/core/ProgramError.h"
#include "objects/AnimationObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using leveltest::LevelFixture;

TEST(FactoryClasses, TypeAndVariantPickTheClass)
{
    struct Case {
        int32_t type;
        int32_t variant;
        const char* made;
    };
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
        EXPECT_EQ(made == nullptr ? std::string("nothing") : std::string(made),
                  c.made == nullptr ? std::string("nothing") : std::string(c.made))
            << c.type << " variant " << c.variant;
    }
}

class FactoryTest : public LevelFixture {
protected:
    static Game::ObjectEditor* Kind(const char* name)
    {
        return dynamic_cast<Game::ObjectEditor*>(Game::gEditorsManager->Find(String(name)));
    }
};

TEST_F(FactoryTest, APlainKindBecomesAPictureBoundToBothDescriptors)
{
    Game::Level& level = LoadLevel(1);
    Game::GameObjectEditor placement;
    placement.X = 40;
    placement.Y = 50;
    Game::ObjectEditor* board = Kind("Objects\\03_comics");
    ASSERT_NE(board, nullptr);
    const Handle made = level.CreateObject(board, &placement);
    auto* object = Game::ObjectAs<Game::AnimationObject>(made);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->typeDescriptor, board);
    EXPECT_EQ(object->instanceDescriptor, &placement);
    EXPECT_EQ(placement.TypeDescriptor, board) << "the placement is linked to the kind";
    EXPECT_EQ(object->x, 40.0f) << "bounds from the placement, after the links";
    EXPECT_EQ(object->h, 128.0f);
    EXPECT_TRUE(level.CreateObject(nullptr, &placement).IsNull());
}

TEST_F(FactoryTest, KindsWithoutAClassMakeNothing)
{
    Game::Level& level = LoadLevel(1);
    Game::GameObjectEditor placement;
    EXPECT_TRUE(level.CreateObject(Kind("Objects\\Buildings\\House1"), &placement).IsNull());
    const std::string log = Log();
    EXPECT_EQ(log.find("type id 13"), std::string::npos) << "houses are built, not placed";
}

TEST_F(FactoryTest, APlainKindWithoutItsPictureNamesThePicture)
{
    Game::Level& level = LoadLevel(1);
    Game::ObjectEditor kind;
    kind.ImagePath = String("Objects\\nothing_here");
    Game::GameObjectEditor placement;
    try {
        level.CreateObject(&kind, &placement);
        FAIL() << "no throw";
    } catch (const ProgramError& error) {
        EXPECT_NE(std::string(error.what()).find("Data\\Images\\Objects\\nothing_here"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(placement.TypeDescriptor, nullptr) << "nothing is linked";
}

} // namespace
