/*
 * Checks the editors-list command, which loads descriptor files in the order given and prints them
 * as lines of tab-separated fields. List runs the command; Line, Join and PlacedTail build the
 * text expected of it. Some tests feed it hand-written XML or the game's own data, others fill
 * descriptors in memory, save them through WriteEditor and load the result. File order matters: a
 * placed object refers to its kind by name, so the kind is loaded before the level. The exit code
 * is 0 for a listing, 1 for a file that fails to load and 2 for a wrong command line.
 */
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataToolTest.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/FontEditor.h"
#include "descriptors/KindEditor.h"
#include "descriptors/LevelEditor.h"
#include "framework/data/XmlBinWriter.h"
#include "tools/datatool/EditorsList.h"

namespace {

class EditorsList : public DataToolTest {
protected:
    int List(std::vector<std::string> files)
    {
        files.insert(files.begin(), "editors-list");
        return Run(files);
    }
};

// Fields joined by tabs, ending the line.
std::string Line(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        // An empty first field still has a tab after it, so Line({"", "FontEditor"}) starts with a
        // tab, which marks a placed object.
        line += (i > 0 ? "\t" : "") + fields[i];
    }
    return line + "\n";
}

// The members of a placed object after its TypeDescriptor, X and Y, at their
// defaults but for the tag and the tint.
std::vector<std::string> PlacedTail(const std::string& tag, const std::string& tint)
{
    // These stand in the order of the printed fields, since the tests compare whole lines; a
    // member added to the listing needs its default here too.
    return {"Rotation=0",        "Size=1",
            "Delay=2",           "Flip=0",
            "Hidden=0",          "Snow=0",
            "Stone=0",           "Moss=0",
            "Order=-1",          "Range=0",
            "Tag=" + tag,        "Visible=1",
            "Building=-1",       "Treasures=",
            "TintColor=" + tint, "Alpha=1",
            "RefreshTime=0",     "DeltaRefreshTime=0",
            "Broken=0",          "Decor=0",
            "ResourcesBuy=0",    "ResourcesBuyType=0",
            "ResourcesSale=0",   "ResourcesSaleType=0",
            "Layer=-1",          "OrientationReal=0",
            "Burning=0",         "Radius=0",
            "SrcPath=",          "TimerBurning=0"};
}

std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Both files print as one list sorted by name, so Kind from the second file comes before
// Levels\demo from the first. Placed objects stay out of the sort and follow their level with an
// empty name.
TEST_F(EditorsList, PrintsEveryDescriptorInNameOrder)
{
    // Some attributes are left out on purpose: the third used point has no index and is expected
    // in the group of index 1, the first worker point has no orientation and is expected to print
    // 4.
    const std::string objects = temp.Write("objects.xml", R"(<descriptors>
  <editor name="Texts\Title" type="4" x="1" y="2"/>
  <editor name="Objects\Trees\Oak" type="9" touchx="-30" touchwidth="60.5" hotspoty="0.9">
    <used x="1" y="2" index="0"/><used x="3" y="4" index="1"/><used x="5" y="6"/>
    <workerpoint x="20" y="5"/><workerpoint x="-20" y="5" orientation="2"/>
  </editor>
  <editor name="Levels\demo" type="1">
    <editor name="Objects\Trees\Oak" type="3" x="100" y="200" colorr="10" colorg="20" colorb="30"/>
    <editor type="4" x="5" y="6" tag="title"/>
  </editor>
</descriptors>)")
                                    .string();
    const std::string more =
        temp.Write("more.xml", R"(<editor name="Kind" type="2" selectionx="3"/>)").string();
    ASSERT_EQ(List({objects, more}), 0) << err.str();
    // For the named entries FileIndex is the file's place in the argument list, so Kind has 1. The
    // two placements come from the same file yet carry 0 and 1, their places in the level. The
    // tint prints blue first: colorr 10, colorg 20 and colorb 30 give 30,20,10,255.
    const std::string expected =
        Line({"Kind",         "ObjectEditor",   "FileIndex=1",   "Name=Kind",
              "ImagePath=",   "Category=",      "TouchX=0",      "TouchY=0",
              "TouchWidth=0", "TouchHeight=0",  "Variant=0",     "PlacementVariant=-1",
              "Flags=",       "UsedPoints=",    "WorkerPoints=", "EnterPoints=",
              "Spare1=-1",    "Spare2=-1",      "Depth=0",       "HotSpotX=0.5",
              "HotSpotY=0.5", "SelectionX=3",   "SelectionY=0",  "SelectionOverlap=0",
              "Lock=0",       "SelectionSize=1"}) +
        Line({"Levels\\demo", "LevelEditor", "FileIndex=0", "Objects=2"}) +
        Line(Join({"", "GameObjectEditor", "FileIndex=0", "TypeDescriptor=Objects\\Trees\\Oak",
                   "X=100", "Y=200"},
                  PlacedTail("", "30,20,10,255"))) +
        Line(Join({"", "FontEditor", "FileIndex=1", "TypeDescriptor=-", "X=5", "Y=6"},
                  PlacedTail("title", "255,255,255,255"))) +
        Line({"Objects\\Trees\\Oak",
              "TreeEditor",
              "FileIndex=0",
              "Name=Objects\\Trees\\Oak",
              "ImagePath=",
              "Category=",
              "TouchX=-30",
              "TouchY=0",
              "TouchWidth=60.5",
              "TouchHeight=0",
              "Variant=0",
              "PlacementVariant=-1",
              "Flags=NeedsReachability,HasSelection,Flag06,Flag07,Flag13,Flag14,Flag17,Flag18,"
              "Flag21,Flag25,Flag27",
              "UsedPoints=[1;2][3;4 5;6]",
              "WorkerPoints=20;5;4;0 -20;5;2;0",
              "EnterPoints=",
              "Spare1=-1",
              "Spare2=-1",
              "Depth=0",
              "HotSpotX=0.5",
              "HotSpotY=0.9",
              "SelectionX=0",
              "SelectionY=0",
              "SelectionOverlap=0",
              "Lock=0",
              "SelectionSize=1"}) +
        Line(Join({"Texts\\Title", "FontEditor", "FileIndex=0", "TypeDescriptor=-", "X=1", "Y=2"},
                  PlacedTail("", "255,255,255,255")));
    EXPECT_EQ(out.str(), expected);
    EXPECT_EQ(err.str(), "");
}

// A level file comes after the start-up's catalogue, as in the game: its
// waves, lilies, geysers, wreck, decorations and placed effects find the kinds
// the catalogue makes (the effects' from the game's directory index), and
// those kinds themselves are left out.
TEST_F(EditorsList, ALevelFindsTheKindsOfTheStartUpCatalogue)
{
    const std::filesystem::path settings =
        std::filesystem::path(KELVORS_GAME_DIR) / "data/settings";
    struct Case {
        const char* level;
        std::vector<std::string> kinds;
    };
    // The kinds are matched letter for letter, so a spelling such as Obejcts has to stay.
    const Case cases[] = {
        {"level_16.bin",
         {"Obejcts\\Wave", "Obejcts\\wave_type2_1", "Obejcts\\Lily2", "Obejcts\\Geyser_20",
          "Objects\\BoatBroken", "Objects\\Decorations\\flowers_32",
          "Objects\\Decorations\\brook_18", "Objects\\level_17\\patch_0"}},
        {"level_14.bin", {"Objects\\Particles\\Edit\\spring_burst"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(
            List({(settings / "editors.bin").string(), (settings / "texts.bin").string(),
                  (settings / "objects.bin").string(), (settings / "levels" / c.level).string()}),
            0)
            << err.str();
        const std::string listed = out.str();
        // The level's line and its placements' lines after it.
        std::istringstream lines(listed);
        std::string line;
        std::string placed;
        // Reads up to and including the first level's line, so that the next loop starts at its
        // placements. With no such line the stream runs out and placed stays empty.
        while (std::getline(lines, line) && line.find("\tLevelEditor\t") == std::string::npos) {
        }
        while (std::getline(lines, line) && line.starts_with('\t')) {
            placed += line + '\n';
        }
        // An empty text would pass the next check, which looks for something absent.
        ASSERT_NE(placed, "") << c.level << ": " << listed;
        EXPECT_EQ(placed.find("TypeDescriptor=-"), std::string::npos) << c.level << placed;
        for (const std::string& kind : c.kinds) {
            // The tabs on both sides match the whole field, so brook_18 is not satisfied by a
            // longer name such as brook_180.
            EXPECT_NE(placed.find("\tTypeDescriptor=" + kind + "\t"), std::string::npos)
                << c.level << ": " << kind;
            // Here the name has to open a line, which tells a kind's own entry from a placement
            // that mentions it in TypeDescriptor.
            EXPECT_EQ(listed.find("\n" + kind + "\t"), std::string::npos)
                << "the catalogue's own kind: " << kind;
        }
    }
}

// In both failing loads the first file is good, yet out stays empty: nothing is printed before the
// whole list has loaded.
TEST_F(EditorsList, Errors)
{
    const std::string file = temp.Write("a.xml", R"(<editor name="A" type="2"/>)").string();
    EXPECT_EQ(List({file, (temp / "missing.bin").string()}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("cannot read"), std::string::npos);

    EXPECT_EQ(List({file, temp.Write("b.xml", R"(<editor name="A" type="3"/>)").string()}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("b.xml"), std::string::npos);

    EXPECT_EQ(List({}), 2);
    EXPECT_NE(err.str().find("editors-list FILE..."), std::string::npos);
}

// Writes one editor element as the loader reads it: the name, the type number that picks the
// class, then the descriptor's own members. EndElement comes last so that they land inside this
// element.
void WriteEditor(XmlBinWriter& writer, const char* name, const Game::Editor& editor)
{
    writer.StartElement("editor");
    writer.WriteAttribute("name", WString(String(name)));
    writer.WriteInt("type", editor.GetType());
    editor.Write(writer);
    writer.EndElement();
}

// Descriptors written with their writers and loaded again print as the
// originals do: every written member comes back.
TEST_F(EditorsList, WrittenDescriptorsReadBackEqual)
{
    Game::EditorsManager registry;
    auto& chest = *static_cast<Game::TreasureChestEditor*>(
        registry.AddEditor("Chest", std::make_unique<Game::TreasureChestEditor>()));
    // The values differ from defaults such as 0 for TouchX and 1 for SelectionSize, because a
    // member lost on the way comes back as its default. The fractions are exact in binary, so
    // rounding cannot tell the two listings apart.
    chest.TouchX = -12.5f;
    chest.TouchHeight = 40.0f;
    chest.Depth = 3.0f;
    chest.HotSpotY = 0.75f;
    chest.SelectionX = 4;
    chest.SelectionY = -6;
    chest.SelectionSize = 1.25f;
    chest.SelectionOverlap = true;
    chest.Lock = true;
    chest.UsedPoints.At(0).Add({1, 2});
    chest.UsedPoints.At(1).Add({3, 4});
    chest.UsedPoints.At(1).Add({5, 6});
    chest.WorkerPoints.Add({7, 8, 2, false});
    chest.EnterPoints.Add({9, 10, 4, false});
    auto& wave = *static_cast<Game::WaveEditor*>(
        registry.AddEditor("Wave", std::make_unique<Game::WaveEditor>()));
    auto& place = *static_cast<Game::BuildPlaceEditor*>(
        registry.AddEditor("Place", std::make_unique<Game::BuildPlaceEditor>()));
    // This order fixes the places in level.Objects that the lines after the loop rely on: 0 is the
    // chest, 1 the wave, 2 the build place.
    const std::vector<Game::ObjectEditor*> kinds = {&chest, &wave, &place};

    auto& level = *static_cast<Game::LevelEditor*>(
        registry.AddEditor("Levels\\demo", std::make_unique<Game::LevelEditor>()));
    for (Game::ObjectEditor* kind : kinds) {
        // The written file is loaded as the first of its list, so the original needs index 0 to
        // print alike.
        kind->FileIndex = 0;
        auto* placed = new Game::GameObjectEditor();
        level.Objects.Add(placed);
        placed->TypeDescriptor = kind;
        placed->X = -3;
        placed->Y = 9;
        placed->Flip = placed->Hidden = placed->Snow = placed->Stone = placed->Moss = true;
        placed->Order = 2;
        placed->Range = 1.5f;
        placed->Tag = String("tag");
        placed->TintColor = Color{1, 2, 3, 255};
        placed->Alpha = 0.5f;
        placed->RefreshTime = 4.0f;
        placed->DeltaRefreshTime = 0.25f;
        placed->Delay = 6.0f;
        placed->Broken = placed->Decor = placed->Burning = true;
        placed->ResourcesBuy = 11;
        placed->ResourcesBuyType = 12;
        placed->ResourcesSale = 13;
        placed->ResourcesSaleType = 14;
        placed->Layer = 3;
        placed->Radius = 15;
        placed->SrcPath = String("data\\src");
        placed->TimerBurning = 16;
    }
    // These members are set on one placement each, not in the loop, because the kind decides
    // whether they are written. A value left out of the file would come back as its default and
    // the listings would differ.
    level.Objects.At(0)->Treasures.Add(5);
    level.Objects.At(0)->Treasures.Add(6);
    level.Objects.At(1)->Rotation = 45.0f;
    level.Objects.At(1)->Size = 2.0f;
    level.Objects.At(2)->Building = 7;
    auto& font = *static_cast<Game::FontEditor*>(
        registry.AddEditor("Label", std::make_unique<Game::FontEditor>()));
    font.FileIndex = 0;
    font.X = 20;

    // The kinds first, so that the level finds them.
    XmlBinWriter writer("written.bin");
    writer.StartElement("descriptors");
    // The first pass writes the kinds, the second the level and the label. Sorted by name in a
    // single pass, Levels\demo would come before Place and Wave, which it refers to.
    for (const bool kindsNow : {true, false}) {
        for (const auto& entry : registry.Editors) {
            if ((dynamic_cast<Game::ObjectEditor*>(entry.value) != nullptr) == kindsNow) {
                WriteEditor(writer, entry.key.Chars(), *entry.value);
            }
        }
    }
    writer.EndElement();
    const std::string file = (temp / "written.bin").string();
    ASSERT_TRUE(writer.SaveToPath(String(file.c_str())));

    // The original is printed straight from memory. The test compares listings, so a new member is
    // covered only once PrintEditors prints it.
    std::ostringstream original;
    datatool::PrintEditors(registry, original);
    ASSERT_EQ(List({file}), 0) << err.str();
    EXPECT_EQ(out.str(), original.str());
}

// Without its kind, a placed object writes none of the attributes the kind's
// flags ask for.
TEST_F(EditorsList, PlacedObjectsWithoutAKindLeaveOutTheirKindsAttributes)
{
    // The values set here are expected to be gone after loading: Rotation prints 0 again, Size 1,
    // Building -1, OrientationReal 0 and Treasures nothing. TypeDescriptor stays unset and prints
    // as a dash.
    Game::GameObjectEditor placed;
    placed.Rotation = 45.0f;
    placed.Size = 2.0f;
    placed.Building = 7;
    placed.OrientationReal = 3;
    placed.Treasures.Add(5);
    XmlBinWriter writer("placed.bin");
    // A lone editor element can be the root of a file. Outside a level the object prints under its
    // own name.
    WriteEditor(writer, "Placed", placed);
    const std::string file = (temp / "placed.bin").string();
    ASSERT_TRUE(writer.SaveToPath(String(file.c_str())));
    ASSERT_EQ(List({file}), 0) << err.str();
    EXPECT_EQ(out.str(), Line(Join({"Placed", "GameObjectEditor", "FileIndex=0", "TypeDescriptor=-",
                                    "X=0", "Y=0"},
                                   PlacedTail("", "255,255,255,255"))));
}

} // namespace
