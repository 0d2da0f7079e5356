// What the descriptors read from their elements, in both forms.
#include "DescriptorTest.h"

#include "descriptors/FontEditor.h"
#include "descriptors/KindEditor.h"
#include "descriptors/LevelEditor.h"
#include "framework/core/ProgramError.h"

#include <vector>

namespace {

using namespace descriptortest;

// Copies the list into a standard vector, so that a test can compare it with a literal list in one
// check, count and order included.
std::vector<int32_t> Values(const Array<int32_t>& list)
{
    return std::vector<int32_t>(list.begin(), list.end());
}

// Does the same for points, where a wrong coordinate, a missing point or a changed order fails the
// comparison.
std::vector<IntPoint> Points(const Array<IntPoint>& list)
{
    return std::vector<IntPoint>(list.begin(), list.end());
}

using DescriptorRecords = DescriptorFormTest;

// Empty has no attributes beyond name and type and so shows the defaults, while Tree sets many of
// them and has children of each point kind. The children are read in order, and that matters for
// used points, which may lean on the index given by an earlier one.
TEST_P(DescriptorRecords, KindsReadTheirAttributesAndChildrenAtAnyDepth)
{
    TestDocument file;
    file.Start("editor", {Name(u"Empty"), Type(13)}).End();
    // The attributes mix whole numbers and fractions on purpose: selectiony is read as a whole
    // number, the hot spot and touch values as floats. The image attribute is not one this kind
    // reads, so ImagePath stays empty.
    file.Start("editor", {Name(u"Tree"), Type(9), Float("hotspotx", 0.25f), Float("touchx", -4),
                          Float("touchwidth", 30), Int("selectiony", -7),
                          Float("selectionsize", 1.5f), Bool("selectionoverlap", true),
                          Bool("lock", true), Float("depth", 2), Text("image", u"ignored")});
    file.Start("used", {Int("x", 9), Int("y", 9)}).End(); // no index yet: dropped
    file.Start("used", {Int("x", 1), Int("y", 2), Int("index", 1)}).End();
    // Without an index of its own this point joins list 1 like the one before it, and its missing
    // y reads as 0, which gives 3, 0.
    file.Start("used", {Int("x", 3)}).End();                               // the index before it
    file.Start("used", {Int("x", 5), Int("y", 6), Int("index", 2)}).End(); // no third list
    // A used point inside a group counts as well. Its index of 0 moves the reading back to the
    // first list, which gets 7, 8 as its single point.
    file.Start("group").Start("used", {Int("x", 7), Int("y", 8), Int("index", 0)}).End().End();
    file.Start("workerpoint", {Int("x", 10), Int("y", 11)}).End();
    file.Start("workerpoint", {Int("x", 12), Int("y", 13), Int("index", 5)}).End();
    file.Start("enterpoint", {Int("x", 14), Int("y", 15), Int("orientation", 2)}).End();
    file.End();
    Load("Data\\settings\\objects.bin", file);

    const auto* empty = FindAs<Game::HouseEditor>("Empty");
    EXPECT_EQ(empty->TouchWidth, 0.0f);
    // An unset hot spot is the middle, 0.5 both ways, and not 0. Tree sets just the x part and
    // keeps 0.5 for y.
    EXPECT_EQ(empty->HotSpotX, 0.5f);
    EXPECT_EQ(empty->HotSpotY, 0.5f);
    EXPECT_EQ(empty->SelectionSize, 1.0f);
    EXPECT_EQ(empty->UsedPoints.At(0).Count(), 0);
    EXPECT_EQ(empty->WorkerPoints.Count(), 0);

    const auto* tree = FindAs<Game::TreeEditor>("Tree");
    EXPECT_EQ(tree->HotSpotX, 0.25f);
    EXPECT_EQ(tree->HotSpotY, 0.5f);
    EXPECT_EQ(tree->TouchX, -4.0f);
    EXPECT_EQ(tree->TouchWidth, 30.0f);
    EXPECT_EQ(tree->SelectionY, -7);
    EXPECT_EQ(tree->SelectionSize, 1.5f);
    EXPECT_TRUE(tree->SelectionOverlap);
    EXPECT_TRUE(tree->Lock);
    EXPECT_EQ(tree->Depth, 2.0f);
    EXPECT_TRUE(tree->ImagePath.IsEmpty());
    EXPECT_EQ(Points(tree->UsedPoints.At(0)), (std::vector<IntPoint>{{7, 8}}));
    EXPECT_EQ(Points(tree->UsedPoints.At(1)), (std::vector<IntPoint>{{1, 2}, {3, 0}}));
    ASSERT_EQ(tree->WorkerPoints.Count(), 2);
    // A point without an orientation gets 4. The index on the second worker point has no effect,
    // as these points form one list in file order.
    EXPECT_EQ(tree->WorkerPoints.At(0), (Game::DescriptorPoint{10, 11, 4, false}));
    EXPECT_EQ(tree->WorkerPoints.At(1), (Game::DescriptorPoint{12, 13, 4, false}));
    ASSERT_EQ(tree->EnterPoints.Count(), 1);
    EXPECT_EQ(tree->EnterPoints.At(0), (Game::DescriptorPoint{14, 15, 2, false}));
}

// Plain gives the value of each field when its attribute is absent, and Placed sets the attributes
// to values unlike those defaults, so a field that is not read shows up.
TEST_P(DescriptorRecords, PlacedObjectsReadTheirAttributes)
{
    TestDocument file;
    file.Start("editor", {Name(u"Plain"), Type(3)}).End();
    file.Start("editor", {Name(u"Placed"),
                          Type(3),
                          Int("x", -20),
                          Int("y", 30),
                          Float("rotation", 90),
                          Float("size", 0.5f),
                          Bool("flip", true),
                          Bool("moss", true),
                          Int("order", 4),
                          Float("range", 12),
                          Text("tag", u"gate"),
                          Int("colorr", 300),
                          Int("colorg", 20),
                          Int("colorb", 30),
                          Float("alpha", 0.75f),
                          Float("delay", 3),
                          Int("recourcesbuytype", 2),
                          Int("resourcesbuytype", 9),
                          Int("resourcessale", 40),
                          Int("orientation_real", 3),
                          Text("srcpath", u"data\\x.png"),
                          Int("layer", 2),
                          Int("treasure", 1)});
    file.Start("treasurelist", {Int("treasure", 2)}).End();
    file.Start("group").Start("treasurelist", {Int("treasure", 3)}).End().End();
    file.End();
    Load("Data\\settings\\editors.bin", file);

    const auto* plain = FindAs<Game::GameObjectEditor>("Plain");
    EXPECT_EQ(plain->Size, 1.0f);
    EXPECT_EQ(plain->Delay, 2.0f);
    // Order, Building and Layer use -1 for not set, as 0 is a value a file could give.
    EXPECT_EQ(plain->Order, -1);
    EXPECT_EQ(plain->Building, -1);
    EXPECT_EQ(plain->Layer, -1);
    EXPECT_EQ(plain->Alpha, 1.0f);
    EXPECT_EQ(plain->TintColor, (Color{255, 255, 255, 255}));
    EXPECT_TRUE(plain->Visible);
    EXPECT_EQ(plain->TypeDescriptor, nullptr);

    const auto* placed = FindAs<Game::GameObjectEditor>("Placed");
    EXPECT_EQ(placed->X, -20);
    EXPECT_EQ(placed->Y, 30);
    EXPECT_EQ(placed->Rotation, 90.0f);
    EXPECT_EQ(placed->Size, 0.5f);
    EXPECT_TRUE(placed->Flip);
    EXPECT_TRUE(placed->Moss);
    EXPECT_FALSE(placed->Hidden);
    EXPECT_EQ(placed->Order, 4);
    EXPECT_EQ(placed->Range, 12.0f);
    EXPECT_EQ(placed->Tag, String("gate"));
    // The red attribute fills the blue byte, as the stored files expect.
    EXPECT_EQ(placed->TintColor, (Color{30, 20, 44, 255}));
    EXPECT_EQ(placed->Alpha, 0.75f);
    EXPECT_EQ(placed->Delay, 3.0f);
    EXPECT_EQ(placed->ResourcesBuyType, 2);
    EXPECT_EQ(placed->ResourcesSale, 40);
    EXPECT_EQ(placed->OrientationReal, 3);
    EXPECT_EQ(placed->SrcPath, String("data\\x.png"));
    EXPECT_EQ(placed->Layer, 2);
    // The object's own treasure attribute comes first, then the treasurelist children in file
    // order, whether they stand directly inside or in a group.
    EXPECT_EQ(Values(placed->Treasures), (std::vector<int32_t>{1, 2, 3}));
}

// A placed child takes as its kind the object-type descriptor its name
// registers; anything else leaves it without one.
TEST_P(DescriptorRecords, LevelChildrenAndTheirKinds)
{
    TestDocument objects;
    objects.Start("editor", {Name(u"Oak"), Type(9)}).End();
    objects.Start("editor", {Name(u"Placed"), Type(3)}).End();
    // The objects are loaded ahead of the level, so their names are registered when the level's
    // children look for their kinds. This makes them file 0 and the level file 1.
    Load("Data\\settings\\objects.bin", objects);

    TestDocument level;
    level.Start("editor", {Name(u"Levels\\level_05"), Type(1)});
    level.Start("editor", {Name(u"Oak"), Type(3), Int("x", 1)}).End();
    level.Start("editor", {Name(u"Placed"), Type(3), Int("x", 2)}).End();
    level.Start("editor", {Name(u"Nobody"), Type(3), Int("x", 3)}).End();
    level.Start("editor", {Type(4), Int("x", 4)}).End();
    level.Start("editor", {Name(u"Oak"), Type(2)}).End(); // read and dropped
    // An element of type 0 makes no object, but the placed child inside it still counts and
    // becomes the level's fifth.
    level.Start("editor", {Name(u"Oak"), Type(0)});       // passed over
    level.Start("editor", {Name(u"Oak"), Type(3), Int("x", 5)}).End().End();
    level.Start("editor", {Name(u"Oak"), Type(147)}).End();
    level.End();
    Load("Data\\settings\\Levels\\level_05.bin", level);

    const auto* read = FindAs<Game::LevelEditor>("Levels\\level_05");
    ASSERT_NE(read, nullptr);
    // Five of the eight children are kept. The two Oak elements of type 2 and type 0 and the last
    // one, of type 147, leave no object.
    ASSERT_EQ(read->Objects.Count(), 5);
    const Game::ObjectEditor* oak = FindAs<Game::ObjectEditor>("Oak");
    // Only the first and the fifth find a kind. Placed is registered but is itself a placed object
    // and not an object type, Nobody is not registered, and the fourth has no name to look for.
    const std::vector<const Game::ObjectEditor*> kinds = {oak, nullptr, nullptr, nullptr, oak};
    for (int32_t i = 0; i < 5; ++i) {
        // The kept children were given x from 1 to 5 in file order, so this check shows that the
        // order is kept and that no dropped one slipped in.
        EXPECT_EQ(read->Objects.At(i)->X, i + 1);
        EXPECT_EQ(read->Objects.At(i)->TypeDescriptor, kinds[size_t(i)]) << i;
        // The nameless child of type 4 carries the level file's number, 1, while the other four
        // hold 0.
        EXPECT_EQ(read->Objects.At(i)->FileIndex, i == 3 ? 1 : 0);
    }
    EXPECT_NE(dynamic_cast<Game::FontEditor*>(read->Objects.At(3)), nullptr);
    // The three entries are Oak, Placed and the level. The level's children belong to its own list
    // and are not registered, which is why they may repeat a name.
    EXPECT_EQ(registry->Editors.Count(), 3);
}

INSTANTIATE_TEST_SUITE_P(Forms, DescriptorRecords, testing::Values(Form::Text, Form::Binary),
                         FormName);

// Stored kinds only the binary form has.
TEST_F(DescriptorTest, StoredKindsMeetTheAccessors)
{
    TestDocument integer;
    // A whole number is accepted where a float is wanted, so the hot spot becomes 1.0.
    integer.Start("editor", {Name(u"Kind"), Type(2), Int("hotspotx", 1), I16("x", -3)}).End();
    Load("Data\\settings\\objects.bin", integer, Form::Binary);
    EXPECT_EQ(FindAs<Game::ObjectEditor>("Kind")->HotSpotX, 1.0f);

    TestDocument floating;
    // The other way round is refused even for a float without a fraction, such as 1: what counts
    // is the kind that was stored, not the value.
    floating.Start("editor", {Name(u"Float"), Type(2), Float("selectionx", 1)}).End();
    EXPECT_THROW(Load("Data\\settings\\texts.bin", floating, Form::Binary), ProgramError);
    TestDocument number;
    // A number is not turned into text for the tag, and below a stored bool is not taken as a
    // float for alpha.
    number.Start("editor", {Name(u"Number"), Type(3), Int("tag", 1)}).End();
    EXPECT_THROW(Load("Data\\settings\\editors.bin", number, Form::Binary), ProgramError);
    TestDocument byte;
    byte.Start("editor", {Name(u"Byte"), Type(3), Bool("alpha", true)}).End();
    EXPECT_THROW(Load("Data\\settings\\byte.bin", byte, Form::Binary), ProgramError);
    // Each bad value has a file and path of its own, because the first error ends a file and a
    // path once tried is not read again. None of the three left a descriptor behind, so Kind is
    // still the single entry.
    EXPECT_EQ(registry->Editors.Count(), 1);
}

} // namespace
