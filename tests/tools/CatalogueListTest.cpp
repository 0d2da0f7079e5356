#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataToolTest.h"

namespace {

namespace fs = std::filesystem;

// A listed descriptor: its class and its Member=value fields.
struct Listed {
    std::string className;
    std::map<std::string, std::string> fields;
};

// The descriptors of a listing by name; placed objects of levels are left out.
std::map<std::string, Listed> Parse(const std::string& listing)
{
    std::map<std::string, Listed> parsed;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) {
            cells.push_back(cell);
        }
        if (cells.size() < 2 || cells[0].empty()) {
            continue;
        }
        Listed& listed = parsed[cells[0]];
        listed.className = cells[1];
        for (size_t i = 2; i < cells.size(); ++i) {
            const size_t equals = cells[i].find('=');
            listed.fields[cells[i].substr(0, equals)] = cells[i].substr(equals + 1);
        }
    }
    return parsed;
}

using CatalogueList = DataToolTest;

TEST_F(CatalogueList, AFolderWithoutDataHoldsTheFixedRows)
{
    ASSERT_EQ(Run({"catalogue-list", temp.Path().string()}), 0) << err.str();
    const std::map<std::string, Listed> listed = Parse(out.str());
    EXPECT_EQ(listed.size(), 809u);
    EXPECT_EQ(listed.at("Objects\\Buildings\\WoodFactory1").className, "FoodFactoryEditor");
    EXPECT_EQ(err.str(), "");

    EXPECT_EQ(Run({"catalogue-list", (temp / "missing").string()}), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str(), "");
}

// The demo kinds are of the catalogue's classes, so the catalogue keeps
// their touch areas and points; the start-up files hold no level.
TEST_F(CatalogueList, TheDemoDescriptorsSurviveTheCatalogue)
{
    const fs::path game = KELVORS_GAME_DIR;
    ASSERT_EQ(Run({"editors-list", (game / "data/settings/objects.bin").string()}), 0) << err.str();
    const std::map<std::string, Listed> kinds = Parse(out.str());
    ASSERT_EQ(Run({"catalogue-list", game.string()}), 0) << err.str();
    const std::map<std::string, Listed> listed = Parse(out.str());
    ASSERT_GE(kinds.size(), 10u);
    for (const auto& [name, kind] : kinds) {
        const Listed& after = listed.at(name);
        EXPECT_EQ(after.className, kind.className) << name;
        for (const char* field : {"TouchWidth", "TouchHeight", "HotSpotY", "UsedPoints",
                                  "WorkerPoints", "EnterPoints", "SelectionSize"}) {
            EXPECT_EQ(after.fields.at(field), kind.fields.at(field)) << name << ' ' << field;
        }
        EXPECT_NE(after.fields.at("TouchWidth"), "0") << name;
        // Plain kinds are pictures, and an empty building plot, a gathering
        // or spawning zone, scenery and the tutorial rat block no cell: they
        // have no cell lists.
        if (kind.className != "ObjectEditor" && kind.className != "BuildPlaceEditor" &&
            kind.className != "LevelCompletedWorkerZoneEditor" &&
            kind.className != "TicTacToeSpawnZoneEditor" && kind.className != "DecorationEditor" &&
            kind.className != "PlagueRatTutorObjectEditor") {
            EXPECT_NE(after.fields.at("UsedPoints"), "[]") << name;
        }
        EXPECT_NE(after.fields.at("ImagePath"), "") << name;
    }
    EXPECT_EQ(listed.at("Objects\\Trees\\Oak").fields.at("ImagePath"), "Objects\\trees\\tree_1");
    EXPECT_EQ(listed.at("Level\\GUI\\MealValue").className, "FontEditor");
    EXPECT_EQ(listed.at("Level\\GUI\\MealValue").fields.at("FileIndex"), "1");
    EXPECT_EQ(listed.at("Objects\\Building\\House1_").fields.at("FileIndex"), "0");
    EXPECT_EQ(listed.at("Objects\\Particles\\Edit\\sunshine2").fields.at("Category"), "Частицы");
    for (const auto& [name, descriptor] : listed) {
        EXPECT_NE(descriptor.className, "LevelEditor") << name;
    }
}

} // namespace
