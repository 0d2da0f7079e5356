// Records read from documents in both forms, and the whole tree written and
// read back.
#include "MetadataTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace metadatatest;
using xmlbintest::Int;
using xmlbintest::TestDocument;
using xmlbintest::Text;

// Builds settings documents element by element, reads them into records in the binary and the text
// form, and checks which values arrive and which are passed over. Simple adds one finished name
// and value element, and CraftedBuilding uses it for a document full of odd elements that one test
// reads in both forms. The last test sends a whole tree through the writer and back through the
// reader. Names are compared with global tables, so each test calls UseFieldKindNames before it
// reads.
TestDocument& Simple(TestDocument& doc, std::u16string name, std::u16string value)
{
    return doc.Start("simplefield", {Text("name", std::move(name)), Text("value", std::move(value))})
        .End();
}

// Building fields with every kind of element a reader must get past.
TestDocument CraftedBuilding()
{
    TestDocument doc;
    doc.Start("Building");
    Simple(doc, u"Unknown", u"1");
    doc.Start("field", {Text("name", u"FireRange")}).End();      // a field for a number
    doc.Start("list", {Text("name", u"LightSources")}).End();    // keeps going after
    doc.Start("simplelist", {Text("name", u"SmokeParticles")}); // a point list for a record list
    // The first End closes the point, the second the list opened above it.
    doc.Start("simplefield", {Text("value", u"1; 1")}).End().End();
    doc.Start("group").Start("inner"); // children, no attributes
    // This 9 lies inside two elements that match no field. The two further Ends close inner and
    // group, so the next element is back at the building's own level.
    Simple(doc, u"FireRange", u"9").End().End();
    // The value arrives before the reader knows which field it is for, so IceOffset stays at its
    // zero point.
    doc.Start("simplefield", {Text("value", u"3; 3"), Text("name", u"IceOffset")}).End();
    // The binary form gives 1; 2 and then x, and an unreadable point leaves the earlier one in
    // place.
    doc.Start("simplefield",
              {Text("name", u"SnowOffset"), Text("value", u"1; 2"), Text("value", u"x")})
        .End();
    doc.Start("field", {Text("name", u"Image")});
    Simple(doc, u"path", u"wrong");
    Simple(doc, u"Path", u"data\\images\\objects\\house\\idle").End();
    // DecorationsOffest is the name the record knows. The 8; 8 under the other spelling is
    // skipped, and of 5; 5 and 6; 7 the later one stays.
    Simple(doc, u"DecorationsOffest", u"5; 5");
    Simple(doc, u"DecorationsOffset", u"8; 8");
    Simple(doc, u"DecorationsOffest", u"6; 7");
    doc.Start("list", {Text("name", u"FireParticles")});
    doc.Start("field");
    Simple(doc, u"Name", u"first").End();
    // A simple field where the list expects a record still adds an item, but one without a name,
    // so the list ends with three.
    Simple(doc, u"Name", u"second");
    doc.Start("field");
    Simple(doc, u"Name", u"third").End();
    doc.End();
    // A comma works as the decimal point, so this reads as 2.5. Standing after the odd elements,
    // it also shows that the reader has not lost its depth.
    Simple(doc, u"FireRange", u"2,5");
    doc.Start("field", {Text("name", u"NullPhaseFlag")});
    Simple(doc, u"Delay", u"0.5").End();
    doc.End();
    return doc;
}

// Fills some fields before the read, so that the checks can tell what a read resets from what it
// keeps. The flag's offset of 4; 4 goes back to zero, while its path, which the document does not
// give, stays. snowOffset is a parameter because it is the one value on which the two forms
// differ.
void ExpectCraftedBuildingRead(const std::string& bytes, const Game::IntPoint& snowOffset)
{
    BuildingFields building;
    building.Broken.Path = String("kept");
    building.NullPhaseFlag.Path = String("flag");
    building.NullPhaseFlag.Offset = {4, 4};
    building.LightSources.Append(std::make_unique<LightSource>());
    ReadBytes(bytes, building);

    EXPECT_FLOAT_EQ(building.FireRange, 2.5f) << "the last field is still read";
    EXPECT_EQ(building.LightSources.Count(), 0);
    EXPECT_EQ(building.SmokeParticles.Count(), 0);
    EXPECT_EQ(building.IceOffset, Game::IntPoint{}) << "value before name";
    EXPECT_EQ(building.SnowOffset, snowOffset);
    EXPECT_EQ(building.Image.Path, String("data\\images\\objects\\house\\idle"));
    EXPECT_EQ(building.DecorationsOffest, (Game::IntPoint{6, 7}));
    ASSERT_EQ(building.FireParticles.Count(), 3);
    EXPECT_EQ(building.FireParticles.At(0)->Name, String("first"));
    EXPECT_TRUE(building.FireParticles.At(1)->Name.IsEmpty());
    EXPECT_EQ(building.FireParticles.At(2)->Name, String("third"));
    // The item made from the odd child is linked too: the item to its list, the list to its
    // building.
    EXPECT_EQ(building.FireParticles.At(1)->Parent, &building.FireParticles);
    EXPECT_EQ(building.FireParticles.Parent, &building);
    EXPECT_EQ(building.Broken.Path, String("kept")) << "texts are not reset";
    EXPECT_EQ(building.NullPhaseFlag.Path, String("flag"));
    EXPECT_EQ(building.NullPhaseFlag.Offset, Game::IntPoint{}) << "numbers are";
    EXPECT_FLOAT_EQ(building.NullPhaseFlag.Delay, 0.5f);
}

TEST(MetadataDocument, ReadsWhatItKnowsAndSkipsTheRestInBothForms)
{
    UseFieldKindNames();
    const TestDocument doc = CraftedBuilding();
    ExpectCraftedBuildingRead(doc.Binary(), {1, 2});
    // Text attributes of one name all carry the last value, here unreadable.
    ExpectCraftedBuildingRead(doc.Xml(), {0, 0});
}

// An integer in place of the value's text leaves Time at 0, while an integer in place of the name
// raises ProgramError. Attributes have types only in the binary form, so only that form is read
// here.
TEST(MetadataDocument, ANameThatIsNotTextEndsTheReadAndAValueThatIsNotTextIsDropped)
{
    UseFieldKindNames();
    TestDocument dropped;
    dropped.Start("m").Start("simplefield", {Text("name", u"Time"), Int("value", 5)}).End().End();
    Lightning lightning;
    ReadBytes(dropped.Binary(), lightning);
    EXPECT_EQ(lightning.Time, 0);

    TestDocument raising;
    raising.Start("m").Start("simplefield", {Int("name", 1), Text("value", u"5")}).End().End();
    EXPECT_THROW(ReadBytes(raising.Binary(), lightning), ProgramError);
}

TEST(MetadataDocument, TextNamesInAnyCaseBinaryNamesOnlyInLowerCase)
{
    UseFieldKindNames();
    const std::string text = "<Level><SimpleField Name=\"BonusBarMaxTime\" Value=\"30\"/></Level>";
    Level level;
    ReadBytes(text, level);
    EXPECT_EQ(level.BonusBarMaxTime, 30);

    MetadataReader reader; // the binary name table keeps the case it was given
    reader.OnName(String("SimpleField"), 4);
    reader.OnName(String("value"), 5);
    reader.OnName(String(""), 6);
    // SimpleField does not match the lower-case name, so its id stays at -1.
    EXPECT_EQ(reader.SimpleFieldId, -1);
    EXPECT_EQ(reader.ValueId, 5);
    // A name given again moves to the later id, here from 5 to 7.
    reader.OnName(String("value"), 7);
    EXPECT_EQ(reader.ValueId, 7);
}

// Ruins takes the 3 from its own element. DruidHut has its building fields one level deeper, so
// the 5 inside BuildingFields counts and not the 4 directly under DruidHut.
TEST(MetadataDocument, RuinsHoldTheBuildingFieldsThemselvesTheDruidHutInAHolder)
{
    UseFieldKindNames();
    TestDocument doc;
    doc.Start("b").Start("field", {Text("name", u"Ruins")});
    Simple(doc, u"FireRange", u"3");
    doc.End().Start("field", {Text("name", u"DruidHut")});
    Simple(doc, u"FireRange", u"4");
    doc.Start("field", {Text("name", u"BuildingFields")});
    Simple(doc, u"FireRange", u"5");
    doc.End().End().End();
    Buildings buildings;
    ReadBytes(doc.Binary(), buildings);
    EXPECT_FLOAT_EQ(buildings.Ruins.FireRange, 3.0f);
    EXPECT_FLOAT_EQ(buildings.DruidHut.BuildingFields.FireRange, 5.0f);
}

TEST(MetadataDocument, TheWholeTreeWrittenAndReadBackIsEqual)
{
    UseFieldKindNames();
    auto filled = std::make_unique<Metadata>();
    Filler filler;
    filled->Fields(filler);
    auto fresh = std::make_unique<Metadata>();
    const std::vector<std::string> defaults = ValuesOf(*fresh);
    // Guards against a walk that visits few fields or none, when the comparisons below would agree
    // without testing anything.
    ASSERT_GT(defaults.size(), 700u);

    auto read = std::make_unique<Metadata>();
    ReadBytes(BinaryOf(*filled), *read);
    EXPECT_EQ(ValuesOf(*read), ValuesOf(*filled));

    // A tree of defaults writes every field too, so reading it over the
    // filled one gives the defaults, texts and named values included.
    ReadBytes(BinaryOf(*fresh), *read);
    EXPECT_EQ(ValuesOf(*read), defaults);
}

} // namespace
