// The object factory: one table from type id to the creator of its class.
// Creators that refuse the kind make nothing with a log line, as do ids that
// name no class; the kinds that other objects make have no row and make
// nothing, silently.
#include "factory/ObjectFactory.h"
#include "buildings/AirShip.h"
#include "buildings/BoatStation.h"
#include "buildings/Bridge.h"
#include "buildings/BuildPlace.h"
#include "buildings/BuildingWell.h"
#include "buildings/Bush.h"
#include "buildings/Chapel.h"
#include "buildings/FishingNet.h"
#include "buildings/FoodField.h"
#include "buildings/Kolonna.h"
#include "buildings/MainBuilding.h"
#include "buildings/Mushrooms.h"
#include "buildings/Nest.h"
#include "buildings/Pontoon.h"
#include "buildings/RopeBridge.h"
#include "buildings/ShipConstructable.h"
#include "buildings/ShipPlace.h"
#include "buildings/ShipTransport.h"
#include "buildings/ShuttleStation.h"
#include "buildings/TotemOfRain.h"
#include "buildings/Tree.h"
#include "descriptors/EditorsManager.h"
#include "descriptors/GameObjectEditor.h"
#include "descriptors/ObjectEditor.h"
#include "engine/config/Log.h"
#include "environment/BrokenBoat.h"
#include "environment/DecorationButterfly.h"
#include "environment/DecorationEagleNest.h"
#include "environment/DecorationElk.h"
#include "environment/DecorationFrog.h"
#include "environment/DecorationGoose.h"
#include "environment/DecorationHedgehog.h"
#include "environment/DecorationJumpingStoat.h"
#include "environment/DecorationLizzard.h"
#include "environment/DecorationObject.h"
#include "environment/DecorationRabbit.h"
#include "environment/DecorationStoat.h"
#include "environment/EditParticlesObject.h"
#include "environment/Fire.h"
#include "environment/FishSpawnZone.h"
#include "environment/Geyser.h"
#include "environment/Lily.h"
#include "environment/Wave.h"
#include "environment/Wisps.h"
#include "flow/GameScreen.h"
#include "flow/Level.h"
#include "flow/LevelMapPoint.h"
#include "framework/core/New.h"
#include "hud/LevelCompletedWorkerZone.h"
#include "hud/TutorialZone.h"
#include "npcs/Boiler.h"
#include "npcs/BoilerDruid.h"
#include "npcs/BurnedIndian.h"
#include "npcs/BurnedQuestIndian.h"
#include "npcs/CaveDoor.h"
#include "npcs/CaveEntrance.h"
#include "npcs/Cocoon.h"
#include "npcs/Cole.h"
#include "npcs/DecorationNPC.h"
#include "npcs/DecorationNPCBuilder.h"
#include "npcs/Door.h"
#include "npcs/DoorLever.h"
#include "npcs/Druid1.h"
#include "npcs/Druid16.h"
#include "npcs/Druid5.h"
#include "npcs/DruidBearPlayground.h"
#include "npcs/EndingGate.h"
#include "npcs/ForestRestorator.h"
#include "npcs/Gate.h"
#include "npcs/GoldenVein.h"
#include "npcs/HeadHunter.h"
#include "npcs/HeadHuntersVictim.h"
#include "npcs/HiddenEntrance.h"
#include "npcs/HiddenPath.h"
#include "npcs/HiddenWaterLilyPath.h"
#include "npcs/Indian.h"
#include "npcs/Indian17.h"
#include "npcs/Indian28.h"
#include "npcs/Indian38.h"
#include "npcs/IndianPriest40.h"
#include "npcs/MagicAcorn.h"
#include "npcs/Preacher.h"
#include "npcs/QuestChest.h"
#include "npcs/QuestCrateBox.h"
#include "npcs/QuestFlowers.h"
#include "npcs/RoomTop.h"
#include "npcs/SantaDeer.h"
#include "npcs/SecretBoat17.h"
#include "npcs/SecretBush17.h"
#include "npcs/SnowMan.h"
#include "npcs/StonePillar.h"
#include "npcs/TimeArtefact.h"
#include "npcs/Totem.h"
#include "npcs/TotemPiece.h"
#include "npcs/Trader.h"
#include "npcs/Trader9.h"
#include "npcs/TreasureChest.h"
#include "npcs/VendorSledge.h"
#include "objects/AnimationObject.h"
#include "obstacles/ArenaTrash.h"
#include "obstacles/BearObstacle.h"
#include "obstacles/BossSpiderObstacle.h"
#include "obstacles/BurningVigvam.h"
#include "obstacles/DemolishableObject.h"
#include "obstacles/FallenTreeObstacle.h"
#include "obstacles/ForestFirePatch.h"
#include "obstacles/RoadIce.h"
#include "obstacles/RoadPit.h"
#include "obstacles/RoadPuddle.h"
#include "obstacles/RoadSnow.h"
#include "obstacles/RoadStone.h"
#include "obstacles/RoadThorns.h"
#include "obstacles/RoadWeb.h"
#include "obstacles/RoadWoods.h"
#include "obstacles/SpiderObstacle.h"
#include "obstacles/StoneFall.h"
#include "obstacles/SuperRoadSnow.h"
#include "obstacles/SuperSpider.h"
#include "obstacles/SuperSpiderNest.h"
#include "obstacles/WheatField.h"
#include "scenarios/AlchemicAltar.h"
#include "scenarios/AlchemicBoiler.h"
#include "scenarios/AlchemicTable.h"
#include "scenarios/FanZone.h"
#include "scenarios/PlagueHouse.h"
#include "scenarios/PlagueRatNest.h"
#include "scenarios/PlagueRatTutorObject.h"
#include "scenarios/TicTacToeCell.h"
#include "scenarios/TicTacToeSpawnZone.h"
#include "screens/MapAttraction.h"
#include "units/marks/Waymark.h"

#include <algorithm>
#include <iterator>

namespace Game {

namespace {

struct FactoryArgs {
    Handle screen;
    ObjectEditor* type;
    GameObjectEditor* instance;
};

using Creator = Handle (*)(const FactoryArgs& args);

struct FactoryRow {
    int32_t type;
    const char* className;
    // The comment after each row gives the maker's arguments and variants.
    Creator create;
};

Handle MakeAnimationObject(const FactoryArgs& args)
{
    return New<AnimationObject>(String("Data\\Images\\") + args.type->ImagePath);
}

// Bridges and stairs: every kind number has a look, at worst the default one.
Handle MakeBridge(const FactoryArgs& args)
{
    return New<Bridge>(args.type, args.instance);
}

Handle MakeEditParticlesObject(const FactoryArgs& args)
{
    return NewEditParticlesObject(args.type, args.instance);
}

Handle MakeBuildPlace(const FactoryArgs& args)
{
    return New<BuildPlace>(args.type, args.instance);
}

Handle MakeMainBuilding(const FactoryArgs& args)
{
    return New<MainBuilding>(args.type, args.instance);
}

// A variant the class has no pictures for would draw through empty images.
bool KnownVariantOrLog(bool known, const FactoryArgs& args, const char* className)
{
    if (!known) {
        LogPrintf("Object factory: \"%s\" is a %s of variant %d, which has no pictures; made "
                  "nothing",
                  args.type->Name.Chars(), className, args.type->Variant);
    }
    return known;
}

Handle MakePontoon(const FactoryArgs& args)
{
    const bool known = Pontoon::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::Pontoon") ? New<Pontoon>(args.type) : Handle();
}

Handle MakeRopeBridge(const FactoryArgs& args)
{
    const bool known = RopeBridge::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::RopeBridge") ? New<RopeBridge>(args.type)
                                                              : Handle();
}

Handle MakeShuttleStation(const FactoryArgs& args)
{
    const bool known = ShuttleStation::HasLooks(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::ShuttleStation")
               ? New<ShuttleStation>(args.type, args.instance)
               : Handle();
}

Handle MakeShip(const FactoryArgs& args)
{
    return New<ShipConstructable>(args.type, args.instance);
}

Handle MakeShipTransport(const FactoryArgs& args)
{
    return New<ShipTransport>(args.type, args.instance);
}

Handle MakeShipPlace(const FactoryArgs&)
{
    return New<ShipPlace>();
}

Handle MakeTutorialZone(const FactoryArgs& args)
{
    return New<TutorialZone>(args.type, args.instance);
}

// The air ship and the well
Handle MakeBuildingWell(const FactoryArgs& args)
{
    return New<BuildingWell>(args.screen, args.type);
}

Handle MakeAirShip(const FactoryArgs&)
{
    return New<AirShip>();
}

// Rat nests: only the four kinds with pictures.
Handle MakePlagueRatNest(const FactoryArgs& args)
{
    const bool known = PlagueRatNest::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::PlagueRatNest") ? New<PlagueRatNest>(args.type)
                                                                 : Handle();
}

Handle MakeWaymark(const FactoryArgs& args)
{
    return New<Waymark>(args.type);
}

// Trees: only the kinds that have pictures.
Handle MakeDecoration(const FactoryArgs& args)
{
    const bool known = DecorationObject::HasKind(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::DecorationObject")
               ? New<DecorationObject>(args.screen, args.type)
               : Handle();
}

Handle MakeTree(const FactoryArgs& args)
{
    const bool known = Tree::HasImages(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::Tree")
               ? New<Tree>(args.screen, args.type, args.instance)
               : Handle();
}

// Food fields and food sources.
Handle MakeBush(const FactoryArgs& args)
{
    return New<Bush>(args.screen);
}

Handle MakeFishingNet(const FactoryArgs& args)
{
    return New<FishingNet>(args.screen, args.type, args.instance);
}

Handle MakeFoodField(const FactoryArgs& args)
{
    return New<FoodField>(args.type);
}

// Mushroom fields and nests.
Handle MakeMushrooms(const FactoryArgs&)
{
    return New<Mushrooms>();
}

Handle MakeNest(const FactoryArgs& args)
{
    return New<Nest>(args.screen);
}

// Boat and air stations, and the chapel.
Handle MakeBoatStation(const FactoryArgs& args)
{
    return New<BoatStation>(args.type);
}

Handle MakeChapel(const FactoryArgs& args)
{
    return New<Chapel>(args.type, args.instance);
}

// Where the settlers gather when the level is won; without a picture
// nothing else would move it to its placement.
Handle MakeZone(const FactoryArgs& args)
{
    const HandleOf<LevelCompletedWorkerZone> zone = New<LevelCompletedWorkerZone>();
    if (args.instance != nullptr) {
        zone->x = static_cast<float>(args.instance->X);
        zone->y = static_cast<float>(args.instance->Y);
    }
    return zone;
}

// The column and the totem of rain.
Handle MakeKolonna(const FactoryArgs&)
{
    return New<Kolonna>();
}

Handle MakeTotemOfRain(const FactoryArgs&)
{
    return New<TotemOfRain>();
}

// The alchemy tools, by variant, and the level's map point.
template <class T> Handle MakeNew(const FactoryArgs&)
{
    return New<T>();
}

// A level's map point; the chapter map makes its level points itself, so its
// point placements make nothing.
Handle MakeLevelMapPoint(const FactoryArgs& args)
{
    return ObjectAs<Level>(args.screen) != nullptr ? New<LevelMapPoint>() : Handle();
}

// The chapter map's attractions.
Handle MakeMapAttraction(const FactoryArgs& args)
{
    return New<MapAttraction>(args.type);
}

// The level's exit gate, opened by the level's end; the tutorial's end gate
// and fire places, which every variant makes.
Handle MakeEndingGate(const FactoryArgs& args)
{
    return New<EndingGate>(args.type);
}

Handle MakeGate(const FactoryArgs& args)
{
    return New<Gate>(args.type, args.instance);
}

Handle MakeFire(const FactoryArgs& args)
{
    return New<Fire>(args.type, args.instance);
}

Handle MakeWave(const FactoryArgs& args)
{
    return New<Wave>(args.type, args.instance);
}

Handle MakeLily(const FactoryArgs& args)
{
    return New<Lily>(args.type);
}

// The kinds made from no argument: the talking characters, the boiler with
// its druid, and others.
template <class T> Handle MakeTalker(const FactoryArgs&)
{
    return New<T>();
}

// The bear's playground, and quest objects built so far only as far as their
// construction.
Handle MakePlayground(const FactoryArgs& args)
{
    return New<DruidBearPlayground>(args.type, args.instance);
}

Handle MakeTreasureChest(const FactoryArgs& args)
{
    const bool known = TreasureChest::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::TreasureChest")
               ? New<TreasureChest>(args.type, args.instance)
               : Handle();
}

Handle MakeStonePillar(const FactoryArgs& args)
{
    const bool known = StonePillar::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::StonePillar") ? New<StonePillar>(args.type)
                                                               : Handle();
}

Handle MakeTotemPiece(const FactoryArgs& args)
{
    return New<TotemPiece>(args.type);
}

// Quest items: chests, crate boxes, and flowers of the kinds with pictures.
Handle MakeQuestChest(const FactoryArgs& args)
{
    return New<QuestChest>(args.type);
}

Handle MakeQuestCrateBox(const FactoryArgs&)
{
    return New<QuestCrateBox>();
}

Handle MakeQuestFlowers(const FactoryArgs& args)
{
    const bool known = QuestFlowers::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::QuestFlowers") ? New<QuestFlowers>(args.type)
                                                                : Handle();
}

Handle MakeMagicAcorn(const FactoryArgs& args)
{
    return New<MagicAcorn>(args.instance);
}

// The trader, the seventeenth level's bushes and the time artefacts: only
// the variants that have pictures.
Handle MakeTrader(const FactoryArgs& args)
{
    return New<Trader>(args.type, args.instance);
}

Handle MakeSecretBush17(const FactoryArgs& args)
{
    const bool known = SecretBush17::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::SecretBush17") ? New<SecretBush17>(args.type)
                                                                : Handle();
}

Handle MakeTimeArtefact(const FactoryArgs& args)
{
    const bool known = TimeArtefact::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::TimeArtefact") ? New<TimeArtefact>(args.type)
                                                                : Handle();
}

Handle MakePlagueHouse(const FactoryArgs& args)
{
    const bool known = PlagueHouse::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::PlagueHouse")
               ? New<PlagueHouse>(args.type, args.instance)
               : Handle();
}

// Road obstacles: only the variants that have pictures and a row.
Handle MakeRoadSnow(const FactoryArgs& args)
{
    const bool known = RoadSnow::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::RoadSnow") ? New<RoadSnow>(args.type) : Handle();
}

Handle MakeRoadIce(const FactoryArgs&)
{
    return New<RoadIce>();
}

Handle MakeRoadStone(const FactoryArgs& args)
{
    const bool known = RoadStone::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::RoadStone") ? New<RoadStone>(args.type) : Handle();
}

// Pits of the sizes that have pictures; puddles, thorns and woods of every
// variant (other puddles are the normal one, other woods have no picture).
Handle MakeRoadPit(const FactoryArgs& args)
{
    const bool known = RoadPit::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::RoadPit") ? New<RoadPit>(args.type) : Handle();
}

Handle MakeRoadPuddle(const FactoryArgs& args)
{
    return New<RoadPuddle>(args.type);
}

Handle MakeRoadThorns(const FactoryArgs& args)
{
    return New<RoadThorns>(args.screen);
}

Handle MakeRoadWoods(const FactoryArgs& args)
{
    return New<RoadWoods>(args.screen, args.type);
}

// Webs and spiders on roads.
Handle MakeRoadWeb(const FactoryArgs& args)
{
    const bool known = RoadWeb::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::RoadWeb") ? New<RoadWeb>(args.type) : Handle();
}

Handle MakeSpiderObstacle(const FactoryArgs& args)
{
    const bool known = SpiderObstacle::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::SpiderObstacle") ? New<SpiderObstacle>(args.type)
                                                                  : Handle();
}

// Super spiders, their nest and their queen.
Handle MakeSuperSpider(const FactoryArgs& args)
{
    const bool known = SuperSpider::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::SuperSpider") ? New<SuperSpider>(args.type)
                                                               : Handle();
}

Handle MakeSuperSpiderNest(const FactoryArgs& args)
{
    return New<SuperSpiderNest>(args.type);
}

Handle MakeBossSpider(const FactoryArgs& args)
{
    const bool known = BossSpiderObstacle::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::BossSpiderObstacle")
               ? New<BossSpiderObstacle>(args.type)
               : Handle();
}

// Dynamic obstacles: only the variants that have pictures and rows.
Handle MakeStoneFall(const FactoryArgs& args)
{
    const bool known = StoneFall::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::StoneFall")
               ? New<StoneFall>(args.type, args.instance)
               : Handle();
}

Handle MakeSuperRoadSnow(const FactoryArgs& args)
{
    const bool known = SuperRoadSnow::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::SuperRoadSnow") ? New<SuperRoadSnow>(args.type)
                                                                 : Handle();
}

// The wreck, the fallen tree, bears and the arena's debris: only the
// variants that have pictures.
Handle MakeDemolishableObject(const FactoryArgs& args)
{
    const bool known = DemolishableObject::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::DemolishableObject")
               ? New<DemolishableObject>(args.type)
               : Handle();
}

Handle MakeFallenTreeObstacle(const FactoryArgs&)
{
    return New<FallenTreeObstacle>();
}

Handle MakeBearObstacle(const FactoryArgs& args)
{
    const bool known = BearObstacle::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::BearObstacle") ? New<BearObstacle>(args.type)
                                                                : Handle();
}

Handle MakeArenaTrash(const FactoryArgs& args)
{
    const bool known = ArenaTrash::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::ArenaTrash") ? New<ArenaTrash>(args.type)
                                                              : Handle();
}

// The burning forest: wigwams on fire, the ground's fire patches, the stone
// that restores the trees; the druids' wheat fields and sick deer. Only the
// variants that have pictures.
Handle MakeBurningVigvam(const FactoryArgs& args)
{
    const bool known = BurningVigvam::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::BurningVigvam")
               ? New<BurningVigvam>(args.type, args.instance)
               : Handle();
}

Handle MakeForestFirePatch(const FactoryArgs& args)
{
    const bool known = ForestFirePatch::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::ForestFirePatch") ? New<ForestFirePatch>(args.type)
                                                                   : Handle();
}

Handle MakeForestRestorator(const FactoryArgs&)
{
    return New<ForestRestorator>();
}

Handle MakeWheatField(const FactoryArgs& args)
{
    const bool known = WheatField::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::WheatField") ? New<WheatField>(args.type)
                                                              : Handle();
}

Handle MakeSantaDeer(const FactoryArgs& args)
{
    const bool known = SantaDeer::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::SantaDeer") ? New<SantaDeer>(args.type) : Handle();
}

// A lever of an unknown variant shows nothing but still works.
Handle MakeDoorLever(const FactoryArgs& args)
{
    return New<DoorLever>(args.type);
}

Handle MakeDoor(const FactoryArgs& args)
{
    const bool known = Door::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::Door") ? New<Door>(args.type, args.instance)
                                                        : Handle();
}

// Caves and secret places: the entrances to search, the cave levels' door
// and room top, and the paths and covers a totem reveals. Only the variants
// that have pictures, except the entrances, which draw only their sparks.
Handle MakeCaveEntrance(const FactoryArgs& args)
{
    return New<CaveEntrance>(args.type);
}

Handle MakeCaveDoor(const FactoryArgs& args)
{
    const bool known = CaveDoor::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::CaveDoor") ? New<CaveDoor>(args.type) : Handle();
}

Handle MakeRoomTop(const FactoryArgs& args)
{
    const bool known = CaveDoor::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::RoomTop") ? New<RoomTop>(args.type) : Handle();
}

Handle MakeHiddenPath(const FactoryArgs& args)
{
    const bool known = HiddenPath::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::HiddenPath") ? New<HiddenPath>(args.type->Variant)
                                                              : Handle();
}

Handle MakeLilyPath(const FactoryArgs& args)
{
    const bool known = HiddenWaterLilyPath::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::HiddenWaterLilyPath")
               ? New<HiddenWaterLilyPath>(args.type)
               : Handle();
}

Handle MakeHiddenEntrance(const FactoryArgs& args)
{
    const bool known = args.type->Variant == 0;
    return KnownVariantOrLog(known, args, "Game::HiddenEntrance")
               ? New<HiddenEntrance>(args.type->Variant)
               : Handle();
}

// The totems (an unknown kind looks like the nature totem), the veins and
// the prisoners.
Handle MakeTotem(const FactoryArgs& args)
{
    return New<Totem>(args.type, args.instance);
}

// A placed group of wisps takes its kind's descriptor; nothing switches it on.
Handle MakeWisps(const FactoryArgs& args)
{
    HandleOf<Wisps> wisps = New<Wisps>();
    wisps->typeDescriptor = args.type;
    return wisps;
}

Handle MakeGoldenVein(const FactoryArgs& args)
{
    const bool known = GoldenVein::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::GoldenVein") ? New<GoldenVein>(args.type)
                                                              : Handle();
}

Handle MakeHeadHuntersVictim(const FactoryArgs& args)
{
    const bool known = HeadHuntersVictim::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::HeadHuntersVictim")
               ? New<HeadHuntersVictim>(args.type)
               : Handle();
}

// The forest fire's burned Indians and the spiders' cocoons: only the
// cocoon variants that hold a person.
Handle MakeBurnedIndian(const FactoryArgs& args)
{
    return New<BurnedIndian>(args.type);
}

Handle MakeBurnedQuestIndian(const FactoryArgs&)
{
    return New<BurnedQuestIndian>();
}

Handle MakeCocoon(const FactoryArgs& args)
{
    const bool known = Cocoon::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::Cocoon") ? New<Cocoon>(args.type) : Handle();
}

// Decorative animals and people: only the variants that have pictures.
template <class T> Handle MakeLivingDecoration(const FactoryArgs& args)
{
    const bool known = T::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, FactoryClassOf(*args.type)) ? New<T>(args.type)
                                                                      : Handle();
}
constexpr Creator MakeDecorationNPC = MakeLivingDecoration<DecorationNPC>;
constexpr Creator MakeElk = MakeLivingDecoration<DecorationElk>;
constexpr Creator MakeGoose = MakeLivingDecoration<DecorationGoose>;
constexpr Creator MakeHedgehog = MakeLivingDecoration<DecorationHedgehog>;
constexpr Creator MakeButterfly = MakeLivingDecoration<DecorationButterfly>;
constexpr Creator MakeStoat = MakeLivingDecoration<DecorationStoat>;
constexpr Creator MakeJumpingStoat = MakeLivingDecoration<DecorationJumpingStoat>;
constexpr Creator MakeRabbit = MakeLivingDecoration<DecorationRabbit>;
constexpr Creator MakeFrog = MakeLivingDecoration<DecorationFrog>;
constexpr Creator MakeEagleNest = MakeLivingDecoration<DecorationEagleNest>;
constexpr Creator MakeLizard = MakeLivingDecoration<DecorationLizzard>;
constexpr Creator MakeNPCBuilder = MakeLivingDecoration<DecorationNPCBuilder>;
// The water's scenery: geysers with pictures, fish zones and the wreck.
Handle MakeGeyser(const FactoryArgs& args)
{
    const bool known = Geyser::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::Geyser") ? New<Geyser>(args.type) : Handle();
}

Handle MakeFishSpawnZone(const FactoryArgs&)
{
    return New<FishSpawnZone>();
}

Handle MakeBrokenBoat(const FactoryArgs&)
{
    return New<BrokenBoat>();
}

Handle MakePlagueRatTutor(const FactoryArgs&)
{
    return New<PlagueRatTutorObject>();
}

// The tic-tac-toe spectators' zones; a fan zone only of a variant with a fan.
Handle MakeSpawnZone(const FactoryArgs&)
{
    return New<TicTacToeSpawnZone>();
}

Handle MakeFanZone(const FactoryArgs& args)
{
    const bool known = FanZone::HasVariant(args.type->Variant);
    return KnownVariantOrLog(known, args, "Game::FanZone") ? New<FanZone>(args.type) : Handle();
}

// In ascending type id.
constexpr FactoryRow kRows[] = {
    {2, "Game::AnimationObject", MakeAnimationObject},          // "Data\Images\" + image path
    {6, "Game::Wave", MakeWave},                                // type, instance
    {7, "Game::Bridge", MakeBridge},                            // type, instance
    {8, "Game::RoadWoods", MakeRoadWoods},                      // screen, type
    {9, "Game::Tree", MakeTree},                                // screen, type, instance
    {10, "Game::Bush", MakeBush},                               // screen
    {11, "Game::MainBuilding", MakeMainBuilding},               // type, instance
    {12, "Game::Lily", MakeLily},                               // type
    {14, "Game::BuildPlace", MakeBuildPlace},                   // type, instance
    {18, "Game::Nest", MakeNest},                               // screen
    {19, "Game::Fire", MakeFire},                               // type, instance
    {20, "Game::RoadPit", MakeRoadPit},                         // type
    {21, "Game::RoadPuddle", MakeRoadPuddle},                   // type
    {23, "Game::LevelMapPoint", MakeLevelMapPoint},             // none; in levels only
    {24, "Game::EditParticlesObject", MakeEditParticlesObject}, // type, instance
    {25, "Game::Geyser", MakeGeyser},                           // type
    {26, "Game::ShuttleStation", MakeShuttleStation},           // type, instance
    {27, "Game::DecorationObject", MakeDecoration},             // screen, type
    {28, "Game::FishingNet", MakeFishingNet},                   // screen, type, instance
    {29, "Game::QuestChest", MakeQuestChest},                   // type
    {30, "Game::RoadThorns", MakeRoadThorns},                   // screen
    {34, "Game::QuestFlowers", MakeQuestFlowers},               // type
    {35, "Game::HiddenPath", MakeHiddenPath},                   // type
    {36, "Game::HiddenEntrance", MakeHiddenEntrance},           // type
    {39, "Game::Totem", MakeTotem},                             // type, instance
    {40, "Game::Gate", MakeGate},                               // type, instance
    {41, "Game::TreasureChest", MakeTreasureChest},             // type, instance
    {42, "Game::Waymark", MakeWaymark},                         // type
    {43, "Game::Wisps", MakeWisps},                             // type
    {45, "Game::TutorialZone", MakeTutorialZone},               // instance
    {46, "Game::WheatField", MakeWheatField},                   // type
    {50, "Game::DecorationNPC", MakeDecorationNPC},             // type
    {52, "Game::BearObstacle", MakeBearObstacle},               // type
    {53, "Game::RoadSnow", MakeRoadSnow},                       // type; variants below 200
    {56, "Game::TimeArtefact", MakeTimeArtefact},               // type
    {58, "Game::DecorationElk", MakeElk},                       // type
    {59, "Game::DecorationGoose", MakeGoose},                   // type
    {60, "Game::DecorationHedgehog", MakeHedgehog},             // type
    {61, "Game::DecorationButterfly", MakeButterfly},           // type
    {62, "Game::DecorationStoat", MakeStoat},                   // type
    {63, "Game::DecorationJumpingStoat", MakeJumpingStoat},     // type
    {64, "Game::FishSpawnZone", MakeFishSpawnZone},             // none
    {65, "Game::DecorationRabbit", MakeRabbit},                 // type
    {66, "Game::DecorationFrog", MakeFrog},                     // type
    {67, "Game::DecorationEagleNest", MakeEagleNest},           // type
    {75, "Game::MagicAcorn", MakeMagicAcorn},                   // instance
    {76, "Game::ForestRestorator", MakeForestRestorator},       // none
    {77, "Game::RoadIce", MakeRoadIce},                         // none
    {86, "Game::RoadStone", MakeRoadStone},                     // type
    {88, "Game::Pontoon", MakePontoon},                         // type
    {91, "Game::RopeBridge", MakeRopeBridge},                   // type
    {94, "Game::QuestCrateBox", MakeQuestCrateBox},             // none
    {95, "Game::StonePillar", MakeStonePillar},                 // type
    {96, "Game::MapAttraction", MakeMapAttraction},             // type
    {97, "Game::BrokenBoat", MakeBrokenBoat},                   // none
    {98, "Game::LevelCompletedWorkerZone", MakeZone},           // none
    {100, "Game::Mushrooms", MakeMushrooms},                    // none
    {104, "Game::SpiderObstacle", MakeSpiderObstacle},          // type
    {105, "Game::CaveDoor", MakeCaveDoor},                      // type
    {107, "Game::RoomTop", MakeRoomTop},                        // type
    {112, "Game::StoneFall", MakeStoneFall},                    // type, instance
    {124, "Game::DruidBearPlayground", MakePlayground},         // type, instance
    {127, "Game::Cole", MakeTalker<Cole>},                      // none
    {134, "Game::ShipConstructable", MakeShip},                 // type, instance
    {135, "Game::SnowMan", MakeTalker<SnowMan>},                // none
    {137, "Game::RoadWeb", MakeRoadWeb},                        // type
    {138, "Game::DecorationLizzard", MakeLizard},               // type
    {139, "Game::SuperSpider", MakeSuperSpider},                // type
    {140, "Game::SuperSpiderNest", MakeSuperSpiderNest},        // none
    {150, "Game::Druid1", MakeTalker<Druid1>},                  // none
    {151, "Game::DemolishableObject", MakeDemolishableObject},  // type
    {152, "Game::Druid5", MakeTalker<Druid5>},                  // none
    {153, "Game::DecorationNPCBuilder", MakeNPCBuilder},        // type
    {154, "Game::BoatStation", MakeBoatStation},                // type
    {155, "Game::Trader", MakeTrader},                          // instance
    {156, "Game::Chapel", MakeChapel},                          // type, instance
    {157, "Game::VendorSledge", MakeTalker<VendorSledge>},      // none
    {158, "Game::Preacher", MakeTalker<Preacher>},              // none
    {159, "Game::Trader9", MakeTalker<Trader9>},                // none
    {160, "Game::ShipTransport", MakeShipTransport},            // type, instance
    {161, "Game::BoatStation", MakeBoatStation},                // type
    {162, "Game::Druid16", MakeTalker<Druid16>},                // none
    {163, "Game::Indian17", MakeTalker<Indian17>},              // none
    {164, "Game::CaveEntrance", MakeCaveEntrance},              // type
    {165, "Game::SecretBoat17", MakeTalker<SecretBoat17>},      // none
    {166, "Game::Indian", MakeTalker<Indian>},                  // none
    {168, "Game::SecretBush17", MakeSecretBush17},              // type
    {169, "Game::TicTacToeCell", MakeTalker<TicTacToeCell>},    // none
    {170, "Game::TicTacToeSpawnZone", MakeSpawnZone},           // none
    {171, "Game::SantaDeer", MakeSantaDeer},                    // type
    {173, "Game::Kolonna", MakeKolonna},                        // none
    {174, "Game::ArenaTrash", MakeArenaTrash},                  // type
    {176, "Game::Boiler", MakeTalker<Boiler>},                  // none
    {177, "Game::BoilerDruid", MakeTalker<BoilerDruid>},        // none
    {178, "Game::FanZone", MakeFanZone},                        // type; 0, 1, 10, 11
    {179, "Game::FoodField", MakeFoodField},                    // type
    {180, "Game::GoldenVein", MakeGoldenVein},                  // type
    {181, "Game::HeadHunter", MakeTalker<HeadHunter>},          // none
    {182, "Game::HeadHuntersVictim", MakeHeadHuntersVictim},    // type
    {183, "Game::FallenTreeObstacle", MakeFallenTreeObstacle},  // none
    {184, "Game::BurningVigvam", MakeBurningVigvam},            // type, instance
    {185, "Game::BurnedIndian", MakeBurnedIndian},              // type
    {186, "Game::TotemPiece", MakeTotemPiece},                  // type
    {187, "Game::TotemOfRain", MakeTotemOfRain},                // none
    {188, "Game::ShipPlace", MakeShipPlace},                    // none
    {189, "Game::EndingGate", MakeEndingGate},                  // type
    {190, "Game::ForestFirePatch", MakeForestFirePatch},        // type
    {191, "Game::BurnedQuestIndian", MakeBurnedQuestIndian},    // none
    {192, "Game::Cocoon", MakeCocoon},                          // type
    {193, "Game::DoorLever", MakeDoorLever},                    // type
    {194, "Game::Door", MakeDoor},                              // type, instance
    {195, "Game::HiddenWaterLilyPath", MakeLilyPath},           // type
    {196, "Game::Indian38", MakeTalker<Indian38>},              // none
    {197, "Game::AlchemicAltar", MakeNew<AlchemicAltar>},       // none; variants other than 0 and 1
    {198, "Game::IndianPriest40", MakeTalker<IndianPriest40>},  // none
    {199, "Game::BossSpiderObstacle", MakeBossSpider},          // type
    {200, "Game::Indian28", MakeTalker<Indian28>},              // none
    {201, "Game::PlagueRatNest", MakePlagueRatNest},            // type
    {203, "Game::PlagueHouse", MakePlagueHouse},                // type, instance
    {204, "Game::BuildingWell", MakeBuildingWell},              // screen, type
    {205, "Game::AirShip", MakeAirShip},                        // none
    {206, "Game::PlagueRatTutorObject", MakePlagueRatTutor},    // none
};

// The kinds whose variant picks another class than their row's.
constexpr FactoryRow kSuperRoadSnow = {53, "Game::SuperRoadSnow",
                                       MakeSuperRoadSnow}; // type; 200 up
constexpr FactoryRow kAlchemicBoiler = {197, "Game::AlchemicBoiler",
                                        MakeNew<AlchemicBoiler>}; // none; 0
constexpr FactoryRow kAlchemicTable = {197, "Game::AlchemicTable",
                                       MakeNew<AlchemicTable>}; // none; 1
constexpr int32_t kSuperRoadSnowVariant = 200;

const FactoryRow* RowOf(int32_t type)
{
    const auto* row = std::lower_bound(std::begin(kRows), std::end(kRows), type,
                                       [](const FactoryRow& r, int32_t id) { return r.type < id; });
    return row != std::end(kRows) && row->type == type ? row : nullptr;
}

const FactoryRow* RowOf(const ObjectEditor& type)
{
    const int32_t id = type.GetType();
    if (id == 53 && type.Variant >= kSuperRoadSnowVariant) {
        return &kSuperRoadSnow;
    }
    if (id == 197 && type.Variant == 0) {
        return &kAlchemicBoiler;
    }
    if (id == 197 && type.Variant == 1) {
        return &kAlchemicTable;
    }
    return RowOf(id);
}

// The descriptor links the constructor left unset, then the bounds.
void Bind(GameObject& object, ObjectEditor* type, GameObjectEditor* instance)
{
    if (object.typeDescriptor == nullptr) {
        object.typeDescriptor = type;
    }
    if (object.instanceDescriptor == nullptr) {
        object.instanceDescriptor = instance;
        instance->TypeDescriptor = object.typeDescriptor;
    }
    object.UpdateBounds();
}

// Kinds with a descriptor class but no row are made elsewhere (houses,
// workers, rats); an id with neither comes from no descriptor file.
void LogUnknownType(const ObjectEditor& type)
{
    const int32_t id = type.GetType();
    if (gEditorsManager == nullptr || gEditorsManager->Creators.IndexOfKey(id) < 0) {
        LogPrintf("Object factory: \"%s\" has type id %d, which names no class; made nothing",
                  type.Name.Chars(), id);
    }
}

} // namespace

const char* FactoryClassOf(const ObjectEditor& type)
{
    const FactoryRow* row = RowOf(type);
    return row != nullptr ? row->className : nullptr;
}

bool FactoryMakes(const ObjectEditor& type)
{
    const FactoryRow* row = RowOf(type);
    return row != nullptr;
}

Handle GameScreen::CreateObject(ObjectEditor* type, GameObjectEditor* instance)
{
    if (type == nullptr) {
        return {};
    }
    const FactoryRow* row = RowOf(*type);
    if (row == nullptr) {
        LogUnknownType(*type);
        return {};
    }
    Handle object = row->create(FactoryArgs{Handle(ownIndex), type, instance});
    // A creator refuses what its class cannot show, and says why.
    if (GameObject* made = ObjectOf(object)) {
        Bind(*made, type, instance);
    }
    return object;
}

} // namespace Game
