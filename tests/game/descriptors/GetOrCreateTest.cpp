// Getting descriptors by class and name.
#include "DescriptorTest.h"

#include "descriptors/FontEditor.h"
#include "descriptors/KindEditor.h"
#include "descriptors/LevelEditor.h"

namespace {

using namespace descriptortest;

// The static GetOrCreate calls take nothing but a name, so they reach the registry through
// gEditorsManager. SetUp points that at `registry`, so descriptors put in by Add and descriptors
// asked for by class meet in one list.
class GetOrCreate : public DescriptorTest {
protected:
    // The registry takes ownership of the new descriptor. The pointer returned is borrowed, and it
    // dangles once a misfit under that name is replaced.
    template <class T> T* Add(const char* name)
    {
        return static_cast<T*>(registry->AddEditor(String(name), std::make_unique<T>()));
    }
};

TEST_F(GetOrCreate, AnEmptyNameGivesNothing)
{
    EXPECT_EQ(Game::HouseEditor::GetOrCreate(String()), nullptr);
    EXPECT_EQ(Game::GameObjectEditor::GetOrCreate(String()), nullptr);
    EXPECT_EQ(registry->Editors.Count(), 0);
}

TEST_F(GetOrCreate, ANewNameIsRegisteredInOrder)
{
    Add<Game::TreeEditor>("A");
    Add<Game::TreeEditor>("C");
    Game::HouseEditor* house = Game::HouseEditor::GetOrCreate(String("B"));
    EXPECT_EQ(registry->Editors.Count(), 3);
    // Entries are kept sorted by name, not by time of adding: "B" came last, yet it stands at
    // index 1 between "A" and "C".
    EXPECT_EQ(registry->Editors.EntryAt(1).value, house);
    EXPECT_EQ(house->Name, String("B"));
    EXPECT_EQ(house->UsedPoints.Count(), 1);

    Game::GameObjectEditor* placed = Game::GameObjectEditor::GetOrCreate(String("P"));
    EXPECT_EQ(placed->FileIndex, 0);
    EXPECT_EQ(placed->Size, 1.0f);
    // Names are case-sensitive, so "p" makes a second descriptor beside "P" and the count goes
    // from 3 to 5.
    EXPECT_EQ(Game::GameObjectEditor::GetOrCreate(String("p")) == placed, false);
    EXPECT_EQ(registry->Editors.Count(), 5);
}

TEST_F(GetOrCreate, AFittingDescriptorComesBackUntouched)
{
    Game::TreeEditor* tree = Game::TreeEditor::GetOrCreate(String("Oak"));
    tree->TouchWidth = 40.0f;
    EXPECT_EQ(Game::TreeEditor::GetOrCreate(String("Oak")), tree);
    EXPECT_EQ(tree->TouchWidth, 40.0f);

    Game::HouseEditor* house = Add<Game::HouseEditor>("House");
    // A descriptor fits when its class is the one asked for or derives from it, so a house answers
    // for ObjectEditor.
    EXPECT_EQ(Game::ObjectEditor::GetOrCreate(String("House")), house);
    Game::FontEditor* font = Add<Game::FontEditor>("Label");
    EXPECT_EQ(Game::GameObjectEditor::GetOrCreate(String("Label")), font);
    Game::LevelEditor* level = Add<Game::LevelEditor>("Levels\\map");
    EXPECT_EQ(Game::LevelEditor::GetOrCreate(String("Levels\\map")), level);
}

// The misfit is freed and a descriptor of the class with its presets takes
// its place under the same name.
TEST_F(GetOrCreate, AMisfitIsReplaced)
{
    Add<Game::GameObjectEditor>("Thing")->X = 5;
    Game::ObjectEditor* kind = Game::ObjectEditor::GetOrCreate(String("Thing"));
    EXPECT_EQ(kind->GetType(), 2);
    EXPECT_EQ(kind->Name, String("Thing"));

    Game::StoneFactoryEditor* stone = Add<Game::StoneFactoryEditor>("Objects\\Buildings\\Stone");
    stone->TouchWidth = 10.0f;
    // Two names are registered here, "Thing" and the stone factory. Replacing must leave the count
    // at 2.
    const int32_t count = registry->Editors.Count();
    Game::FoodFactoryEditor* food =
        Game::FoodFactoryEditor::GetOrCreate(String("Objects\\Buildings\\Stone"));
    EXPECT_EQ(food->GetType(), 15);
    // The 10 set on the stone factory is not carried over. `stone` points to a freed descriptor by
    // now and must not be read.
    EXPECT_EQ(food->TouchWidth, 0.0f);
    EXPECT_TRUE(food->HasSelection);
    EXPECT_EQ(food->Name, String("Objects\\Buildings\\Stone"));
    EXPECT_EQ(registry->Editors.Count(), count);

    // Fitting works one way only: a FontEditor serves as a GameObjectEditor, but a plain
    // GameObjectEditor asked for as a font is replaced.
    Add<Game::GameObjectEditor>("Label");
    EXPECT_EQ(Game::FontEditor::GetOrCreate(String("Label"))->GetType(), 4);
    Add<Game::TreeEditor>("Tree");
    EXPECT_EQ(Game::HouseEditor::GetOrCreate(String("Tree"))->GetType(), 13);
}

} // namespace
