// The demo levels together against the object factory: every kind the
// factory can make is met in some level, but for the kinds listed here,
// which no level places on purpose. A kind that lands shows up here until a
// level places it; a kind that a level takes leaves the list.
#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/ObjectEditor.h"
#include "factory/ObjectFactory.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "scenarios/ForestFireManager.h"
#include "scenarios/LevelScenarioAlchemy.h"
#include "scenarios/LevelScenarioPlague.h"
#include "scenarios/TicTacToeGame.h"
#include "tools/levelplay/LevelChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

// Kinds that the game makes by code and no level places: the plain pictures
// (build dust, the menu's comics), the particle effects and the chapter
// map's decorations.
bool MadeByCode(const Game::ObjectEditor& kind)
{
    const std::string made = Game::FactoryClassOf(kind);
    return made == "Game::AnimationObject" || made == "Game::EditParticlesObject" ||
           made == "Game::MapAttraction";
}

const std::set<std::string> kNotYetPlaced = {
    // A placed group of wisps, which never shows by design.
    "Objects\\Particles\\Decoration\\Wisps",
    // The rock over the second cave level's hidden room: the campaign's
    // level 39 holds no such room, and over level 36's keep it floated
    // where no rock is.
    "Objects\\CaveDoor\\room_top_39",
};

// The classes of the road obstacles, the characters, the quest objects, the
// living scenery and the level scenarios that the campaign must show: each
// stands in some demo level (the walkers come through their makers, the
// treasures and traders with their quests).
const std::set<std::string> kCampaignClasses = {
    "Game::AlchemicAltar",
    "Game::AlchemicBoiler",
    "Game::AlchemicTable",
    "Game::ArenaTrash",
    "Game::BearObstacle",
    "Game::Boiler",
    "Game::BoilerDruid",
    "Game::BossSpiderObstacle",
    "Game::BrokenBoat",
    "Game::BurnedIndian",
    "Game::BurnedQuestIndian",
    "Game::BurningVigvam",
    "Game::CaveDoor",
    "Game::CaveEntrance",
    "Game::Cocoon",
    "Game::Cole",
    "Game::DecorationButterfly",
    "Game::DecorationEagleNest",
    "Game::DecorationElk",
    "Game::DecorationFrog",
    "Game::DecorationGoose",
    "Game::DecorationHedgehog",
    "Game::DecorationJumpingStoat",
    "Game::DecorationLizzard",
    "Game::DecorationNPC",
    "Game::DecorationNPCBuilder",
    "Game::DecorationObject",
    "Game::DecorationRabbit",
    "Game::DecorationStoat",
    "Game::DemolishableObject",
    "Game::Door",
    "Game::DoorLever",
    "Game::Druid1",
    "Game::Druid16",
    "Game::Druid5",
    "Game::DruidBearPlayground",
    "Game::EndingGate",
    "Game::FallenTreeObstacle",
    "Game::FanZone",
    "Game::Fire",
    "Game::FishSpawnZone",
    "Game::ForestFirePatch",
    "Game::ForestRestorator",
    "Game::Gate",
    "Game::Geyser",
    "Game::GoldenVein",
    "Game::HeadHunter",
    "Game::HeadHuntersVictim",
    "Game::HiddenEntrance",
    "Game::HiddenPath",
    "Game::HiddenWaterLilyPath",
    "Game::Indian",
    "Game::Indian17",
    "Game::Indian28",
    "Game::Indian38",
    "Game::IndianPriest40",
    "Game::Lily",
    "Game::MagicAcorn",
    "Game::PlagueHouse",
    "Game::PlagueRatNest",
    "Game::PlagueRatTutorObject",
    "Game::Preacher",
    "Game::QuestChest",
    "Game::QuestCrateBox",
    "Game::QuestFlowers",
    "Game::RoadIce",
    "Game::RoadPit",
    "Game::RoadPuddle",
    "Game::RoadSnow",
    "Game::RoadStone",
    "Game::RoadThorns",
    "Game::RoadWeb",
    "Game::RoadWoods",
    "Game::RoomTop",
    "Game::SantaDeer",
    "Game::SecretBoat17",
    "Game::SecretBush17",
    "Game::SnowMan",
    "Game::SpiderObstacle",
    "Game::StoneFall",
    "Game::StonePillar",
    "Game::SuperSpider",
    "Game::SuperSpiderNest",
    "Game::TicTacToeCell",
    "Game::TicTacToeSpawnZone",
    "Game::TimeArtefact",
    "Game::Totem",
    "Game::TotemPiece",
    "Game::Trader",
    "Game::Trader9",
    "Game::TreasureChest",
    "Game::VendorSledge",
    "Game::Wave",
    "Game::WheatField",
};

class UnplacedKindsTest : public leveltest::LevelFixture {
protected:
    // The kinds that the demo levels place, by name, with the class that
    // the factory makes of each, counted as the level check counts them.
    std::map<std::string, std::string> PlacedKinds()
    {
        std::map<std::string, std::string> placed;
        for (int32_t number = 1; number <= gGame->levelsInfo.Count(); ++number) {
            for (const Handle& handle : LoadLevel(number).objects) {
                const Game::GameObject* object = Game::ObjectOf(handle);
                if (object != nullptr && object->typeDescriptor != nullptr) {
                    const char* factoryClass = Game::FactoryClassOf(*object->typeDescriptor);
                    std::set<std::string> names;
                    levelplay::NotePlacedKinds(handle, object->typeDescriptor->Name.Chars(), names);
                    for (const std::string& name : names) {
                        placed.emplace(name, factoryClass ? factoryClass : "");
                    }
                }
            }
        }
        return placed;
    }
};

TEST_F(UnplacedKindsTest, EveryKindTheFactoryMakesIsPlacedByALevel)
{
    const std::map<std::string, std::string> placed = PlacedKinds();
    std::set<std::string> unplaced;
    for (const auto& entry : Game::gEditorsManager->Editors) {
        const auto* kind = dynamic_cast<const Game::ObjectEditor*>(entry.value);
        if (kind != nullptr && Game::FactoryMakes(*kind) && !MadeByCode(*kind) &&
            !placed.contains(entry.key.Chars())) {
            unplaced.insert(entry.key.Chars());
        }
    }
    std::string listed;
    for (std::string name : unplaced) {
        for (size_t at = name.find('\\'); at != std::string::npos; at = name.find('\\', at + 2)) {
            name.insert(at, 1, '\\');
        }
        listed += "    \"" + name + "\",\n";
    }
    EXPECT_EQ(unplaced, kNotYetPlaced) << "the kinds no level places:\n" << listed;
}

TEST_F(UnplacedKindsTest, EveryCampaignClassStandsInADemoLevel)
{
    std::set<std::string> shown;
    for (const auto& [name, made] : PlacedKinds()) {
        shown.insert(made);
    }
    std::set<std::string> missing;
    std::ranges::set_difference(kCampaignClasses, shown, std::inserter(missing, missing.end()));
    EXPECT_EQ(missing, std::set<std::string>{}) << "classes no demo level shows";
}

// The managers that a level's loading makes from its settings: each runs in
// some demo level (what they make in play, the replays show).
TEST_F(UnplacedKindsTest, EveryLevelScenarioRunsInADemoLevel)
{
    std::set<std::string> shown;
    for (int32_t number = 1; number <= gGame->levelsInfo.Count(); ++number) {
        const Game::Level& level = LoadLevel(number);
        if (Game::ObjectAs<Game::ForestFireManager>(level.forestFire) != nullptr) {
            shown.insert("fire");
        }
        if (Game::ObjectAs<Game::LevelScenarioPlague>(level.scenario) != nullptr) {
            shown.insert("plague");
        }
        if (Game::ObjectAs<Game::LevelScenarioAlchemy>(level.scenario) != nullptr) {
            shown.insert("alchemy");
        }
        if (Game::ObjectAs<Game::TicTacToeGame>(level.miniGame) != nullptr) {
            shown.insert("tic-tac-toe");
        }
    }
    EXPECT_EQ(shown, (std::set<std::string>{"alchemy", "fire", "plague", "tic-tac-toe"}));
}

} // namespace
