// The creators the registry is made with, and the kinds' presets.
#include "descriptors/EditorsManager.h"
#include "descriptors/FontEditor.h"
#include "descriptors/KindEditor.h"
#include "descriptors/LevelEditor.h"
#include "framework/core/ProgramError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Game::ObjectEditor;

// The names of the flags that are set.
std::set<std::string> SetFlags(const ObjectEditor& kind)
{
    // The set keeps the names sorted, which makes comparisons independent of flag order and is
    // what std::includes needs further down.
    std::set<std::string> names;
    for (int32_t flag = 0; flag < ObjectEditor::kFlagCount; ++flag) {
        if (kind.Flag(flag)) {
            names.insert(ObjectEditor::Flags()[size_t(flag)].name);
        }
    }
    return names;
}

// Every kind made by its registered creator.
std::vector<std::unique_ptr<ObjectEditor>> AllKinds(const Game::EditorsManager& registry)
{
    std::vector<std::unique_ptr<ObjectEditor>> kinds;
    for (const auto& entry : registry.Creators) {
        // Ids 1 to 4 are the base classes, tested on their own in BaseClassesAndTheirDefaults. The
        // kinds start above them.
        if (entry.key > 4) {
            // The creator returns a raw pointer that the vector takes over. The cast gives null
            // for anything but an ObjectEditor and callers dereference without a check, so each id
            // above 4 has to make one.
            kinds.emplace_back(dynamic_cast<ObjectEditor*>(entry.value()));
        }
    }
    return kinds;
}

// The flags that 97 of the kinds share. Some kinds, such as TimeArtefactEditor, have exactly these
// four, others add more.
const std::set<std::string> kCommon = {"NeedsReachability", "HasSelection", "Flag06", "Flag07"};

TEST(KindTable, EveryIdHasOneCreatorWhoseDescriptorAnswersItsRow)
{
    const Game::EditorsManager registry;
    // The numbers close: 137 creators and the 69 gaps below make 206, the highest id. A new kind
    // that fills a gap changes the count and the list together.
    ASSERT_EQ(registry.Creators.Count(), 137);
    EXPECT_EQ(registry.Creators.EntryAt(0).key, 1);
    EXPECT_EQ(registry.Creators.EntryAt(136).key, 206);
    const std::vector<int32_t> gaps = {
        31,  32,  33,  44,  47,  48,  49,  51,  54,  55,  57,  68,  69,  70,  71,  72,  73,  74,
        78,  79,  80,  81,  82,  83,  84,  85,  89,  90,  92,  93,  99,  101, 102, 103, 106, 108,
        109, 110, 111, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 125, 126, 128, 129, 130,
        131, 132, 133, 136, 141, 142, 143, 144, 145, 146, 147, 148, 149, 167, 172};
    ASSERT_EQ(gaps.size(), 69u);
    for (int32_t gap : gaps) {
        // An id without a creator gives null and does not throw.
        EXPECT_EQ(registry.CreateEditor(gap), nullptr) << gap;
    }
    for (const auto& entry : registry.Creators) {
        // Each creator call allocates a new descriptor that belongs to the caller, hence the
        // unique_ptr.
        const std::unique_ptr<Game::Editor> made(entry.value());
        EXPECT_EQ(made->GetType(), entry.key);
        EXPECT_NE(Game::EditorClassName(entry.key), nullptr) << entry.key;
    }
    for (const Game::KindRow& row : Game::KindRows()) {
        const std::unique_ptr<Game::Editor> made(registry.CreateEditor(row.type));
        const auto& kind = dynamic_cast<const ObjectEditor&>(*made);
        EXPECT_EQ(kind.UsedPoints.Count(), row.usedPointLists) << row.className;
        for (int32_t flag = 0; flag < ObjectEditor::kFlagCount; ++flag) {
            // Bit n of the row's mask is flag n. With a mask of 5, binary 101, flags 0 and 2 are
            // expected set, and flag 1 is not, as (5 >> 1) & 1 is 0.
            EXPECT_EQ(kind.Flag(flag), ((row.flags >> flag) & 1) != 0) << row.className << flag;
        }
    }
    // Registering an id twice throws instead of replacing the first creator. A temporary registry
    // takes the attempt, since the one above is const.
    EXPECT_THROW(Game::EditorsManager().Creators.Insert(2, &ObjectEditor::Create), ProgramError);
}

TEST(KindTable, BaseClassesAndTheirDefaults)
{
    const Game::EditorsManager registry;
    const std::unique_ptr<Game::Editor> level(registry.CreateEditor(1));
    const std::unique_ptr<Game::Editor> kind(registry.CreateEditor(2));
    const std::unique_ptr<Game::Editor> placed(registry.CreateEditor(3));
    const std::unique_ptr<Game::Editor> font(registry.CreateEditor(4));
    EXPECT_NE(dynamic_cast<Game::LevelEditor*>(level.get()), nullptr);
    EXPECT_EQ(level->FileIndex, 0);
    // The file index differs by base class: 0 for levels and placed objects, 1 for fonts, 2 for
    // kinds. TreeEditor, a kind, has the same 2 in SingleKinds.
    EXPECT_EQ(kind->FileIndex, 2);
    EXPECT_EQ(placed->FileIndex, 0);
    EXPECT_NE(dynamic_cast<Game::FontEditor*>(font.get()), nullptr);
    EXPECT_EQ(font->FileIndex, 1);
    const auto& plain = dynamic_cast<const ObjectEditor&>(*kind);
    EXPECT_EQ(plain.UsedPoints.Count(), 0);
    // The plain class sets no flag and no point list, so whatever the kinds show beyond this comes
    // from their own presets.
    EXPECT_TRUE(SetFlags(plain).empty());
    EXPECT_EQ(plain.PlacementVariant, -1);
    EXPECT_EQ(plain.HotSpotX, 0.5f);
    EXPECT_EQ(plain.SelectionSize, 1.0f);
}

// Facts about the whole table, counted independently of its rows.
TEST(KindTable, PresetsAcrossTheKinds)
{
    const Game::EditorsManager registry;
    const auto kinds = AllKinds(registry);
    // 137 creators less the 4 base classes.
    ASSERT_EQ(kinds.size(), 133u);
    int common = 0;
    int none = 0;
    std::set<std::string> fourLists;
    std::map<std::string, std::set<std::string>> onlyIn;
    for (const auto& kind : kinds) {
        const std::set<std::string> flags = SetFlags(*kind);
        // std::includes yields a bool that adds 0 or 1, so a kind with further flags besides the
        // common four still counts. Both ranges must be sorted, as std::set guarantees.
        common += std::includes(flags.begin(), flags.end(), kCommon.begin(), kCommon.end());
        none += flags.empty();
        const std::string name = Game::EditorClassName(kind->GetType());
        if (kind->UsedPoints.Count() == 4) {
            fourLists.insert(name);
        }
        for (const char* rare : {"HasBuilding", "HasTreasureList", "HasRotation", "HasSize",
                                 "IsMapAttraction", "HasOrientationReal"}) {
            if (flags.count(rare)) {
                // A flag gets its key in the map only when some kind has it set, so a flag that no
                // kind sets stays absent, as the last check of this test expects.
                onlyIn[rare].insert(name);
            }
        }
    }
    EXPECT_EQ(common, 97);
    // No kind falls into both counts, so 133 - 97 - 20 leaves 16 kinds with some flags but not all
    // the common four, FanEditor among them.
    EXPECT_EQ(none, 20);
    EXPECT_EQ(fourLists, (std::set<std::string>{"RoadSnowEditor", "PontoonEditor",
                                                "RopeBridgeEditor", "TrashEditor"}));
    const std::set<std::string> rotating = {"WaveEditor", "ParticlesEditor",
                                            "EditParticlesObjectEditor"};
    EXPECT_EQ(onlyIn["HasBuilding"], std::set<std::string>{"BuildPlaceEditor"});
    EXPECT_EQ(onlyIn["HasTreasureList"], std::set<std::string>{"TreasureChestEditor"});
    EXPECT_EQ(onlyIn["HasRotation"], rotating);
    EXPECT_EQ(onlyIn["HasSize"], rotating);
    EXPECT_EQ(onlyIn["IsMapAttraction"],
              (std::set<std::string>{"EditParticlesObjectEditor", "MapAttractionEditor"}));
    // count() is used because operator[] would insert an empty set for the missing key.
    EXPECT_EQ(onlyIn.count("HasOrientationReal"), 0u);
}

TEST(KindTable, SingleKinds)
{
    const Game::TreeEditor tree;
    EXPECT_EQ(tree.GetType(), 9);
    EXPECT_EQ(SetFlags(tree), (std::set<std::string>{"NeedsReachability", "HasSelection", "Flag06",
                                                     "Flag07", "Flag13", "Flag14", "Flag17",
                                                     "Flag18", "Flag21", "Flag25", "Flag27"}));
    // ASSERT ends the test here if a list is missing, before At(1) reads the second one.
    ASSERT_EQ(tree.UsedPoints.Count(), 2);
    EXPECT_EQ(tree.UsedPoints.At(0).Count(), 0);
    EXPECT_EQ(tree.UsedPoints.At(1).GrowBy(), 16);
    EXPECT_EQ(tree.FileIndex, 2);
    EXPECT_EQ(tree.TouchWidth, 0.0f);
    EXPECT_EQ(tree.HotSpotY, 0.5f);

    // This one has three of the common flags but lacks NeedsReachability, so it is not among the
    // 97.
    EXPECT_EQ(SetFlags(Game::DecorationNPCEditor()),
              (std::set<std::string>{"HasSelection", "Flag06", "Flag07", "Flag11"}));
    EXPECT_EQ(SetFlags(Game::FanEditor()), std::set<std::string>{"NeedsReachability"});
    EXPECT_EQ(SetFlags(Game::DruidBearPlaygroundEditor()),
              std::set<std::string>{"NeedsReachability"});
    EXPECT_EQ(SetFlags(Game::TimeArtefactEditor()), kCommon);
    EXPECT_EQ(Game::TicTacToeCellEditor().UsedPoints.Count(), 0);
    EXPECT_TRUE(SetFlags(Game::WorkerEditor()).empty());
    EXPECT_EQ(Game::LilyEditor().UsedPoints.Count(), 0);
    EXPECT_EQ(Game::StoneFactoryEditor().GetType(), 17);
    // The two factories differ in type id, 17 here and 15 for food, but share their flags.
    EXPECT_EQ(SetFlags(Game::StoneFactoryEditor()), SetFlags(Game::FoodFactoryEditor()));
}

} // namespace
