// The object catalogue built into a registry.
#include "gamedata/ObjectCatalogue.h"
#include "descriptors/KindEditor.h"
#include "engine/text/TextConvert.h"
#include "framework/data/DirectoryInfo.h"
#include "tests/game/descriptors/DescriptorTest.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace descriptortest;

// Builds the whole object catalogue into the fixture's registry and compares it with expected
// counts and with a choice of single rows. The catalogue comes from a fixed table plus one entry
// for each particle file title, so the list of .pyro paths given to Build decides the total: 809
// without particles, 810 with one title. Objects already loaded from a file before Build are
// completed or replaced, which the last test checks. The texts of categories are compared as
// UTF-8.
std::string Utf8(const WString& text)
{
    // The length is passed in bytes, hence the factor: a text of 5 UTF-16 units gives 10.
    return WideToNarrowN(text.Chars(), size_t(text.Length()) * sizeof(char16_t));
}

// Runs the build and looks entries up by name; the registry itself belongs to the base fixture.
class ObjectCatalogue : public DescriptorTest {
protected:
    void Build(std::initializer_list<const char*> pyroFiles)
    {
        Array<String> paths;
        for (const char* path : pyroFiles) {
            paths.Add(String(path));
        }
        // The result is not returned: it goes into the registry, next to whatever a test loaded
        // there before.
        Game::BuildObjectCatalogue(paths, Game::MakeCategoryTexts());
    }
    const Game::ObjectEditor& Kind(const char* name) const
    {
        const auto* kind = FindAs<Game::ObjectEditor>(name);
        if (!kind) {
            // Throwing ends the test with the missing name in its message, where a null pointer
            // would bring down the whole run.
            throw std::runtime_error(std::string("not in the catalogue: ") + name);
        }
        return *kind;
    }
};

// The table numbers its rows 1 to 810 without gaps; the particle rows count
// as row 282.
TEST(ObjectCatalogueTable, RowsFollowEachOtherInNumberOrder)
{
    int32_t next = 1;
    // The row without names stands for the particles, which come from files and not from the
    // table; it takes one number.
    for (const Game::CatalogueRow& row : Game::CatalogueRows()) {
        ASSERT_EQ(row.number, next) << (row.names ? row.names : "particles");
        // One table row can stand for several objects. If row 5 expands to 3 names, the next row
        // must be numbered 8.
        next += row.names ? int32_t(Game::ExpandCatalogueRow(row).size()) : 1;
    }
    EXPECT_EQ(next, 811);
}

TEST_F(ObjectCatalogue, HoldsEveryRowOnceWithItsClassAndCategory)
{
    // Exactly one particle file, so that the particle row adds one entry and the total equals the
    // table's 810 numbers.
    Build({"data\\particles\\sunshine2.pyro"});
    ASSERT_EQ(registry->Editors.Count(), 810);
    std::map<std::string, int> perCategory;
    std::set<int32_t> classes;
    std::set<std::string> caseBlind;
    std::set<int32_t> decorationVariants;
    int decorations = 0;
    for (const auto& entry : registry->Editors) {
        // The cast to a reference throws for an entry of any other class, which fails the test.
        const auto& kind = dynamic_cast<const Game::ObjectEditor&>(*entry.value);
        EXPECT_EQ(kind.Name, entry.key);
        // The counts expected below add up to 810, so an object that changes its category shows up
        // in two of them.
        ++perCategory[kind.Category.IsEmpty() ? "none" : Utf8(kind.Category)];
        classes.insert(kind.GetType());
        std::string lower = entry.key.Chars();
        for (char& c : lower) {
            // std::tolower is undefined for negative values, which a plain char can hold, hence
            // the cast.
            c = char(std::tolower(static_cast<unsigned char>(c)));
        }
        caseBlind.insert(lower);
        // Class 27 is wider than the category "Декорации": it also covers special places and some
        // buildings, so 267 objects are counted here against 215 in that category.
        if (kind.GetType() == 27) {
            ++decorations;
            decorationVariants.insert(kind.Variant);
        }
    }
    EXPECT_EQ(perCategory, (std::map<std::string, int>{{"Декорации", 215},
                                                       {"Особые места локаций", 130},
                                                       {"Квестовые предметы", 99},
                                                       {"Мосты", 79},
                                                       {"Препядствия", 54},
                                                       {"Растительность", 40},
                                                       {"NPC", 39},
                                                       {"Здания", 33},
                                                       {"Дороги", 28},
                                                       {"Понтонная переправа", 26},
                                                       {"Скрытые пути", 25},
                                                       {"Частицы", 2},
                                                       {"none", 40}}));
    EXPECT_EQ(classes.size(), 126u);
    // The registry keeps names apart by case; this shows that no two of them differ by case alone.
    EXPECT_EQ(caseBlind.size(), 810u);
    EXPECT_EQ(decorations, 267);
    // As many variants as objects means that no variant is used twice within the class.
    EXPECT_EQ(decorationVariants.size(), 267u);
    // A std::set is sorted, so its first and last elements are the smallest and the largest
    // variant.
    EXPECT_EQ(*decorationVariants.begin(), 0);
    EXPECT_EQ(*decorationVariants.rbegin(), 4602);
}

// The expected properties of one catalogue entry, as plain strings that print well on failure.
struct Row {
    const char* name;
    int32_t type;
    const char* image;
    const char* category; // "" for none
    int32_t variant;
};

TEST_F(ObjectCatalogue, Rows)
{
    Build({"data\\particles\\sunshine2.pyro"});
    // Mostly entries whose image, category or variant does not follow from the name:
    // "Objects\\level_03_patch_0" draws level_05_patch_0, and Pontoon_150 and Pontoon_150_c share
    // variant 6 but not their category. Names are looked up exactly as spelled here, so a spelling
    // changed in this list alone finds nothing.
    const Row rows[] = {
        {"Objects\\MainBuilding", 11, "Objects\\main", "Здания", 0},
        {"Objects\\Buildings\\WoodFactory1", 15, "Objects\\Buildings\\woodfactory1", "Здания", 0},
        {"Objects\\Buildings\\Ruins", 13, "Objects\\Buildings\\Ruins", "Здания", 0},
        {"Objects\\Human", 5, "kelvor\\idle", "", 0},
        {"Objects\\RoadStoneSmallv", 86, "Objects\\road_stone_small_dust", "Препядствия", 10},
        {"Objects\\RoadStoneBig", 86, "Objects\\road_stone_big", "Препядствия", 2},
        {"Objects\\Particles\\Edit\\sunshine2", 24, "sunshine2", "Частицы", 0},
        {"Objects\\ShuttleStation_revert", 26, "Objects\\ShuttleStation_revert", "Мосты", -1},
        {"Objects\\ShuttleStation_150_revert", 26, "Objects\\ShuttleStation_150_revert", "Мосты",
         -2},
        {"Objects\\Pontoon_30_r_b", 88, "Objects\\Pontoon_30_r_b", "Понтонная переправа", -1},
        {"Objects\\Pontoon_45_r", 88, "Objects\\Pontoon_45_r", "Мосты", -2},
        {"Objects\\Pontoon_150", 88, "Objects\\Pontoon_150", "Мосты", 6},
        {"Objects\\Pontoon_150_c", 88, "Objects\\Pontoon_150_c", "Понтонная переправа", 6},
        {"Objects\\Gates\\TurtorialEndGate_decor", 40, "Objects\\Gates\\TurtorialEndGate_decor",
         "Декорации", -1},
        {"Objects\\BrownBear_150", 52, "Objects\\BrownBear_150", "", 13},
        {"Obejcts\\Lily2", 12, "Objects\\lily_flower", "Декорации", 1},
        {"Objects\\SadntaDeer_sw", 171, "Objects\\SantaDeer_sw", "", 2},
        {"Objects\\Tourch_aztec_w", 19, "Objects\\Tourch_aztec_w", "", 304},
        {"Objects\\Indian", 163, "Objects\\Lovers", "NPC", 0},
        {"Objects\\01_comics", 2, "Objects\\01_comics", "", 0},
        {"Objects\\Decorations\\Stone_12", 27, "Objects\\stone_12", "Декорации", 22},
        {"Objects\\Decorations\\Stone_20", 27, "Objects\\stone_20", "Декорации", 23},
        {"Objects\\Decorations\\Stone_25", 27, "Objects\\stone_25", "Декорации", 4504},
        {"Objects\\Decorations\\Bush_3450", 27, "Objects\\bush_3_1", "Декорации", 4503},
        {"Objects\\Decorations\\brook_10", 27, "Objects\\brook_10", "Декорации", 50},
        {"Objects\\Decorations\\brook_11", 27, "Objects\\brook_11", "Декорации", 540},
        {"Objects\\level_03_patch_3", 27, "Objects\\level_03_patch_0", "Особые места локаций",
         4144},
        {"Objects\\level_03_patch_0", 27, "Objects\\level_05_patch_0", "Особые места локаций",
         4120},
        {"Objects\\level_06_patch_0", 27, "Objects\\level_07_patch_0", "Особые места локаций",
         4122},
        {"Objects\\level_09\\patch_0", 27, "Objects\\level_09_patch_0", "Особые места локаций",
         4140},
        {"Objects\\level_36\\patch_3", 27, "Objects\\level_36_patch_3", "Особые места локаций",
         4177},
        {"Objects\\level_35\\patch_3", 27, "Objects\\level_35_patch_3", "Особые места локаций",
         4181},
        {"Objects\\level_41\\patch_0", 27, "Objects\\level_41_patch_0", "Особые места локаций",
         4227},
        {"Objects\\vigvam_1", 27, "Objects\\vigvam_1", "Здания", 4601},
        {"Objects\\PlagueRatTutorObjectEditor", 206, "Objects\\PlagueRatTutorObjectEditor",
         "Квестовые предметы", 0},
    };
    for (const Row& row : rows) {
        // A missing name throws and ends the loop, while a wrong property is reported and the loop
        // goes on.
        const Game::ObjectEditor& kind = Kind(row.name);
        EXPECT_EQ(kind.GetType(), row.type) << row.name;
        EXPECT_STREQ(kind.ImagePath.Chars(), row.image) << row.name;
        EXPECT_EQ(Utf8(kind.Category), row.category) << row.name;
        EXPECT_EQ(kind.Variant, row.variant) << row.name;
    }
}

// A particle row per file title, in the sub-folders too; one title twice
// makes one row.
TEST_F(ObjectCatalogue, ParticleRowsByFileTitle)
{
    // Three paths but two titles: 809 fixed entries and 2 particles make 811. Only the last
    // extension is cut, so "a.b.pyro" gives "a.b".
    Build({"data\\particles\\glow.pyro", "data\\particles\\more\\glow.pyro", "data\\a.b.pyro"});
    EXPECT_EQ(registry->Editors.Count(), 811);
    EXPECT_STREQ(Kind("Objects\\Particles\\Edit\\glow").ImagePath.Chars(), "glow");
    EXPECT_STREQ(Kind("Objects\\Particles\\Edit\\a.b").ImagePath.Chars(), "a.b");

    // "rain.pyro" comes after the sub-folder in the index and is still collected before
    // "smoke.pyro", because a folder's own files go first. "fire.PYRO" is left out for its case.
    WriteWork("data/directories.xml",
              "<directory name=\"data\"><file name=\"fire.pyro\"/><file name=\"fire.PYRO\"/>"
              "<directory name=\"particles\"><file name=\"smoke.pyro\"/></directory>"
              "<file name=\"rain.pyro\"/></directory>");
    Array<String> paths;
    Game::CollectFilesByExtension(DirectoryInfo::Read(String("data\\directories.xml")),
                                  String(".pyro"), paths);
    ASSERT_EQ(paths.Count(), 3);
    EXPECT_STREQ(paths.At(0).FileTitle().Chars(), "fire");
    EXPECT_STREQ(paths.At(1).FileTitle().Chars(), "rain");
    EXPECT_STREQ(paths.At(2).FileTitle().Chars(), "smoke");
}

// A file's descriptor of a fitting class keeps what the file gave it; one of
// another class is replaced by the catalogue's class with its presets.
TEST_F(ObjectCatalogue, CompletesTheDescriptorsOfTheFiles)
{
    // The oak has the class the catalogue gives it, 9; the factory is stored as 16 where the
    // catalogue has 15.
    TestDocument objects;
    objects.Start("editor", {Name(u"Objects\\Trees\\Oak"), Type(9), Float("touchx", -30),
                             Float("touchwidth", 60), Float("hotspoty", 0.9f)});
    objects.Start("workerpoint", {Int("x", 20), Int("y", 5)}).End().End();
    objects
        .Start("editor",
               {Name(u"Objects\\Buildings\\WoodFactory1"), Type(16), Float("touchwidth", 80)})
        .End();
    // The file has to be loaded before Build, which looks at what the registry already holds.
    Load("Data\\settings\\objects.bin", objects, Form::Binary);
    Build({});
    // Both names from the file are catalogue names, so they add nothing to the 809 entries.
    EXPECT_EQ(registry->Editors.Count(), 809);

    const Game::ObjectEditor& oak = Kind("Objects\\Trees\\Oak");
    EXPECT_EQ(oak.GetType(), 9);
    EXPECT_EQ(oak.TouchX, -30.0f);
    EXPECT_EQ(oak.TouchWidth, 60.0f);
    EXPECT_EQ(oak.HotSpotY, 0.9f);
    EXPECT_EQ(oak.WorkerPoints.Count(), 1);
    // Image, category and variant were not in the file and come from the catalogue.
    EXPECT_STREQ(oak.ImagePath.Chars(), "Objects\\trees\\tree_1");
    EXPECT_EQ(Utf8(oak.Category), "Растительность");
    EXPECT_EQ(oak.Variant, 1);

    const Game::ObjectEditor& factory = Kind("Objects\\Buildings\\WoodFactory1");
    EXPECT_EQ(factory.GetType(), 15);
    // The 80 from the file went with the replaced object; the new one starts from its class
    // defaults and the catalogue's presets.
    EXPECT_EQ(factory.TouchWidth, 0.0f);
    EXPECT_EQ(factory.FileIndex, 2);
    EXPECT_STREQ(factory.ImagePath.Chars(), "Objects\\Buildings\\woodfactory1");
}

} // namespace
