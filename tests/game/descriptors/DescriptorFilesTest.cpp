// Descriptor files as the registry loads them, in both forms.
#include "DescriptorTest.h"

#include "descriptors/FontEditor.h"
#include "descriptors/KindEditor.h"
#include "descriptors/LevelEditor.h"
#include "framework/core/ProgramError.h"

#include <vector>

namespace {

using namespace descriptortest;

// The names come in the order in which the registry walks its entries. Callers compare whole
// lists, so a name too many, one missing or a changed order fails alike.
std::vector<std::string> Names(const Game::EditorsManager& registry)
{
    std::vector<std::string> names;
    for (const auto& entry : registry.Editors) {
        names.push_back(entry.key.Chars());
    }
    return names;
}

using DescriptorFiles = DescriptorFormTest;

// Descriptors stand at any depth outside other descriptors; an element
// without a name, with a type of 0 or one without a class makes nothing, and
// the descriptors inside it count on their own.
TEST_P(DescriptorFiles, FindsDescriptorsOutsideOtherDescriptors)
{
    TestDocument file;
    file.Start("Root").Start("Group").Start("editor", {Name(u"A"), Type(2)}).End().End();
    file.Start("editor", {Type(9)}).Start("editor", {Name(u"B"), Type(9)}).End().End();
    file.Start("editor", {Name(u"C"), Type(0)}).Start("editor", {Name(u"D"), Type(13)}).End().End();
    file.Start("editor", {Name(u"E"), Type(31)}).End();
    file.Start("editor", {Name(u"F"), Type(2)}).Start("editor", {Name(u"G"), Type(2)}).End().End();
    file.End();
    // The result of a load is the file's number, counted from 0, and the descriptors carry it as
    // their FileIndex.
    ASSERT_EQ(Load("Data\\settings\\objects.bin", file), 0);
    EXPECT_EQ(Names(*registry), (std::vector<std::string>{"A", "B", "D", "F"}));
    EXPECT_NE(FindAs<Game::TreeEditor>("B"), nullptr);
    EXPECT_NE(FindAs<Game::HouseEditor>("D"), nullptr);
    EXPECT_EQ(FindAs<Game::ObjectEditor>("F")->Name, String("F"));
    EXPECT_EQ(Find("A")->FileIndex, 0);
}

TEST_P(DescriptorFiles, EachPathIsReadOnce)
{
    TestDocument editors;
    editors.Start("editor", {Name(u"Placed"), Type(3)}).End();
    TestDocument texts;
    texts.Start("editor", {Name(u"Label"), Type(4)}).End();
    TestDocument objects;
    objects.Start("editor", {Name(u"Kind"), Type(10)}).End();
    // A refused load takes no number: after this -1 the next file is still number 0.
    EXPECT_EQ(registry->LoadEditorsFile(String()), -1);
    EXPECT_EQ(Load("Data\\settings\\editors.bin", editors), 0);
    EXPECT_EQ(Load("Data\\settings\\texts.bin", texts), 1);
    EXPECT_EQ(Load("Data\\settings\\objects.bin", objects), 2);
    EXPECT_EQ(Find("Placed")->FileIndex, 0);
    EXPECT_EQ(Find("Label")->FileIndex, 1);
    EXPECT_EQ(Find("Kind")->FileIndex, 2);

    // A known path gives back its old number without a second read, which would raise because
    // Placed is already registered.
    EXPECT_EQ(registry->LoadEditorsFile(String("Data\\settings\\editors.bin")), 0);
    EXPECT_EQ(registry->Editors.Count(), 3);
    // The file layer finds another spelling, so it is read again.
    EXPECT_THROW(registry->LoadEditorsFile(String("Data\\Settings\\EDITORS.bin")), ProgramError);
    EXPECT_EQ(registry->FindLoadedFile(String("Data\\Settings\\EDITORS.bin")), 3);
    EXPECT_EQ(registry->Editors.Count(), 3);

    const String missing("Data\\settings\\Levels\\level_02.bin");
    // A file that is not there raises nothing and still takes a number. The path is then
    // remembered as read, so the file written below is not picked up; reading it would raise, as
    // Label is taken.
    EXPECT_EQ(registry->LoadEditorsFile(missing), 4);
    WriteWork("data/settings/levels/level_02.bin", texts.Xml());
    EXPECT_EQ(registry->LoadEditorsFile(missing), 4);
    EXPECT_EQ(registry->Editors.Count(), 3);
    EXPECT_EQ(registry->LoadedFiles.Count(), 5);
}

// Both files hold the same descriptor name. The one from level_07.bin is registered under its
// file's name, which leaves Levels\map free for the one from map.bin, so the two don't clash. The
// plain 7.bin leaves its descriptor's name as written.
TEST_P(DescriptorFiles, LevelsAreNamedByTheirFileNumber)
{
    TestDocument level;
    level.Start("editor", {Name(u"Levels\\map"), Type(1)}).End();
    Load("Data\\settings\\Levels\\level_07.bin", level);
    Load("Data\\settings\\Levels\\map.bin", level);
    TestDocument shortName;
    shortName.Start("editor", {Name(u"Short"), Type(1)}).End();
    Load("7.bin", shortName);
    EXPECT_EQ(Names(*registry),
              (std::vector<std::string>{"Levels\\level_07", "Levels\\map", "Short"}));
    EXPECT_EQ(Find("Levels\\level_07")->FileIndex, 0);
    EXPECT_EQ(Find("Levels\\map")->FileIndex, 1);
}

// The second descriptor is read, then refused and freed; what came before
// stays.
TEST_P(DescriptorFiles, ANameTwiceRaisesAfterTheFirstRegisters)
{
    TestDocument file;
    file.Start("editors");
    file.Start("editor", {Name(u"Same"), Type(13), Float("touchx", 3)}).End();
    file.Start("editor", {Name(u"Same"), Type(13), Float("touchx", 5)});
    file.Start("used", {Int("x", 1), Int("y", 2), Int("index", 0)}).End().End();
    file.Start("editor", {Name(u"Later"), Type(13)}).End();
    file.End();
    EXPECT_THROW(Load("Data\\settings\\objects.bin", file), ProgramError);
    EXPECT_EQ(Names(*registry), std::vector<std::string>{"Same"});
    // The touch value is still 3 from the first descriptor, so the refused one with 5 has changed
    // nothing.
    EXPECT_EQ(FindAs<Game::HouseEditor>("Same")->TouchX, 3.0f);
    // The file keeps its number although its load raised, so asking for it again would not read it
    // again.
    EXPECT_EQ(registry->FindLoadedFile(String("Data\\settings\\objects.bin")), 0);
}

// The attribute selectionx takes whole numbers, so 1.5 raises in both forms. Descriptors are
// registered one by one as they are read: Good is already in, Bad is not, and Never is not
// reached.
TEST_P(DescriptorFiles, ABadValueEndsTheFile)
{
    TestDocument file;
    file.Start("editor", {Name(u"Good"), Type(2)}).End();
    file.Start("editor", {Name(u"Bad"), Type(2), Float("selectionx", 1.5f)}).End();
    file.Start("editor", {Name(u"Never"), Type(2)}).End();
    EXPECT_THROW(Load("Data\\settings\\objects.bin", file), ProgramError);
    EXPECT_EQ(Names(*registry), std::vector<std::string>{"Good"});
}

// Each DescriptorFiles test runs twice, once on the text form and once on the binary form of the
// same document.
INSTANTIATE_TEST_SUITE_P(Forms, DescriptorFiles, testing::Values(Form::Text, Form::Binary),
                         FormName);

// The name table in UTF-16 with the name given its capitals.
std::string WithName(std::string bytes, const std::string& lower, const std::string& written)
{
    std::string from, to;
    // The loop runs one past the end to add the closing zero, so that editor does not match the
    // start of editors: its six letters become seven units.
    for (size_t i = 0; i <= lower.size(); ++i) {
        PutU16(from, i < lower.size() ? uint16_t(lower[i]) : 0);
        PutU16(to, i < written.size() ? uint16_t(written[i]) : 0);
    }
    return bytes.replace(bytes.find(from), from.size(), to);
}

// The text form is lower-cased by the reader; the binary form keeps what its
// name table says, and only lower-case names count.
TEST_F(DescriptorTest, NamesInCapitalsCountInTextFilesOnly)
{
    TestDocument file;
    file.Start("Editor", {Name(u"Kind"), Type(2), Float("HotSpotX", 0.25f)}).End();
    Load("text.bin", file, Form::Text);
    WriteWork("binary.bin",
              WithName(WithName(file.Binary(), "editor", "Editor"), "hotspotx", "HotSpotX"));
    // If the capitals counted here, the second Kind would raise as a name given twice. The file is
    // entered as loaded but adds no descriptor.
    registry->LoadEditorsFile(String("binary.bin"));
    EXPECT_EQ(FindAs<Game::ObjectEditor>("Kind")->HotSpotX, 0.25f);
    EXPECT_EQ(registry->Editors.Count(), 1);
    EXPECT_EQ(registry->LoadedFiles.Count(), 2);
}

TEST_F(DescriptorTest, AddAndRemove)
{
    // The registry takes the descriptor over and gives back a plain pointer, which is of use until
    // the name is removed.
    Game::Editor* house =
        registry->AddEditor(String("House"), std::make_unique<Game::HouseEditor>());
    EXPECT_EQ(dynamic_cast<Game::ObjectEditor*>(house)->Name, String("House"));
    EXPECT_THROW(registry->AddEditor(String("House"), std::make_unique<Game::TreeEditor>()),
                 ProgramError);
    EXPECT_EQ(Find("House"), house);
    // Removing an unknown name does nothing. Once House is removed its name is free again, even
    // for a descriptor of another class.
    registry->RemoveEditor(String("Nothing"));
    registry->RemoveEditor(String("House"));
    EXPECT_EQ(Find("House"), nullptr);
    registry->AddEditor(String("House"), std::make_unique<Game::GameObjectEditor>());
    EXPECT_NE(FindAs<Game::GameObjectEditor>("House"), nullptr);
}

} // namespace
