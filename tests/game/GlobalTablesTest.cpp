#include "framework/main/GlobalTables.h"
#include "framework/anim/CGlobalTextContainer.h"
#include "framework/core/BaseClass.h"
#include "framework/core/New.h"
#include "framework/main/GameMain.h"
#include "framework/main/TypedWords.h"
#include "framework/render/EaseCurves.h"
#include "hud/GoalTextTable.h"
#include "metadata/Metadata.h"
#include "metadata/MetadataNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One letter for each global whose state the tables build or release, in
// the order of their steps: easing curves, goal texts, metadata root,
// global texts, controller handle, level metadata path, typed words, typed
// text, lower-cased element names.
std::string Held()
{
    const CGlobalTextContainer* texts = CGlobalTextContainer::Instance();
    const std::pair<char, bool> globals[] = {
        {'E', EaseCurves[0].Keys().Count() > 0},
        {'G', GoalTextTable::Count() > 0},
        {'M', MetadataNative::Metadata::Instance() != nullptr},
        {'X', texts != nullptr && !texts->texts.empty()},
        {'H', !gGameHandle.IsNull()},
        {'P', !MetadataNative::LevelMetadataPath.IsEmpty()},
        {'W', TypedWords::words.Count() > 0},
        {'T', !TypedWords::text.IsEmpty()},
        {'N', MetadataNative::MetadataFieldKindNames[0] == String("simplefield")},
    };
    std::string held;
    for (const auto& [letter, isHeld] : globals) {
        if (isHeld) {
            held += letter;
        }
    }
    return held;
}

struct Block : __BaseClass__ {};

// Gives every global above a state of its own, as the running game does.
void FillGlobals()
{
    InitEaseCurves();
    BuildGoalTextTable();
    CGlobalTextContainer::Instance()->Add("key");
    gGameHandle = New<Block>();
    MetadataNative::LevelMetadataPath = String("level.bin");
    TypedWords::Register(String("Word"));
    TypedWords::text = String("typed");
}

TEST(GlobalTablesTest, StepsBuildAndReleaseTheGlobalsInTheirOrder)
{
    std::vector<std::string> seen;
    const auto watch = [&] { seen.push_back(Held()); };

    ReleaseGlobalTables();
    FillGlobals();
    MetadataNative::Metadata::Destroy();
    MetadataNative::ClearMetadataFieldKindNames();
    ASSERT_EQ(Held(), "EGXHPWT");
    InitGlobalTables(watch);
    // Building creates the metadata root, empties the values a run left and
    // lowers the element names last, after the object table.
    const std::vector<std::string> built = {"EGXHPWT", "EGXHPWT", "EGXHPWT", "EGMXHPWT", "EGMXHPWT",
                                            "EGMXPWT", "EGMXWT",  "EGMXT",   "EGMX",     "EGMX",
                                            "EGMX",    "EGMX",    "EGMX",    "EGMX",     "EGMXN"};
    EXPECT_EQ(seen, built);
    EXPECT_EQ(MetadataNative::Metadata::Instance()->Level.Parent,
              MetadataNative::Metadata::Instance());

    FillGlobals();
    seen.clear();
    ReleaseGlobalTables(watch);
    // Releasing runs backwards: the element names first, the easing curves last.
    const std::vector<std::string> released = {
        "EGMXHPWT", "EGMXHPWT", "EGMXHPWT", "EGMXHPWT", "EGMXHPWT", "EGMXHPWT", "EGMXHPW", "EGMXHP",
        "EGMXH",    "EGMX",     "EGM",      "EG",       "EG",       "E",        ""};
    EXPECT_EQ(seen, released);

    InitGlobalTables(); // the rest of the tests run with the tables built
}

} // namespace
