// The demo levels together against the object factory: every kind the
// factory can make is met in some level, but for the kinds listed here,
// whose level is still to come. A kind that lands shows up here until a level
// places it; a kind that a level takes leaves the list.
#include "../support/LevelFixture.h"

#include "descriptors/EditorsManager.h"
#include "descriptors/ObjectEditor.h"
#include "flow/Game.h"
#include "framework/main/GameMain.h"
#include "objects/ObjectFactory.h"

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
    // Bridges, long bridges, decks, stairs, stone bridges and fences whose
    // pictures are still to be drawn (only the wooden bridge, the stair at 0
    // and 180 degrees and the fence at 0 have theirs); placed, they would
    // show the plain plank deck.
    "Objects\\Bridge_120",
    "Objects\\Bridge_135",
    "Objects\\Bridge_150",
    "Objects\\Bridge_30",
    "Objects\\Bridge_45",
    "Objects\\Bridge_60",
    "Objects\\Bridge_90",
    "Objects\\Fence\\Fence2_0",
    "Objects\\Fence\\Fence2_120",
    "Objects\\Fence\\Fence2_135",
    "Objects\\Fence\\Fence2_150",
    "Objects\\Fence\\Fence2_30",
    "Objects\\Fence\\Fence2_45",
    "Objects\\Fence\\Fence2_60",
    "Objects\\Fence\\Fence2_90",
    "Objects\\Fence\\Fence_0_down",
    "Objects\\Fence\\Fence_120",
    "Objects\\Fence\\Fence_135",
    "Objects\\Fence\\Fence_150",
    "Objects\\Fence\\Fence_30",
    "Objects\\Fence\\Fence_45",
    "Objects\\Fence\\Fence_60",
    "Objects\\Fence\\Fence_90",
    "Objects\\Fence\\Fence_90_right",
    "Objects\\Floor_0",
    "Objects\\Floor_120",
    "Objects\\Floor_135",
    "Objects\\Floor_150",
    "Objects\\Floor_30",
    "Objects\\Floor_45",
    "Objects\\Floor_60",
    "Objects\\Floor_90",
    "Objects\\Port_0",
    "Objects\\Port_120",
    "Objects\\Port_135",
    "Objects\\Port_150",
    "Objects\\Port_30",
    "Objects\\Port_45",
    "Objects\\Port_60",
    "Objects\\Port_90",
    "Objects\\Stair_0",
    "Objects\\Stair_120",
    "Objects\\Stair_135",
    "Objects\\Stair_150",
    "Objects\\Stair_30",
    "Objects\\Stair_45",
    "Objects\\Stair_60",
    "Objects\\Stair_90",
    "Objects\\Stone_bridge_0",
    "Objects\\Stone_bridge_120",
    "Objects\\Stone_bridge_135",
    "Objects\\Stone_bridge_150",
    "Objects\\Stone_bridge_30",
    "Objects\\Stone_bridge_45",
    "Objects\\Stone_bridge_60",
    "Objects\\Stone_bridge_90",
    "Objects\\Stone_bridge_small_0",
    "Objects\\Stone_bridge_small_120",
    "Objects\\Stone_bridge_small_135",
    "Objects\\Stone_bridge_small_150",
    "Objects\\Stone_bridge_small_30",
    "Objects\\Stone_bridge_small_45",
    "Objects\\Stone_bridge_small_60",
    "Objects\\Stone_bridge_small_90",
    // The boat stations facing other ways and the air stations, whose
    // pictures are still to be drawn (the south-west boat station has its).
    "Objects\\Air_station_0",
    "Objects\\Air_station_1",
    "Objects\\Boat_station_1",
    "Objects\\Boat_station_2",
    // Pontoons, rope bridges and ferries at the other angles: the demo's
    // waters are crossed at the angles of the pontoon at 30 degrees, the rope
    // bridge at 0 and the ferry at 30; each of these needs a shore of its
    // own angle, and its level's nav map the water under it.
    "Objects\\Pontoon_120",
    "Objects\\Pontoon_120_b",
    "Objects\\Pontoon_120_c",
    "Objects\\Pontoon_120_r",
    "Objects\\Pontoon_120_r_b",
    "Objects\\Pontoon_120_r_c",
    "Objects\\Pontoon_135",
    "Objects\\Pontoon_135_b",
    "Objects\\Pontoon_135_c",
    "Objects\\Pontoon_135_r",
    "Objects\\Pontoon_135_r_b",
    "Objects\\Pontoon_135_r_c",
    "Objects\\Pontoon_150",
    "Objects\\Pontoon_150_b",
    "Objects\\Pontoon_150_c",
    "Objects\\Pontoon_150_r",
    "Objects\\Pontoon_150_r_b",
    "Objects\\Pontoon_150_r_c",
    "Objects\\Pontoon_30_b",
    "Objects\\Pontoon_30_c",
    "Objects\\Pontoon_30_r",
    "Objects\\Pontoon_30_r_b",
    "Objects\\Pontoon_30_r_c",
    "Objects\\Pontoon_45",
    "Objects\\Pontoon_45_b",
    "Objects\\Pontoon_45_c",
    "Objects\\Pontoon_45_r",
    "Objects\\Pontoon_45_r_b",
    "Objects\\Pontoon_45_r_c",
    "Objects\\Pontoon_60",
    "Objects\\Pontoon_60_b",
    "Objects\\Pontoon_60_c",
    "Objects\\Pontoon_60_r",
    "Objects\\Pontoon_60_r_b",
    "Objects\\Pontoon_60_r_c",
    "Objects\\RopeBridge_0_b",
    "Objects\\RopeBridge_0_c",
    "Objects\\RopeBridge_150",
    "Objects\\RopeBridge_150_b",
    "Objects\\RopeBridge_150_c",
    "Objects\\RopeBridge_210",
    "Objects\\RopeBridge_210_b",
    "Objects\\RopeBridge_210_c",
    "Objects\\RopeBridge_30",
    "Objects\\RopeBridge_30_b",
    "Objects\\RopeBridge_30_c",
    "Objects\\RopeBridge_60",
    "Objects\\RopeBridge_60_b",
    "Objects\\RopeBridge_60_c",
    "Objects\\ShuttleStation_150",
    "Objects\\ShuttleStation_150_revert",
    "Objects\\ShuttleStation_revert",
    // The quest items that wait for later classes: flowers and dust that
    // an Indian wakes, cave flowers of the caves, the chest in water with
    // the water's reflection pass.
    "Objects\\QuestItems\\Chest_water",
    "Objects\\QuestItems\\Flowers_blue",
    "Objects\\QuestItems\\Flowers_pink",
    "Objects\\QuestItems\\cave_flowers_2",
    "Objects\\QuestItems\\dust_flower_blue",
    "Objects\\QuestItems\\dust_flower_red",
    "Objects\\QuestItems\\dust_flower_yellow",
    // The road's other stones and drifts: one of each class lies on the
    // springs' causeway.
    "Objects\\RoadSnowBig",
    "Objects\\RoadSnowSmall",
    "Objects\\RoadStoneBig",
    "Objects\\RoadStoneBig_dust",
    "Objects\\RoadStoneSmall",
    "Objects\\RoadStoneSmallv",
    "Objects\\RoadStone_dust",
    // Pits, puddles, woods and cave roots of the other sizes and looks: one
    // of each class lies on the millers' hill; the caves come later.
    "Objects\\RoadPitBig",
    "Objects\\RoadPitSmall",
    "Objects\\RoadPuddleMedium",
    "Objects\\RoadPuddleSmall",
    "Objects\\RoadWoodsBig",
    "Objects\\cave_roots_0",
    "Objects\\cave_roots_1",
    "Objects\\cave_roots_2",
    "Objects\\cave_roots_3",
    "Objects\\cave_roots_4",
    // The other webs and the spider facing north-east: the millers' hill has
    // a web of each size class's first look and the south-west spider.
    "Objects\\SpiderObstacle\\spider_ne",
    "Objects\\bigweb_36_0",
    "Objects\\bigweb_37_0",
    "Objects\\bigweb_39_0",
    "Objects\\web_36_1",
    "Objects\\web_37_1",
    "Objects\\web_37_2",
    "Objects\\web_37_3",
    "Objects\\web_37_4",
    // Bears of the other headings: the coast's two sit south-west and at 30
    // degrees.
    "Objects\\Bear_nw",
    "Objects\\Bear_se",
    "Objects\\BrownBear_120",
    "Objects\\BrownBear_150",
    "Objects\\BrownBear_60",
    // The spider queen's other looks: the coast's hangs facing south-east.
    "Objects\\boss_spider_rev",
    "Objects\\boss_spider_sw",
    "Objects\\boss_spider_sw_rev",
    // The big boulder and the growing puddle and heap: the millers' hill
    // drops the two smaller boulders and grows a drift.
    "Objects\\StoneFall_2",
    "Objects\\dynamic_superRoadPuddle",
    "Objects\\dynamic_superRoadStone",
    // Ships of the other headings and their landing: each sails to a stage
    // of its heading, and the harbour's stage and quay face south-west and
    // north-east.
    "Objects\\cargo_ship_ne_good",
    "Objects\\cargo_ship_se",
    "Objects\\dynamic_superRoadPuddle_stage_1",
    "Objects\\dynamic_superRoadPuddle_stage_2",
    "Objects\\dynamic_superRoadPuddle_stage_3",
    "Objects\\dynamic_superRoadStone_stage_1",
    "Objects\\dynamic_superRoadStone_stage_2",
    "Objects\\dynamic_superRoadStone_stage_3",
    "Objects\\evacuate_ship_ne_good",
    "Objects\\evacuate_ship_se",
    "Objects\\ship_ne",
    "Objects\\ship_ne_good",
    "Objects\\ship_place_45",
    "Objects\\ship_se",
    // The burning forest's other looks: the burnt forest places the wigwam of
    // the middle size, the level-28 patches, the first wheat field and two
    // deer facing south and south-east.
    "Objects\\ForestFirePatch_lvl29_0",
    "Objects\\ForestFirePatch_lvl29_1",
    "Objects\\ForestFirePatch_lvl29_2",
    "Objects\\ForestFirePatch_lvl30_0",
    "Objects\\ForestFirePatch_lvl30_1",
    "Objects\\ForestFirePatch_lvl30_2",
    "Objects\\ForestFirePatch_lvl30_3",
    "Objects\\ForestFirePatch_lvl30_4",
    "Objects\\ForestFirePatch_lvl43_0",
    "Objects\\ForestFirePatch_lvl43_1",
    "Objects\\ForestFirePatch_lvl43_2",
    "Objects\\ForestFirePatch_lvl43_3",
    "Objects\\SadntaDeer_sw",
    "Objects\\SantaDeer_nw",
    "Objects\\WheatField\\field_1",
    "Objects\\WheatField\\field_2",
    "Objects\\burning_vigvam_0",
    "Objects\\burning_vigvam_2",
    // The other door levers and doors, for the keeps still to come.
    "Objects\\big_door_lever",
    "Objects\\door_0_sw",
    "Objects\\door_1_sw",
    "Objects\\door_2",
    "Objects\\door_2_sw",
    "Objects\\quest_big_door_lever",
    // Caves and secret places: the Indian level places the first water-lily
    // way; the others wait for their caves and lakes.
    "Objects\\CaveDoor\\cave_door_39",
    "Objects\\CaveDoor\\room_top_39",
    "Objects\\CaveEntrance_1",
    "Objects\\level_36\\level_35_secret_path_1",
    "Objects\\level_36\\level_36_secret_path_0",
    "Objects\\level_36\\level_36_secret_path_1",
    "Objects\\level_36\\level_36_secret_path_2",
    "Objects\\level_37\\level_37_secret_path_0",
    "Objects\\level_37\\level_37_secret_path_1",
    // The lake level places these: the wreck, a fish zone and geysers (the
    // geysers other than 0 and 20 to 22 wait for their pictures).
    "Obejcts\\Geyser_0",
    "Obejcts\\Geyser_1",
    "Obejcts\\Geyser_2",
    "Obejcts\\Geyser_3",
    "Obejcts\\Geyser_4",
    "Obejcts\\Geyser_5",
    "Obejcts\\Geyser_6",
    "Obejcts\\Geyser_7",
    "Obejcts\\Geyser_8",
    "Obejcts\\Geyser_9",
    "Obejcts\\Geyser_10",
    "Obejcts\\Geyser_11",
    "Obejcts\\Geyser_12",
    "Obejcts\\Geyser_13",
    "Obejcts\\Geyser_14",
    "Obejcts\\Geyser_15",
    "Obejcts\\Geyser_16",
    "Obejcts\\Geyser_20",
    "Obejcts\\Geyser_21",
    "Obejcts\\Geyser_22",
    "Obejcts\\Geyser_23",
    "Obejcts\\Geyser_24",
    "Obejcts\\Geyser_25",
    "Obejcts\\Geyser_26",
    "Obejcts\\Geyser_27",
    "Obejcts\\Geyser_28",
    "Obejcts\\Geyser_29",
    "Obejcts\\Geyser_30",
    "Obejcts\\Geyser_31",
    "Obejcts\\Geyser_32",
    "Obejcts\\Geyser_33",
    "Obejcts\\Geyser_34",
    "Obejcts\\Geyser_35",
    "Objects\\BoatBroken",
    "Objects\\Decorations\\fishSpawnZone",
    // The burned Indians and the cocoons: the next level places these.
    "Objects\\burned_indian_se",
    "Objects\\cocoon_indian",
    "Objects\\cocoon_indian_1",
    // The palms and the monstera of the southern levels still to come.
    "Objects\\Trees\\Manstera",
    "Objects\\Trees\\Palm0",
    "Objects\\Trees\\Palm1",
    "Objects\\Trees\\Palm2",
    "Objects\\Trees\\Palm3",
    // Springs: the farmland's two banks hold three; a level with more
    // wells to dig is still to come.
    "Objects\\wells\\well_3",
    "Objects\\wells\\well_4",
    "Objects\\wells\\well_5",
    // The other fire places and torches, for the camps still to come.
    "Objects\\Decorations\\fire_off",
    "Objects\\Tourch_aztec_nw",
    "Objects\\Tourch_aztec_s",
    "Objects\\Tourch_aztec_se",
    "Objects\\Tourch_aztec_sw",
    "Objects\\Tourch_aztec_w",
    "Objects\\empty_fire",
    "Objects\\torch_reversed",
    // The head hunter, his prisoners, the golden veins and the totems: the
    // next level places these.
    "Objects\\Totem\\Indian_totem_blue",
    "Objects\\Totem\\Indian_totem_green",
    "Objects\\Totem\\Indian_totem_yellow",
    "Objects\\Totem\\air_totem",
    "Objects\\Totem\\fire_totem",
    "Objects\\Totem\\nature_totem",
    "Objects\\Totem\\water_totem",
    // The Indian characters and the boiler: the next level places these
    // (the priest joins the lever level).
    // The cabbage plot, the druid bear's playground and the treasure chest:
    // the next level places these.
    // The flipped treasure chest, and the kinds built so far only as far as
    // their construction: their levels come with their quests.
    "Objects\\Chests\\TreasureChestNormal_flip",
    "Objects\\QuestItems\\vendor_sledge",
    "Objects\\SecretBoat17",
    "Objects\\StonePillar_0",
    "Objects\\StonePillar_1",
    "Objects\\StonePillar_2",
    "Objects\\StonePillar_3",
    "Objects\\TimeArtefact\\Flowers_blue",
    "Objects\\TimeArtefact\\Flowers_pink",
    "Objects\\TimeArtefact\\Flowers_red",
    "Objects\\TimeArtefact\\magic_cristal_0",
    "Objects\\TimeArtefact\\magic_cristal_1",
    "Objects\\TimeArtefact\\magic_cristal_2",
    "Objects\\Trader",
    "Objects\\Trader_quest_9",
    "Objects\\quest_totem_pieces_0",
    "Objects\\quest_totem_pieces_1",
    "Objects\\quest_totem_pieces_2",
    "Objects\\secret_bush_0",
    "Objects\\secret_bush_1",
    "Objects\\snowman",
};

// The classes of the road obstacles, the characters and the quest objects
// that the campaign must show: each stands in some demo level (the walkers
// come through their makers, the treasures and traders with their quests).
const std::set<std::string> kCampaignClasses = {
    "Game::ArenaTrash",
    "Game::BearObstacle",
    "Game::Boiler",
    "Game::BoilerDruid",
    "Game::BossSpiderObstacle",
    "Game::BurnedIndian",
    "Game::BurnedQuestIndian",
    "Game::BurningVigvam",
    "Game::CaveDoor",
    "Game::CaveEntrance",
    "Game::Cocoon",
    "Game::Cole",
    "Game::DemolishableObject",
    "Game::Door",
    "Game::DoorLever",
    "Game::Druid1",
    "Game::Druid16",
    "Game::Druid5",
    "Game::DruidBearPlayground",
    "Game::EndingGate",
    "Game::FallenTreeObstacle",
    "Game::Fire",
    "Game::ForestFirePatch",
    "Game::ForestRestorator",
    "Game::Gate",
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
    "Game::MagicAcorn",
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
    "Game::SpiderObstacle",
    "Game::StoneFall",
    "Game::SuperSpider",
    "Game::SuperSpiderNest",
    "Game::WheatField",
};

class UnplacedKindsTest : public leveltest::LevelFixture {
protected:
    // The kinds that the demo levels place, by name, with the class that
    // the factory makes of each.
    std::map<std::string, std::string> PlacedKinds()
    {
        std::map<std::string, std::string> placed;
        for (int32_t number = 1; number <= gGame->levelsInfo.Count(); ++number) {
            for (const Handle& handle : LoadLevel(number).objects) {
                const Game::GameObject* object = Game::ObjectOf(handle);
                if (object != nullptr && object->typeDescriptor != nullptr) {
                    const char* made = Game::FactoryClassOf(*object->typeDescriptor);
                    placed.emplace(object->typeDescriptor->Name.Chars(), made ? made : "");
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

} // namespace
