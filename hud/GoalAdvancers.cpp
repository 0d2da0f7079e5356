#include "hud/GoalAdvancers.h"

#include "buildings/AirShip.h"
#include "buildings/BuildPlace.h"
#include "buildings/BuildingWell.h"
#include "buildings/Chapel.h"
#include "buildings/DruidHut.h"
#include "buildings/FoodFactory.h"
#include "buildings/FoodFactory2.h"
#include "buildings/FoodField.h"
#include "buildings/House.h"
#include "buildings/Kolonna.h"
#include "buildings/MainBuilding.h"
#include "buildings/Ruins.h"
#include "buildings/ShipConstructable.h"
#include "buildings/ShipPlace.h"
#include "buildings/ShipTransport.h"
#include "buildings/ShuttleStation.h"
#include "buildings/StoneFactory.h"
#include "buildings/StoneFactory2.h"
#include "buildings/TotemOfRain.h"
#include "buildings/Tree.h"
#include "buildings/WoodFactory.h"
#include "buildings/WoodFactory2.h"
#include "framework/main/GameMain.h"
#include "hud/GoalItem.h"
#include "npcs/Boiler.h"
#include "npcs/Cole.h"
#include "npcs/Door.h"
#include "npcs/DoorLever.h"
#include "npcs/HeadHunter.h"
#include "npcs/Indian.h"
#include "npcs/Indian17.h"
#include "npcs/Indian28.h"
#include "npcs/IndianPriest40.h"
#include "npcs/SecretBoat17.h"
#include "npcs/SecretBush17.h"
#include "npcs/SnowMan.h"
#include "npcs/StonePillar.h"
#include "npcs/TotemPiece.h"
#include "npcs/Trader9.h"
#include "npcs/TreasureChest.h"
#include "npcs/TreasureKey.h"
#include "npcs/VendorSledge.h"
#include "objects/ObjectInfo.h"
#include "obstacles/ForestFirePatch.h"
#include "scenarios/AlchemicAltar.h"
#include "scenarios/AlchemicBoiler.h"
#include "scenarios/AlchemicTable.h"
#include "scenarios/ForestFireManager.h"
#include "scenarios/LevelScenarioAlchemy.h"
#include "scenarios/LevelScenarioPlague.h"
#include "scenarios/PlagueRatNest.h"
#include "scenarios/TicTacToeCell.h"
#include "scenarios/TicTacToeGame.h"
#include "units/marks/Waymark.h"

#include <array>
#include <optional>

namespace Game {

namespace {

template <class T> bool IsKind(const GameObject& object)
{
    return dynamic_cast<const T*>(&object) != nullptr;
}

bool IsBurning(const GameObject& object)
{
    const auto* burnable = dynamic_cast<const MapObject*>(&object);
    return burnable != nullptr && burnable->IsOnFire();
}

const BuildingObject* AsBuilding(const GameObject& object)
{
    return dynamic_cast<const BuildingObject*>(&object);
}

constexpr std::array<bool (*)(const GameObject&), 6> kGoalFactoryClasses = {
    IsKind<FoodFactory>,  IsKind<WoodFactory>,  IsKind<StoneFactory>,
    IsKind<FoodFactory2>, IsKind<WoodFactory2>, IsKind<StoneFactory2>};

// A resource goal follows the stock: whatever yields the resource, by its
// work, its collection or its demolition, advances it. Goals 0 to 3 are wood,
// stone, silver and food.
int32_t YieldOf(const ObjectInfo& row, int32_t resource)
{
    const int32_t yields[4][2] = {{row.WoodProfit, row.DemolitionWoodProfit},
                                  {row.StoneProfit, row.DemolitionStoneProfit},
                                  {row.SilverProfit, row.DemolitionSilverProfit},
                                  {row.FoodProfit, row.DemolitionFoodProfit}};
    return yields[resource][0] + yields[resource][1];
}

bool YieldsResource(const GameObject& object, int32_t resource)
{
    const auto* mapObject = dynamic_cast<const MapObject*>(&object);
    if (mapObject == nullptr) {
        return false;
    }
    const ObjectInfo* rows[] = {mapObject->actionInfo, mapObject->upgradeInfo,
                                &mapObject->storedInfo};
    for (const ObjectInfo* row : rows) {
        if (row != nullptr && YieldOf(*row, resource) > 0) {
            return true;
        }
    }
    return false;
}

// The kinds whose class serves several goals, by family or stage, advance
// the one they are linked to as the level starts.
bool LinkedTo(const GameObject& object, int32_t goalKind)
{
    const auto* mapObject = dynamic_cast<const MapObject*>(&object);
    const auto* goal = mapObject != nullptr ? ObjectAs<GoalItem>(mapObject->goalLink) : nullptr;
    return goal != nullptr && goal->kind == goalKind;
}

// A kind advanced only by the objects linked to it: road obstacles, quest
// items, talking characters, the stations.
template <int32_t Kind> bool LinkedToKind(const GameObject& object, int32_t)
{
    return LinkedTo(object, Kind);
}

// Building goals: a free build place takes any building the shop offers, and
// so does a ruin's place once the ruin is pulled down; a place another
// building stands on takes none.
bool BuildsOrIsBroken(const GameObject& object, bool matches)
{
    const auto* place = dynamic_cast<const BuildPlace*>(&object);
    const BuildingObject* building = AsBuilding(object);
    return (place != nullptr && place->empty) || IsKind<Ruins>(object) ||
           (building != nullptr && matches && building->broken);
}

// A chest whose list throws a key that counts towards the goal.
bool HoldsKey(const GameObject& object, int32_t goal)
{
    if (!IsKind<TreasureChest>(object) || object.instanceDescriptor == nullptr) {
        return false;
    }
    for (const int32_t treasure : object.instanceDescriptor->Treasures) {
        const std::optional<int32_t> key = TreasureChest::KeyVariantOf(treasure);
        if (key && TreasureKey::GoalOf(*key) == goal) {
            return true;
        }
    }
    return false;
}

template <class T> bool IsKindOf(const GameObject& object, int32_t)
{
    return IsKind<T>(object);
}

// A run of goal kinds; each kind is told its offset in the run.
struct GoalAdvancerRun {
    int32_t first;
    int32_t last;
    bool (*advances)(const GameObject& object, int32_t offset);
};

constexpr GoalAdvancerRun kGoalAdvancers[] = {
    {0, 3, YieldsResource},
    {4, 7, [](const GameObject& o, int32_t i) { return LinkedTo(o, 4 + i); }},
    {8, 8, LinkedToKind<8>},
    {9, 9, [](const GameObject& o, int32_t) { return IsKind<Tree>(o); }},
    {11, 11, LinkedToKind<11>},
    {MainBuilding::kUpgradeGoal, MainBuilding::kUpgradeGoal,
     [](const GameObject& o, int32_t) { return IsKind<MainBuilding>(o); }},
    {House::kBuildGoal, House::kBuildGoal + 5,
     [](const GameObject& o, int32_t i) {
         const BuildingObject* b = AsBuilding(o);
         return BuildsOrIsBroken(o, b != nullptr && IsHouseOfVariant(*b, i));
     }},
    {FoodFactory::kBuildGoal, FoodFactory::kBuildGoal + 5,
     [](const GameObject& o, int32_t i) {
         const BuildingObject* b = AsBuilding(o);
         return BuildsOrIsBroken(o, b != nullptr && IsGoalFactory(*b, i));
     }},
    {House::kDemolishGoal, House::kDemolishGoal + 5,
     [](const GameObject& o, int32_t i) {
         const BuildingObject* b = AsBuilding(o);
         return b != nullptr && IsHouseOfVariant(*b, i);
     }},
    {FoodFactory::kDemolishGoal, FoodFactory::kDemolishGoal + 5,
     [](const GameObject& o, int32_t i) {
         const BuildingObject* b = AsBuilding(o);
         return b != nullptr && IsGoalFactory(*b, i);
     }},
    {GoalItem::kRestoreSettlementGoal, GoalItem::kRestoreSettlementGoal,
     [](const GameObject& o, int32_t) { return ServesRestoring(o); }},
    // Both upgrades of a house of the variant.
    {House::kFirstUpgradeGoal, House::kSecondUpgradeGoal + 5,
     [](const GameObject& o, int32_t i) {
         const BuildingObject* b = AsBuilding(o);
         return b != nullptr && IsHouseOfVariant(*b, i % 6);
     }},
    {50, 50, LinkedToKind<50>},
    {51, 51, LinkedToKind<51>},
    {53, 53, [](const GameObject& o, int32_t) { return BuildsOrIsBroken(o, IsKind<DruidHut>(o)); }},
    {Waymark::kWaymarkGoal, Waymark::kWaymarkGoal,
     [](const GameObject& o, int32_t) { return IsKind<Waymark>(o); }},
    {ShuttleStation::kRepairGoal, ShuttleStation::kRepairGoal,
     [](const GameObject& o, int32_t) { return IsKind<ShuttleStation>(o); }},
    {63, 63, LinkedToKind<63>},
    {64, 64, LinkedToKind<64>},
    {ShipConstructable::kBuildShipGoal, ShipConstructable::kBuildShipGoal,
     [](const GameObject& o, int32_t) { return IsKind<ShipConstructable>(o); }},
    {Ruins::kGoal, Ruins::kGoal, [](const GameObject& o, int32_t) { return IsKind<Ruins>(o); }},
    {73, 73, LinkedToKind<73>},
    // The boat and the air stations.
    {77, 77, LinkedToKind<77>},
    {Chapel::kGoal, Chapel::kGoal, [](const GameObject& o, int32_t) { return IsKind<Chapel>(o); }},
    {80, 80, LinkedToKind<80>},
    {ShipTransport::kLoadCargoShipGoal, ShipTransport::kLoadCargoShipGoal,
     [](const GameObject& o, int32_t) { return IsKind<ShipTransport>(o); }},
    {84, 84, LinkedToKind<84>},
    // The cave entrances.
    {86, 86, LinkedToKind<86>},
    {Kolonna::kGoal, Kolonna::kGoal,
     [](const GameObject& o, int32_t) { return IsKind<Kolonna>(o); }},
    {FoodField::kBuildGoal, FoodField::kSowGoal,
     [](const GameObject& o, int32_t) { return IsKind<FoodField>(o); }},
    {TotemOfRain::kBuildGoal, TotemOfRain::kUseGoal,
     [](const GameObject& o, int32_t) { return IsKind<TotemOfRain>(o); }},
    {ShipPlace::kRepairShipPlaceGoal, ShipPlace::kRepairShipPlaceGoal,
     [](const GameObject& o, int32_t) { return IsKind<ShipPlace>(o); }},
    {BuildingWell::kGoal, BuildingWell::kGoal,
     [](const GameObject& o, int32_t) { return IsKind<BuildingWell>(o); }},
    {AirShip::kBuildGoal, AirShip::kBalloonsGoal,
     [](const GameObject& o, int32_t) { return IsKind<AirShip>(o); }},
    // The cabbage plots.
    {Cole::kGoal, Cole::kGoal, LinkedToKind<Cole::kGoal>},
    // The magic acorns, the road spiders and the cobwebs.
    {61, 61, LinkedToKind<61>},
    {66, 66, LinkedToKind<66>},
    // The super spiders' nest.
    {71, 71, LinkedToKind<71>},
    {72, 72, LinkedToKind<72>},
    // The bears, the wreck, the arena's debris and the fallen tree.
    {60, 60, LinkedToKind<60>},
    {83, 83, LinkedToKind<83>},
    {95, 95, LinkedToKind<95>},
    {102, 102, LinkedToKind<102>},
    // The wheat fields, the forest restorators, the sick deer and the
    // burning wigwams.
    {58, 58, LinkedToKind<58>},
    {62, 62, LinkedToKind<62>},
    {92, 92, LinkedToKind<92>},
    {104, 104, LinkedToKind<104>},
    // The totems, the golden veins, and the head hunter, who frees his
    // prisoners himself.
    {54, 54, LinkedToKind<54>},
    {96, 96, LinkedToKind<96>},
    {HeadHunter::kTalkGoal, HeadHunter::kFreeGoal,
     [](const GameObject& o, int32_t) { return IsKind<HeadHunter>(o); }},
    // The burned Indian, the burned quest Indian and the cocoons.
    {105, 105, LinkedToKind<105>},
    {110, 110, LinkedToKind<110>},
    {111, 111, LinkedToKind<111>},
    // The door levers, and the broken doors once they have sunk halfway.
    {DoorLever::kUseLeverGoal, DoorLever::kUseLeverGoal, LinkedToKind<DoorLever::kUseLeverGoal>},
    {Door::kBrokenDoorGoal, Door::kBrokenDoorGoal,
     [](const GameObject& o, int32_t) {
         const auto* door = dynamic_cast<const Door*>(&o);
         return door != nullptr && door->broken;
     }},
    // The camp and signal fires and the tutorial's end gate.
    {10, 10, LinkedToKind<10>},
    {74, 74, LinkedToKind<74>},
    {56, 56, LinkedToKind<56>},
    // The Indian characters and the boiler; every Indian who sends the
    // player for flowers is sent back to by the boiler, and the chief asks
    // for his pay after his first talk.
    {Indian::kGoal, Indian::kGoal, LinkedToKind<Indian::kGoal>},
    {Indian17::kGoal, Indian17::kGoal, LinkedToKind<Indian17::kGoal>},
    {Boiler::kGoal, Boiler::kGoal, LinkedToKind<Boiler::kGoal>},
    {Indian::kReturnGoal, Indian::kReturnGoal,
     [](const GameObject& o, int32_t) { return IsKind<Indian>(o); }},
    {Indian28::kGoal, Indian28::kGoal, LinkedToKind<Indian28::kGoal>},
    {IndianPriest40::kGoal, IndianPriest40::kGoal, LinkedToKind<IndianPriest40::kGoal>},
    {Indian28::kPayGoal, Indian28::kPayGoal,
     [](const GameObject& o, int32_t) { return IsKind<Indian28>(o); }},
    // The keys that chests throw, and the quest objects that their work or
    // talk completes.
    {TreasureKey::kGateKeyGoal, TreasureKey::kGateKeyGoal,
     [](const GameObject& o, int32_t) { return HoldsKey(o, TreasureKey::kGateKeyGoal); }},
    {TreasureKey::kQuestTreasureGoal, TreasureKey::kQuestTreasureGoal,
     [](const GameObject& o, int32_t) { return HoldsKey(o, TreasureKey::kQuestTreasureGoal); }},
    {StonePillar::kGoal, StonePillar::kGoal, IsKindOf<StonePillar>},
    {SnowMan::kGoal, SnowMan::kGoal, IsKindOf<SnowMan>},
    {VendorSledge::kGoal, VendorSledge::kGoal, IsKindOf<VendorSledge>},
    {Trader9::kGoal, Trader9::kGoal, IsKindOf<Trader9>},
    {SecretBoat17::kGoal, SecretBoat17::kGoal, IsKindOf<SecretBoat17>},
    {SecretBush17::kGoal, SecretBush17::kGoal, IsKindOf<SecretBush17>},
    {TotemPiece::kGoal, TotemPiece::kGoal, IsKindOf<TotemPiece>},
    // The forest fire is put out where it burns; the plague ends with its
    // nests.
    {ForestFireManager::kFireOutGoal, ForestFireManager::kFireOutGoal,
     [](const GameObject& o, int32_t) { return IsKind<ForestFirePatch>(o) || IsBurning(o); }},
    {LevelScenarioPlague::kStopPlagueGoal, LevelScenarioPlague::kStopPlagueGoal,
     IsKindOf<PlagueRatNest>},
    {PlagueRatNest::kDestroyGoal, PlagueRatNest::kDestroyGoal, IsKindOf<PlagueRatNest>},
    // The match is won on the board; each stage of the potion at its tool.
    {TicTacToeGame::kGoal, TicTacToeGame::kGoal, IsKindOf<TicTacToeCell>},
    {LevelScenarioAlchemy::kBoilerGoal, LevelScenarioAlchemy::kBoilerGoal,
     IsKindOf<AlchemicBoiler>},
    {LevelScenarioAlchemy::kTableGoal, LevelScenarioAlchemy::kTableGoal, IsKindOf<AlchemicTable>},
    {LevelScenarioAlchemy::kAltarGoal, LevelScenarioAlchemy::kAltarGoal, IsKindOf<AlchemicAltar>},
};

} // namespace

bool IsGoalFactory(const BuildingObject& building, int32_t offset)
{
    return kGoalFactoryClasses.at(static_cast<size_t>(offset))(building);
}

bool IsHouseOfVariant(const BuildingObject& building, int32_t variant)
{
    return IsKind<House>(building) && building.kindNumber == variant;
}

bool ServesRestoring(const GameObject& object)
{
    if (const auto* place = dynamic_cast<const BuildPlace*>(&object)) {
        return place->empty;
    }
    const BuildingObject* building = AsBuilding(object);
    return building != nullptr && building->buildPlace && building->broken;
}

bool CanAdvanceGoal(int32_t goalKind, const GameObject& object)
{
    for (const GoalAdvancerRun& run : kGoalAdvancers) {
        if (goalKind >= run.first && goalKind <= run.last) {
            return run.advances(object, goalKind - run.first);
        }
    }
    return false;
}

} // namespace Game
