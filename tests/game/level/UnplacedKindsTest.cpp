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

#include <set>
#include <string>

namespace {

// The chapter map's decorations are placed by the map, not by a level.
constexpr int32_t kMapAttractionType = 96;

const std::set<std::string> kNotYetPlaced = {
    "Objects\\01_comics",
    "Objects\\02_comics",
    "Objects\\03_comics",
    "Objects\\04_comics",
    "Objects\\05_comics",
    "Objects\\Air_station_0",
    "Objects\\Air_station_1",
    "Objects\\Boat_station_1",
    "Objects\\Boat_station_2",
    "Objects\\Bridge_120",
    "Objects\\Bridge_135",
    "Objects\\Bridge_150",
    "Objects\\Bridge_30",
    "Objects\\Bridge_45",
    "Objects\\Bridge_60",
    "Objects\\Bridge_90",
    "Objects\\BuildDust\\IceWater1",
    "Objects\\BuildDust\\IceWater2",
    "Objects\\BuildDust\\IceWater3",
    "Objects\\BuildDust\\Particles",
    "Objects\\Building\\BoostParticles",
    "Objects\\DruidHut\\BoostParticles",
    "Objects\\Fence\\Fence2_0",
    "Objects\\Fence\\Fence2_120",
    "Objects\\Fence\\Fence2_135",
    "Objects\\Fence\\Fence2_150",
    "Objects\\Fence\\Fence2_30",
    "Objects\\Fence\\Fence2_45",
    "Objects\\Fence\\Fence2_60",
    "Objects\\Fence\\Fence2_90",
    "Objects\\Fence\\Fence_0",
    "Objects\\Fence\\Fence_0_down",
    "Objects\\Fence\\Fence_120",
    "Objects\\Fence\\Fence_135",
    "Objects\\Fence\\Fence_150",
    "Objects\\Fence\\Fence_30",
    "Objects\\Fence\\Fence_45",
    "Objects\\Fence\\Fence_60",
    "Objects\\Fence\\Fence_90",
    "Objects\\Fence\\Fence_90_right",
    "Objects\\FishingNet_0_winter",
    "Objects\\FishingNet_1",
    "Objects\\FishingNet_1_winter",
    "Objects\\FishingNet_2",
    "Objects\\FishingNet_2_winter",
    "Objects\\FishingNet_3",
    "Objects\\FishingNet_3_winter",
    "Objects\\Floor_0",
    "Objects\\Floor_120",
    "Objects\\Floor_135",
    "Objects\\Floor_150",
    "Objects\\Floor_30",
    "Objects\\Floor_45",
    "Objects\\Floor_60",
    "Objects\\Floor_90",
    "Objects\\FoodFactory2\\BoostParticles",
    "Objects\\FoodFactory\\BoostParticles",
    "Objects\\FoodField\\dust",
    "Objects\\House0\\BoostParticles",
    "Objects\\House1\\BoostParticles",
    "Objects\\MainMenu\\01_comics",
    "Objects\\MainMenu\\02_comics",
    "Objects\\MainMenu\\03_comics",
    "Objects\\MainMenu\\04_comics",
    "Objects\\MainMenu\\05_comics",
    "Objects\\Particles\\Edit\\bear_food_sparks",
    "Objects\\Particles\\Edit\\bigstar_end",
    "Objects\\Particles\\Edit\\bonus_available",
    "Objects\\Particles\\Edit\\bonus_end",
    "Objects\\Particles\\Edit\\bonus_ready",
    "Objects\\Particles\\Edit\\bonus_start",
    "Objects\\Particles\\Edit\\bonus_work_buildings",
    "Objects\\Particles\\Edit\\build_dust",
    "Objects\\Particles\\Edit\\build_dust_small",
    "Objects\\Particles\\Edit\\building_fire",
    "Objects\\Particles\\Edit\\building_smoke",
    "Objects\\Particles\\Edit\\collect_resource",
    "Objects\\Particles\\Edit\\fire_gate",
    "Objects\\Particles\\Edit\\goal_completed",
    "Objects\\Particles\\Edit\\green_time",
    "Objects\\Particles\\Edit\\house_smoke",
    "Objects\\Particles\\Edit\\ice",
    "Objects\\Particles\\Edit\\ice_break",
    "Objects\\Particles\\Edit\\ice_fillup",
    "Objects\\Particles\\Edit\\icesparkles",
    "Objects\\Particles\\Edit\\level_completed",
    "Objects\\Particles\\Edit\\river_1",
    "Objects\\Particles\\Edit\\secret_path_sparks",
    "Objects\\Particles\\Edit\\sunshine2",
    "Objects\\Particles\\Edit\\totem_of_rain",
    "Objects\\Particles\\Edit\\tree_fire",
    "Objects\\Particles\\Edit\\upgrade_completed",
    "Objects\\Particles\\Edit\\well_water_splash",
    "Objects\\Particles\\Edit\\worker_normal_walk",
    "Objects\\Particles\\Edit\\worker_run",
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
    "Objects\\Pontoon_30\\BuildDustSmall",
    "Objects\\Pontoon_30\\BuildDustSmall_b",
    "Objects\\Pontoon_30\\BuildDustSmall_c",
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
    "Objects\\Port_0",
    "Objects\\Port_120",
    "Objects\\Port_135",
    "Objects\\Port_150",
    "Objects\\Port_30",
    "Objects\\Port_45",
    "Objects\\Port_60",
    "Objects\\Port_90",
    "Objects\\RopeBridge_0\\BuildDustSmall",
    "Objects\\RopeBridge_0\\BuildDustSmall_b",
    "Objects\\RopeBridge_0\\BuildDustSmall_c",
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
    "Objects\\Stair_0",
    "Objects\\Stair_120",
    "Objects\\Stair_135",
    "Objects\\Stair_150",
    "Objects\\Stair_30",
    "Objects\\Stair_45",
    "Objects\\Stair_60",
    "Objects\\Stair_90",
    "Objects\\StoneFactory2\\BoostParticles",
    "Objects\\StoneFactory\\BoostParticles",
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
    "Objects\\Trees\\BlueFirWinter",
    "Objects\\Trees\\FlowerTree",
    "Objects\\Trees\\Manstera",
    "Objects\\Trees\\OakWinter",
    "Objects\\Trees\\Palm0",
    "Objects\\Trees\\Palm1",
    "Objects\\Trees\\Palm2",
    "Objects\\Trees\\Palm3",
    "Objects\\Trees\\PineAutumn",
    "Objects\\Trees\\PineWinter",
    "Objects\\Trees\\Poplar",
    "Objects\\Trees\\PoplarAutumn",
    "Objects\\Trees\\PoplarWinter",
    "Objects\\Trees\\Tree4",
    "Objects\\Trees\\Tree4Autumn",
    "Objects\\Trees\\Tree4Winter",
    "Objects\\Trees\\Tree5",
    "Objects\\Trees\\Tree6",
    "Objects\\Trees\\Tree7",
    "Objects\\WoodFactory1\\BoostParticles",
    "Objects\\WoodFactory2\\BoostParticles",
    "Objects\\cargo_ship_ne_good",
    "Objects\\cargo_ship_se",
    "Objects\\evacuate_ship_ne_good",
    "Objects\\evacuate_ship_se",
    "Objects\\food_field_1",
    "Objects\\food_field_2",
    "Objects\\food_field_3",
    "Objects\\ship_ne",
    "Objects\\ship_ne_good",
    "Objects\\ship_place_45",
    "Objects\\ship_se",
    "Objects\\waymark_2",
    "Objects\\wells\\well_1",
    "Objects\\wells\\well_2",
    "Objects\\wells\\well_3",
    "Objects\\wells\\well_4",
    "Objects\\wells\\well_5",
};

class UnplacedKindsTest : public leveltest::LevelFixture {};

TEST_F(UnplacedKindsTest, EveryKindTheFactoryMakesIsPlacedByALevel)
{
    std::set<std::string> placed;
    for (int32_t number = 1; number <= gGame->levelsInfo.Count(); ++number) {
        for (const Handle& handle : LoadLevel(number).objects) {
            const Game::GameObject* object = Game::ObjectOf(handle);
            if (object != nullptr && object->typeDescriptor != nullptr) {
                placed.insert(object->typeDescriptor->Name.Chars());
            }
        }
    }
    std::set<std::string> unplaced;
    for (const auto& entry : Game::gEditorsManager->Editors) {
        const auto* kind = dynamic_cast<const Game::ObjectEditor*>(entry.value);
        if (kind != nullptr && kind->GetType() != kMapAttractionType && Game::FactoryMakes(*kind) &&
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

} // namespace
