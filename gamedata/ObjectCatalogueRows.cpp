/*
 * Holds the object catalogue as constant data, one line for a run of objects that share a
 * descriptor class. Within a line the names, images, categories and variants are parallel lists
 * matched by position after their braces are expanded, so a name added in the middle needs its
 * partner at the same place in the other lists. CatalogueRows hands the table to
 * BuildObjectCatalogue, which walks it from top to bottom and calls the stored function for each
 * expanded name. Nothing here creates a descriptor by itself.
 */
#include "gamedata/ObjectCatalogue.h"

#include "descriptors/KindEditor.h"

#include <iterator>

namespace Game {

namespace {

// Gives the table one function type for its many descriptor classes. A function pointer's return
// type has to match exactly, so the address of a GetOrCreate that returns a pointer to a derived
// class could not be stored in the row directly; this wrapper does the conversion to ObjectEditor*
// on return. Naming Get<HouseEditor> in a row makes the compiler produce a separate function for
// that class, and the row stores its address. A class used in a new row therefore needs a static
// GetOrCreate that accepts a name, and its full definition must be visible here.
template <class C> ObjectEditor* Get(const String& name)
{
    // The conversion to the base pointer needs the complete class, which is why the descriptor
    // header is included and a forward declaration would not be enough. The result goes straight
    // to SetEntry, which writes through it without a null test, so GetOrCreate has to return a
    // descriptor.
    return C::GetOrCreate(name);
}

// Image rules.
constexpr const char* kName = "*name";
// "Objects\" followed by the name's last part.
constexpr const char* kLast = "*last";
// The same with that part lower-cased.
constexpr const char* kLastLower = "*last-lower";
// The name with its last part lower-cased.
constexpr const char* kNameLowerLast = "*name-lower-last";
// The name with its "\patch_" made "_patch_".
constexpr const char* kPatch = "*patch";
// The title of the ".pyro" file.
constexpr const char* kFileTitle = "*title";

// Categories, by their number in MakeCategoryTexts.
constexpr const char* kNoCategory = "";
// Kept as text because a row's category field is a list that goes through the same expansion as
// the names. For "Objects\Buildings\House{1..6}" the six names meet a category list of one item,
// ListOf repeats that item six times, and each house gets number 1, the first text of
// MakeCategoryTexts. The category is independent of the descriptor class: the vigvam_{0..2} rows
// use DecorationEditor and still belong here, while other rows of that class are filed under
// decorations, roads or places.
constexpr const char* kBuildings = "1";
// The tree line shows how strictly position counts. Its names, images and variants each expand to
// 24 items, and OakWinter, at index 9, meets the image "Objects\trees\tree_1_winter" and the
// variant 11. Removing one name alone would leave 23 against 24 and raise a ProgramError, but
// swapping two names without their partners would go unnoticed and give both the wrong picture and
// variant. The cave_roots line shares RoadWoodsEditor with the RoadWoods obstacles, and its
// variants 10 to 14 keep clear of their 0 and 1.
constexpr const char* kVegetation = "2";
// The ranges of names and variants in these lines need not break at the same place; just their
// totals must agree. Stone_{0..12} and Stone_{20..30} make 13 + 11 = 24 names, while {10..27} and
// {4504..4509} make 18 + 6 = 24 variants. Stone_20 is at index 13 and gets 23, Stone_24 gets 27,
// and Stone_25 is the first to get 4504. The brook line jumps in the same way, from 50 for
// brook_10 to 540 for brook_11.
constexpr const char* kDecorations = "3";
// A single category covers a whole line, so an object that differs needs a line of its own or a
// category list with one number per name. That is why BrownBear_150 stands apart from the other
// bears: it has no category, yet its variant 13 continues their 10 to 12. Variants follow the
// written order of the names, not their size: RoadStoneBig, RoadStone and RoadStoneSmall get 2, 1
// and 0, whereas RoadPitBig, RoadPit and RoadPitSmall get 0, 1 and 2.
constexpr const char* kObstacles = "4";
// Besides the lines that name this constant, the pontoon list below writes the same 5 as a bare
// number, so a change of numbering has to reach both. The rope bridges show how two groups in one
// word line up with the variants: five angles times three suffixes make 15 names, with the suffix
// changing fastest. RopeBridge_0, RopeBridge_0_b and RopeBridge_0_c take the three zeros,
// RopeBridge_30 at index 3 takes the first 1, and RopeBridge_60 at index 12 the first 4.
constexpr const char* kBridges = "5";
// Has to remain one plain number. The line with null names passes this text whole to Number in
// BuildParticleRows, without list expansion, so "6 6" or "{6..6}" would be a ProgramError there
// although other lines accept such forms. A particle file titled smoke becomes the object
// "Objects\Particles\Edit\smoke" with the image "smoke" and this category. The Wisps line uses the
// same constant but has a name, so it takes the ordinary path through ExpandCatalogueRow and its
// image becomes "Objects\Wisps".
constexpr const char* kParticles = "6";
// The fences are filed here although they use BridgeEditor, the class of the bridges, ports,
// floors and stairs. That class tells its objects apart by variant over several lines: the fences
// hold 100 to 117, where Fence2_0 at index 10 gets 110, and the bridge lines hold 1 to 8, 11 to
// 18, 21 to 28, 31 to 39, 201 to 208, 211 to 218 and 250. These ranges do not overlap, so a new
// piece should take a number outside them.
constexpr const char* kRoads = "7";
// The figures of DecorationNPCEditor are split over two lines because of their images.
// "Objects\NPC\Other\man_w_axe" is drawn from "Objects\NPC\man_w_axe", which drops one folder; no
// image rule does that, so the first line lists its paths. In the second, kLast turns
// "Objects\NPC\NorthIndian_3_se" into "Objects\NorthIndian_3_se". The variants run on across the
// two: the first ends with 100, the second goes from 101 to 105 for the northern figures and from
// 200 to 205 for the southern ones.
constexpr const char* kNpc = "8";
// Several lines here share a class and divide its variants between them. QuestFlowersEditor has 0
// to 2 for the first flowers, 10 to 12 for the dust flowers and 20 to 22 for the cave flowers, so
// dust_flower_red, second in its list, gets 11 and the image "Objects\dust_flower_red".
// GarbageEditor goes on from grass_{1..3} with 1 to 3 to nine further names with 4 to 12, where
// stones_1 at index 3 gets 7. Reusing a number within a class would give two objects the same
// variant.
constexpr const char* kQuestItems = "9";
// Two digits still form one list item, because blanks separate items; Number reads 10 and SetEntry
// picks index 9. In the door line the names door_{0..2} and door_{0..2}_sw give six items against
// six listed images and the variants 0 to 2 and 10 to 12, so door_1_sw at index 4 gets
// "Objects\door_big_sw" and 11. The secret paths use kLast instead, which drops the level folder:
// "Objects\level_36\level_36_secret_path_2" is drawn from "Objects\level_36_secret_path_2" with
// variant 12.
constexpr const char* kHiddenPaths = "10";
// The long line of level patches has 85 names, and its variants skip some numbers on purpose of
// keeping them distinct: 4144 is missing because level_03_patch_3 in an earlier line of the same
// class holds it. The first four names therefore get 4140 to 4143, and "Objects\level_14\patch_0"
// at index 4 gets 4145, with the image "Objects\level_14_patch_0" made by kPatch. The names are
// not sorted by level, and sorting them without their variants would change which number each
// patch carries.
constexpr const char* kPlaces = "11";
// The pontoons: the first piece of each angle from 45 degrees on is a bridge.
constexpr const char* kPontoonCategories = "12 12 12 5 12 12 5 12 12 5 12 12 5 12 12 5 12 12 12 12 "
                                           "12 5 12 12 5 12 12 5 12 12 5 12 12 5 12 12";

// Not the same as "0". An empty text makes OptionalList return no items, the entry's variant stays
// unset and SetEntry leaves the descriptor's Variant as it was; "0" is parsed and written.
// MagicAcorn thus keeps the value its class gives it, while road_thorns is set to 0 explicitly. A
// lone number in a line with several names would be repeated for them all, as a category is, so
// names that must differ need a full list such as "{0..2}".
constexpr const char* kNoVariant = "";

// The catalogue in row order. The names are the keys under which level files
// and game code ask for descriptors, spelt exactly so.
const CatalogueRow kRows[] = {
    {1, "Objects\\MainBuilding", Get<MainBuildingEditor>, "Objects\\main", kBuildings, kNoVariant},
    {2, "Objects\\LevelCompletedWorkerZone", Get<LevelCompletedWorkerZoneEditor>, kName,
     kNoCategory, kNoVariant},
    {3,
     "Objects\\MapAttractions\\{air,cocoon,coin,ship,cure,door,indian_totem,puddle,ship1,statue,"
     "stonefall,totem,vigwam,white_bear}",
     Get<MapAttractionEditor>, kName, kPlaces, "{0..13}"},
    {17, "Objects\\StonePillar_{0..3}", Get<StonePillarEditor>, kName, kQuestItems, "{0..3}"},
    {21,
     "Objects\\TimeArtefact\\{Flowers_red,Flowers_blue,Flowers_pink} "
     "Objects\\TimeArtefact\\magic_cristal_{0..2}",
     Get<TimeArtefactEditor>,
     "Objects\\{TimeArtefact-RedFlower,TimeArtefact-BlueFlower,TimeArtefact-PinkFlower} "
     "Objects\\TimeArtefact-magic_cristal_{0..2}",
     kNoCategory, "{0..2} {10..12}"},
    {27,
     "Objects\\NPC\\Other\\{man_w_axe,druid_gardener_nw,druid_gardener_sw} "
     "Objects\\NPC\\NorthIndian_1_sw",
     Get<DecorationNPCEditor>,
     "Objects\\NPC\\{man_w_axe,druid_gardener_nw,druid_gardener_sw} Objects\\NorthIndian_2_sw",
     kNpc, "0 10 11 100"},
    {31,
     "Objects\\NPC\\{NorthIndian_2_sw,NorthIndian_3_se,NorthIndian_3_sw,NorthIndian_4_se,"
     "NorthIndian_4_sw,SouthIndian_1_nw,SouthIndian_1_sw,SouthIndian_2_se,SouthIndian_2_sw,"
     "SouthIndian_3_se,SouthIndian_3_sw}",
     Get<DecorationNPCEditor>, kLast, kNpc, "{101..105} {200..205}"},
    {42, "Objects\\QuestItems\\Chest Objects\\QuestItems\\Chest_water", Get<QuestChestEditor>,
     kNameLowerLast, kQuestItems, "0 1"},
    {44, "Objects\\QuestItems\\MagicAcorn", Get<MagicAcornEditor>, "Objects\\QuestItems\\acorn",
     kQuestItems, kNoVariant},
    {45, "Objects\\QuestItems\\CrateBox", Get<QuestCrateBoxEditor>, kName, kQuestItems, kNoVariant},
    {46, "Objects\\waymark_{0..2}", Get<WaymarkEditor>, kName, kQuestItems, "{0..2}"},
    {49, "Objects\\ForestRestorator", Get<ForestRestoratorEditor>,
     "Objects\\QuestItems\\forest_restorator", kQuestItems, kNoVariant},
    {50,
     "Objects\\Totem\\{water_totem,fire_totem,air_totem,nature_totem,Indian_totem_red,Indian_totem_"
     "green,Indian_totem_blue,Indian_totem_yellow}",
     Get<TotemEditor>, kName, kHiddenPaths, "{0..3} {10..13}"},
    {58, "Objects\\WheatField\\field_{0..2}", Get<WheatFieldEditor>,
     "Objects\\corrupted_field_{0..2}", kNoCategory, "{0..2}"},
    {61, "Objects\\cave_stone_{0..6}", Get<DecorationEditor>, kName, kPlaces, "{4055..4061}"},
    {68, "Objects\\QuestItems\\{Flowers_red,Flowers_pink,Flowers_blue}", Get<QuestFlowersEditor>,
     kName, kQuestItems, "{0..2}"},
    {71, "Objects\\Gates\\TurtorialEndGate_decor", Get<GateEditor>, kName, kDecorations, "-1"},
    {72, "Objects\\Gates\\TutorialEndGate", Get<GateEditor>, kName, kRoads, "0"},
    {73, "Objects\\Chests\\TreasureChestNormal Objects\\Chests\\TreasureChestNormal_flip",
     Get<TreasureChestEditor>, kName, kNoCategory, "1 2"},
    {75, "Objects\\BuildingPlace", Get<BuildPlaceEditor>, "Objects\\Buildings\\ground", kBuildings,
     kNoVariant},
    {76,
     "Objects\\{ShuttleStation,ShuttleStation_revert,ShuttleStation_150,ShuttleStation_150_revert}",
     Get<ShuttleStationEditor>, kName, kBridges, "1 -1 2 -2"},
    {80, "Objects\\Buildings\\House{1..6}", Get<HouseEditor>, kNameLowerLast, kBuildings,
     kNoVariant},
    {86, "Objects\\Buildings\\{FoodFactory1,FoodFactory2,WoodFactory1,WoodFactory2}",
     Get<FoodFactoryEditor>, kNameLowerLast, kBuildings, kNoVariant},
    {90, "Objects\\Buildings\\WoodFactory2_test", Get<FoodFactoryEditor>,
     "Objects\\Buildings\\TEST_BUILDING", kBuildings, kNoVariant},
    {91, "Objects\\Buildings\\StoneFactory1 Objects\\Buildings\\StoneFactory2",
     Get<FoodFactoryEditor>, kNameLowerLast, kBuildings, kNoVariant},
    {93, "Objects\\Buildings\\DruidHut", Get<DruidHutEditor>, kName, kBuildings, kNoVariant},
    {94, "Objects\\Buildings\\Ruins", Get<HouseEditor>, kName, kBuildings, kNoVariant},
    {95, "Objects\\RopeBridge_{0,30,150,210,60}{,_b,_c}", Get<RopeBridgeEditor>, kName, kBridges,
     "0 0 0 1 1 1 2 2 2 3 3 3 4 4 4"},
    {110,
     "Objects\\Pontoon_{30,45,60,120,135,150}_r{,_b,_c} "
     "Objects\\Pontoon_{30,45,60,120,135,150}{,_b,_c}",
     Get<PontoonEditor>, kName, kPontoonCategories,
     "-1 -1 -1 -2 -2 -2 -3 -3 -3 -4 -4 -4 -5 -5 -5 -6 -6 -6 1 1 1 2 2 2 3 3 3 4 4 4 5 5 5 6 6 6"},
    {146,
     "Objects\\{Bridge_0,Bridge_30,Bridge_45,Bridge_60,Bridge_90,Bridge_120,Bridge_135,Bridge_150}",
     Get<BridgeEditor>, kNameLowerLast, kBridges, "{1..8}"},
    {154,
     "Objects\\{Port_0,Port_30,Port_45,Port_60,Port_90,Port_120,Port_135,Port_150,Stone_bridge_0,"
     "Stone_bridge_30,Stone_bridge_45,Stone_bridge_60,Stone_bridge_90,Stone_bridge_120,Stone_"
     "bridge_135,Stone_bridge_150,Stone_bridge_small_0,Stone_bridge_small_30,Stone_bridge_small_45,"
     "Stone_bridge_small_60,Stone_bridge_small_90,Stone_bridge_small_120,Stone_bridge_small_135,"
     "Stone_bridge_small_150,Floor_0,Floor_30,Floor_45,Floor_60,Floor_90,Floor_120,Floor_135,Floor_"
     "150,Stair_0,Stair_30,Stair_45,Stair_60,Stair_90,Stair_120,Stair_135,Stair_150,Stair_180}",
     Get<BridgeEditor>, kName, kBridges, "{11..18} {201..208} {211..218} {21..28} {31..39}"},
    {195, "Objects\\bush", Get<BushEditor>, "Objects\\trees\\bush", kVegetation, kNoVariant},
    {196, "Objects\\mushrooms", Get<MushroomsEditor>, "Objects\\trees\\mushrooms", kVegetation,
     kNoVariant},
    {197, "Objects\\nest", Get<NestEditor>, "Objects\\nest_bird", kVegetation, kNoVariant},
    {198, "Objects\\FishingNet_{0..3} Objects\\FishingNet_{0..3}_winter", Get<FishingNetEditor>,
     "Objects\\fishing_net_{0..3} Objects\\fishing_net_{0..3}_winter", kVegetation,
     "{0..3} {10..13}"},
    {206,
     "Objects\\{fire,fire1,fire_big,torch,torch_reversed,empty_fire,Tourch_aztec_nw,Tourch_aztec_s,"
     "Tourch_aztec_se,Tourch_aztec_sw,Tourch_aztec_w}",
     Get<FireEditor>, kName, kNoCategory, "0 1 101 {200..202} {300..304}"},
    {217, "Objects\\Decorations\\fire_off Objects\\Decorations\\fire_on", Get<FireEditor>,
     "Objects\\fire Objects\\fire1", kDecorations, "10 11"},
    {219, "Objects\\RoadWoods Objects\\RoadWoodsBig", Get<RoadWoodsEditor>,
     "Objects\\road_woods Objects\\road_woods_big", kObstacles, "0 1"},
    {221, "Objects\\cave_roots_{0..4}", Get<RoadWoodsEditor>, kName, kVegetation, "{10..14}"},
    {226, "Objects\\{RoadSnowSmall,RoadSnow,RoadSnowBig}", Get<RoadSnowEditor>,
     "Objects\\snow_{0..2}", kObstacles, "{0..2}"},
    {229, "Objects\\RoadIce", Get<RoadIceEditor>, "Objects\\road_ice", kObstacles, kNoVariant},
    {230, "Objects\\{Bear_nw,Bear_se,Bear_sw,BrownBear_30,BrownBear_60,BrownBear_120}",
     Get<BearObstacleEditor>, kName, kObstacles, "{0..2} {10..12}"},
    {236, "Objects\\BrownBear_150", Get<BearObstacleEditor>, kName, kNoCategory, "13"},
    {237, "Objects\\road_thorns", Get<RoadThornsEditor>, kName, kObstacles, "0"},
    {238, "Objects\\{RoadPitBig,RoadPit,RoadPitSmall}", Get<RoadPitEditor>,
     "Objects\\{road_pit_big,road_pit,road_pit_small}", kObstacles, "{0..2}"},
    {241,
     "Objects\\{RoadStoneBig,RoadStone,RoadStoneSmall,RoadStoneBig_dust,RoadStone_dust,"
     "RoadStoneSmallv}",
     Get<RoadStoneEditor>,
     "Objects\\{road_stone_big,road_stone,road_stone_small,road_stone_big_dust,road_stone_dust,"
     "road_stone_small_dust}",
     kObstacles, "2 1 0 12 11 10"},
    {247, "Objects\\{RoadPuddle,RoadPuddleSmall,RoadPuddleMedium}", Get<RoadPuddleEditor>,
     "Objects\\{road_puddle,road_puddle_small,road_puddle_medium}", kObstacles, "{0..2}"},
    {250,
     "Objects\\Trees\\{BlueFir,Oak,Pine,Poplar} Objects\\Trees\\Tree{4..7} "
     "Objects\\Trees\\{BlueFirWinter,OakWinter,PineWinter,PoplarWinter,Tree4Winter,OakAutumn,"
     "PineAutumn,PoplarAutumn,Tree4Autumn,FruitTree,FlowerTree} Objects\\Trees\\Palm{0..3} "
     "Objects\\Trees\\Manstera",
     Get<TreeEditor>,
     "Objects\\trees\\fir Objects\\trees\\tree_{1..7} Objects\\trees\\fir_winter "
     "Objects\\trees\\tree_{1..4}_winter "
     "Objects\\trees\\{tree_1_1,tree_2_1,tree_3_1,tree_4_1,fruit_tree,flower_tree} "
     "Objects\\trees\\Palm{0..3} Objects\\trees\\Manstera",
     kVegetation, "{0..7} {10..14} {21..26} {30..34}"},
    {274, "Objects\\BoatBroken", Get<BrokenBoatEditor>, "Objects\\boat_broken", kNoCategory,
     kNoVariant},
    {275, "Objects\\{Human,Druid,NorthenIndian}", Get<WorkerEditor>,
     "kelvor\\{idle,druid,NorthenIndian}", kNoCategory, kNoVariant},
    {278, "Objects\\DruidBear", Get<DruidBearEditor>, "kelvor\\DruidBear", kNoCategory, kNoVariant},
    {279, "Objects\\PlagueRat", Get<PlagueRatEditor>, "PlagueRat", kNoCategory, kNoVariant},
    {280, "Obejcts\\Lily1 Obejcts\\Lily2", Get<LilyEditor>,
     "Objects\\lily_leaf Objects\\lily_flower", kDecorations, "0 1"},
    {282, nullptr, Get<EditParticlesObjectEditor>, kFileTitle, kParticles, kNoVariant},
    {283, "Objects\\Particles\\Decoration\\Wisps", Get<WispsEditor>, kLast, kParticles, kNoVariant},
    {284, "Obejcts\\Geyser_{0..16} Obejcts\\Geyser_{20..35}", Get<GeyserEditor>, kLast,
     kDecorations, "{0..16} {20..35}"},
    {317, "Obejcts\\SwordInStone", Get<DecorationEditor>, kLast, kDecorations, "500"},
    {318, "Objects\\Decorations\\Goose1 Objects\\Decorations\\Goose2", Get<DecorationGooseEditor>,
     kLast, kDecorations, "0 1"},
    {320, "Objects\\Decorations\\Elk", Get<DecorationElkEditor>, kLast, kDecorations, "0"},
    {321, "Objects\\Decorations\\Hedgehog1", Get<DecorationHedgehogEditor>, kLast, kDecorations,
     "0"},
    {322, "Objects\\Decorations\\Stoat1", Get<DecorationStoatEditor>, kLast, kDecorations, "0"},
    {323, "Objects\\Decorations\\Stoat2", Get<DecorationJumpingStoatEditor>, kLast, kDecorations,
     "0"},
    {324, "Objects\\Decorations\\Butterfly{1..3}", Get<DecorationButterflyEditor>, kLast,
     kDecorations, "{0..2}"},
    {327, "Objects\\Decorations\\fishSpawnZone", Get<FishSpawnZoneEditor>, "Objects\\fish3",
     kDecorations, "0"},
    {328, "Objects\\Decorations\\Rabbit", Get<DecorationRabbitEditor>, "Objects\\Rabbit1",
     kDecorations, "0"},
    {329, "Objects\\Decorations\\Rabbit2", Get<DecorationRabbitEditor>, kLast, kDecorations, "1"},
    {330, "Objects\\Decorations\\Frog", Get<DecorationFrogEditor>, kLast, kDecorations, "0"},
    {331, "Objects\\Decorations\\EagleNest", Get<DecorationEagleNestEditor>, kLast, kDecorations,
     "0"},
    {332, "Objects\\Decorations\\Bush_{0..3}", Get<DecorationEditor>, kLastLower, kDecorations,
     "{0..3}"},
    {336, "Objects\\Decorations\\Bush_0450", Get<DecorationEditor>, "Objects\\bush_0_1",
     kDecorations, "4500"},
    {337, "Objects\\Decorations\\Bush_1_1 Objects\\Decorations\\Bush_2_1", Get<DecorationEditor>,
     kLastLower, kDecorations, "4501 4502"},
    {339, "Objects\\Decorations\\Bush_3450", Get<DecorationEditor>, "Objects\\bush_3_1",
     kDecorations, "4503"},
    {340, "Objects\\Decorations\\Stone_{0..12} Objects\\Decorations\\Stone_{20..30}",
     Get<DecorationEditor>, kLastLower, kDecorations, "{10..27} {4504..4509}"},
    {364, "Objects\\Decorations\\stonehendge_{0..8}", Get<DecorationEditor>, kLast, kDecorations,
     "{300..308}"},
    {373, "Objects\\Decorations\\sheep Objects\\Decorations\\sheep1", Get<DecorationEditor>, kLast,
     kDecorations, "30 31"},
    {375, "Objects\\Decorations\\brook_{0..21}", Get<DecorationEditor>, kLast, kDecorations,
     "{40..50} {540..550}"},
    {397, "Objects\\Decorations\\grass_{0..8}", Get<DecorationEditor>, kLast, kDecorations,
     "{60..68}"},
    {406, "Objects\\Decorations\\flowers_{0..54}", Get<DecorationEditor>, kLast, kDecorations,
     "{100..154}"},
    {461, "Objects\\Decorations\\road_{0..8}", Get<DecorationEditor>, kLast, kRoads, "{70..78}"},
    {470,
     "Objects\\Fence\\{Fence_0,Fence_30,Fence_45,Fence_60,Fence_90,Fence_120,Fence_135,Fence_150,"
     "Fence_0_down,Fence_90_right,Fence2_0,Fence2_30,Fence2_45,Fence2_60,Fence2_90,Fence2_120,"
     "Fence2_135,Fence2_150}",
     Get<BridgeEditor>, kName, kRoads, "{100..117}"},
    {488, "Objects\\Decorations\\VilageStuff\\stuff_{0..16}", Get<DecorationEditor>,
     "Objects\\VilageStuff\\stuff_{0..16}", kDecorations, "{400..416}"},
    {505, "Objects\\Tutorial\\Tutorial_Zone", Get<TutorialZoneEditor>, kName, kNoCategory,
     kNoVariant},
    {506, "Objects\\SpiderObstacle\\spider_sw Objects\\SpiderObstacle\\spider_ne",
     Get<SpiderObstacleEditor>, "Objects\\Spider_sw Objects\\Spider_ne", kObstacles, "0 1"},
    {508, "Objects\\CaveDoor\\cave_door_32 Objects\\CaveDoor\\cave_door_39", Get<CaveDoorEditor>,
     kName, kPlaces, "32 39"},
    {510, "Objects\\CaveDoor\\room_top_32 Objects\\CaveDoor\\room_top_39", Get<RoomTopEditor>,
     kName, kPlaces, "32 39"},
    {512, "Objects\\StoneFall_{0..2}", Get<StoneFallEditor>, kName, kObstacles, "{0..2}"},
    {515, "Objects\\Bear_playground", Get<DruidBearPlaygroundEditor>, kName, kQuestItems,
     kNoVariant},
    {516, "Objects\\cole_place", Get<ColePlaceEditor>, kName, kQuestItems, kNoVariant},
    {517, "Objects\\ship_place_45", Get<BridgeEditor>, kName, kBridges, "250"},
    {518, "Objects\\snowman", Get<SnowManEditor>, kName, kQuestItems, kNoVariant},
    {519,
     "Objects\\web_36_0 Objects\\web_36_1 Objects\\web_37_{0..4} "
     "Objects\\{bigweb_36_0,bigweb_37_0,bigweb_39_0}",
     Get<RoadWebEditor>, kName, kObstacles, "{0..9}"},
    {529, "Objects\\decoration_lizzard", Get<DecorationLizzardEditor>, kName, kDecorations,
     kNoVariant},
    {530, "Objects\\super_spider_ne Objects\\super_spider_sw", Get<SuperSpiderEditor>, kName,
     kObstacles, "0 1"},
    {532, "Objects\\super_spider_nest", Get<SuperSpiderNestEditor>, kName, kObstacles, kNoVariant},
    {533, "Objects\\{01_comics,02_comics,03_comics,04_comics,05_comics}", Get<ObjectEditor>, kName,
     kNoCategory, kNoVariant},
    {538, "Objects\\druid_1", Get<Druid1Editor>, kName, kNpc, kNoVariant},
    {539, "Objects\\druid_5", Get<Druid5Editor>, kName, kNpc, kNoVariant},
    {540, "Objects\\druid_16", Get<Druid16Editor>, kName, kNpc, kNoVariant},
    {541, "Objects\\decor_ship_place_{0..2}", Get<DecorationEditor>, kName, kDecorations,
     "{4100..4102}"},
    {544, "Obejcts\\Wave", Get<WaveEditor>, "Objects\\wave2", kDecorations, "0"},
    {545, "Obejcts\\wave_type1_1 Obejcts\\wave_type2_1", Get<WaveEditor>, kLast, kDecorations,
     "1 2"},
    {547, "Objects\\demolishable_ship", Get<DemolishableObjectEditor>, kName, kQuestItems, "0"},
    {548, "Objects\\{level_03_patch_3,level_03_patch_0,level_03_patch_1,level_06_patch_0}",
     Get<DecorationEditor>,
     "Objects\\{level_03_patch_0,level_05_patch_0,level_05_patch_1,level_07_patch_0}", kPlaces,
     "4144 4120 4121 4122"},
    {552, "Objects\\Icebergs\\0_{1..7}", Get<DecorationEditor>, kName, kDecorations,
     "{4130..4136}"},
    {559, "Objects\\NPC\\Other\\builder_nw Objects\\NPC\\Other\\builder_e",
     Get<DecorationNPCBuilderEditor>, "Objects\\NPC\\builder_nw Objects\\NPC\\builder_e", kNpc,
     "0 1"},
    {561, "Objects\\{dynamic_superRoadSnow,dynamic_superRoadPuddle,dynamic_superRoadStone}",
     Get<RoadSnowEditor>, kName, kObstacles, "200 250 300"},
    {564,
     "Objects\\dynamic_superRoadPuddle_stage_{1..3} Objects\\dynamic_superRoadStone_stage_{1..3}",
     Get<RoadSnowEditor>, kName, kObstacles, kNoVariant},
    {570, "Objects\\Boat_station_{0..2}", Get<BoatStationEditor>, kName, kBuildings, "{0..2}"},
    {573, "Objects\\Air_station_0 Objects\\Air_station_1", Get<AirStationEditor>, kName, kBuildings,
     "10 11"},
    {575, "Objects\\Chapel", Get<ChapelEditor>, kName, kBuildings, kNoVariant},
    {576, "Objects\\Trader", Get<TraderEditor>, kName, kNpc, kNoVariant},
    {577, "Objects\\Trader_quest_9", Get<Trader9Editor>, kName, kNpc, kNoVariant},
    {578, "Objects\\Preacher", Get<PreacherEditor>, kName, kNpc, kNoVariant},
    {579, "Objects\\QuestItems\\vendor_sledge", Get<VendorSledgeEditor>, kName, kQuestItems,
     kNoVariant},
    {580,
     "Objects\\level_09\\patch_0 Objects\\level_09\\patch_1 Objects\\level_10\\patch_0 "
     "Objects\\level_13\\patch_0 Objects\\level_14\\patch_{0..2} Objects\\level_15\\patch_{0..2} "
     "Objects\\level_13\\patch_1 Objects\\level_17\\patch_0 Objects\\level_18\\patch_0 "
     "Objects\\level_22\\patch_0 Objects\\level_24\\patch_0 Objects\\level_26\\patch_0 "
     "Objects\\level_27\\patch_0 Objects\\level_27\\patch_1 Objects\\level_26\\patch_1 "
     "Objects\\level_26\\patch_2 Objects\\level_27\\patch_2 Objects\\level_28\\patch_0 "
     "Objects\\level_21\\patch_0 Objects\\level_31\\patch_0 Objects\\level_32\\patch_{0..4} "
     "Objects\\level_33\\patch_0 Objects\\level_33\\patch_1 Objects\\level_34\\patch_0 "
     "Objects\\level_34\\patch_1 Objects\\level_36\\{patch_0,patch_1,patch_3} "
     "Objects\\level_35\\{patch_0,patch_1,patch_3,patch_4} Objects\\level_37\\patch_{0..6} "
     "Objects\\level_38\\patch_{0..5} Objects\\level_39\\patch_{0..7} "
     "Objects\\level_38\\patch_{6..8} Objects\\level_39\\patch_8 Objects\\level_40\\patch_{0..13} "
     "Objects\\level_43\\patch_0 Objects\\level_44\\patch_{0..3} Objects\\level_41\\patch_0",
     Get<DecorationEditor>, kPatch, kPlaces, "{4140..4143} {4145..4175} {4177..4179} {4181..4227}"},
    {665,
     "Objects\\level_36\\level_35_secret_path_0 Objects\\level_36\\level_35_secret_path_1 "
     "Objects\\level_36\\level_36_secret_path_{0..2} Objects\\level_37\\level_37_secret_path_0 "
     "Objects\\level_37\\level_37_secret_path_1",
     Get<HiddenWaterLilyPathEditor>, kLast, kHiddenPaths, "0 1 {10..12} 20 21"},
    {672, "Objects\\{ship_ne,ship_ne_good,ship_se,ship_sw_invisible}", Get<ShipEditor>,
     "Objects\\{constructable_ship_nw,constructable_ship_ne,constructable_ship_se,constructable_"
     "ship_sw_invisible}",
     kQuestItems, "0 2 1 3"},
    {676, "Objects\\evacuate_ship_ne Objects\\evacuate_ship_ne_good", Get<ShipTransportEditor>,
     "Objects\\evacuate_ship_nw Objects\\evacuate_ship_ne", kQuestItems, "0 2"},
    {678, "Objects\\evacuate_ship_se", Get<ShipTransportEditor>, kName, kQuestItems, "1"},
    {679, "Objects\\cargo_ship_ne Objects\\cargo_ship_ne_good", Get<ShipTransportEditor>,
     "Objects\\cargo_ship_nw Objects\\cargo_ship_ne", kQuestItems, "20 22"},
    {681, "Objects\\cargo_ship_se", Get<ShipTransportEditor>, kName, kQuestItems, "21"},
    {682, "Objects\\Indian", Get<Indian17Editor>, "Objects\\Lovers", kNpc, kNoVariant},
    {683, "Objects\\Indian_npc", Get<IndianEditor>, "Objects\\Indian", kNpc, "0"},
    {684, "Objects\\CaveEntrance_0 Objects\\CaveEntrance_1", Get<CaveEntranceEditor>, kName,
     kQuestItems, "0 1"},
    {686, "Objects\\SecretBoat17", Get<SecretBoat17Editor>, kName, kQuestItems, kNoVariant},
    {687, "Objects\\secret_bush_0 Objects\\secret_bush_1", Get<SecretBush17Editor>, kName,
     kQuestItems, "0 1"},
    {689, "Objects\\QuestItems\\{dust_flower_yellow,dust_flower_red,dust_flower_blue}",
     Get<QuestFlowersEditor>, kLast, kQuestItems, "{10..12}"},
    {692, "Objects\\QuestItems\\tict_tact_platform", Get<TicTacToeCellEditor>, kLast, kQuestItems,
     kNoVariant},
    {693, "Objects\\QuestItems\\tic_tac_spawnZone", Get<TicTacToeSpawnZoneEditor>, kLast,
     kQuestItems, kNoVariant},
    {694, "Objects\\vigvam_{0..2}", Get<DecorationEditor>, kName, kBuildings, "{4600..4602}"},
    {697, "Objects\\boiler", Get<BoilerEditor>, kName, kQuestItems, kNoVariant},
    {698, "Objects\\boilerDruid", Get<BoilerDruidEditor>, kName, kNpc, kNoVariant},
    {699, "Objects\\{fan_kelvor_se,fan_kelvor_sw,fan_indian_sw,fan_indian_se}", Get<FanEditor>,
     kName, kNpc, "0 1 10 11"},
    {703, "Objects\\SantaDeer_nw Objects\\SantaDeer_s", Get<SantaDeerEditor>, kName, kNoCategory,
     "0 1"},
    {705, "Objects\\SadntaDeer_sw", Get<SantaDeerEditor>, "Objects\\SantaDeer_sw", kNoCategory,
     "2"},
    {706, "Objects\\SantaDeer_se", Get<SantaDeerEditor>, kName, kNoCategory, "3"},
    {707, "Objects\\Kolonna", Get<KolonnaEditor>, kName, kQuestItems, kNoVariant},
    {708, "Objects\\Trash_{1..3}", Get<TrashEditor>, kName, kQuestItems, "{1..3}"},
    {711, "Objects\\grass_{1..3}", Get<GarbageEditor>, "Objects\\trashgrass_{1..3}", kQuestItems,
     "{1..3}"},
    {714, "Objects\\{stone_1-2,stone_2-2,stone_3-2} Objects\\stones_{1..3} Objects\\woods_{1..3}",
     Get<GarbageEditor>, kName, kQuestItems, "{4..12}"},
    {723, "Objects\\food_field_{0..3}", Get<FoodFieldEditor>, kName, kBuildings, "{0..3}"},
    {727, "Objects\\goldenVein_{0..3}", Get<GoldenVeinEditor>, kName, kQuestItems, "{0..3}"},
    {731, "Objects\\head_hunter", Get<HeadHunterEditor>, kName, kNpc, kNoVariant},
    {732, "Objects\\head_hunters_victim", Get<HeadHuntersVictimEditor>,
     "Objects\\head_hunters_victim_0", kNpc, "0"},
    {733, "Objects\\head_hunters_victim_1", Get<HeadHuntersVictimEditor>, kName, kNpc, "1"},
    {734, "Objects\\fallen_tree_26", Get<FallenTreeObstacleEditor>, kName, kObstacles, kNoVariant},
    {735, "Objects\\burning_vigvam_{0..2}", Get<BurningVigvamEditor>, kName, kBuildings, "{0..2}"},
    {738, "Objects\\burned_indian_sw Objects\\burned_indian_se", Get<BurnedIndianEditor>, kName,
     kNpc, "0 1"},
    {740, "Objects\\burned_quest_indian", Get<BurnedQuestIndianEditor>, kName, kNpc, kNoVariant},
    {741, "Objects\\burning_road_bridge_woods", Get<RoadWoodsEditor>, kName, kObstacles, "20"},
    {742, "Objects\\quest_totem_pieces_{0..2}", Get<TotemPieceEditor>, kName, kQuestItems,
     "{0..2}"},
    {745, "Objects\\totem_of_rain", Get<TotemOfRainEditor>, kName, kQuestItems, kNoVariant},
    {746, "Objects\\empty_ship_place", Get<EmptyShipPlaceEditor>, kName, kQuestItems, kNoVariant},
    {747, "Objects\\ending_indian_gate", Get<EndingGateEditor>, kName, kQuestItems, "0"},
    {748,
     "Objects\\ForestFirePatch Objects\\ForestFirePatch_{1..3} "
     "Objects\\ForestFirePatch_lvl29_{0..2} Objects\\ForestFirePatch_lvl30_{0..4} "
     "Objects\\ForestFirePatch_lvl43_{0..3}",
     Get<ForestFirePatchEditor>, kName, kPlaces, "{0..3} {10..12} {20..24} {30..33}"},
    {764, "Objects\\{cocoon_kelvor,cocoon_indian,cocoon_kelvor_1,cocoon_indian_1}",
     Get<CocoonEditor>,
     "Objects\\{cocoon_indian_sw,cocoon_indian_se,cocoon_kelvor_sw,cocoon_kelvor_se}", kQuestItems,
     "0 1 10 11"},
    {768, "Objects\\cocoon_quest_indian", Get<CocoonEditor>, kName, kQuestItems, "20"},
    {769, "Objects\\door_lever", Get<DoorLeverEditor>, kName, kHiddenPaths, "0"},
    {770, "Objects\\big_door_lever", Get<DoorLeverEditor>, "Objects\\se_door_lever", kHiddenPaths,
     "1"},
    {771, "Objects\\quest_door_lever Objects\\quest_big_door_lever", Get<DoorLeverEditor>, kName,
     kHiddenPaths, "10 11"},
    {773, "Objects\\door_{0..2} Objects\\door_{0..2}_sw", Get<DoorEditor>,
     "Objects\\{door_small,door_big,door_medium,door_small_sw,door_big_sw,door_medium_sw}",
     kHiddenPaths, "{0..2} {10..12}"},
    {779, "Objects\\indian_38", Get<Indian38Editor>, kName, kNpc, kNoVariant},
    {780, "Objects\\indian_boss", Get<Indian28Editor>, kName, kNpc, kNoVariant},
    {781, "Objects\\temple_statue_0 Objects\\temple_statue_1", Get<DecorationEditor>, kName,
     kDecorations, "4062 4063"},
    {783, "Objects\\alchemic_tool_{0..2}", Get<AlchemyToolEditor>,
     "Objects\\{alchemic_boiler,alchemic_table,alchemic_altar}", kQuestItems, "{0..2}"},
    {786, "Objects\\indian_priest_40", Get<IndianPriest40Editor>, kName, kNpc, kNoVariant},
    {787, "Objects\\{boss_spider,boss_spider_sw,boss_spider_rev,boss_spider_sw_rev}",
     Get<BossSpiderEditor>, kName, kQuestItems, "0 1 10 11"},
    {791, "Objects\\QuestItems\\cave_flowers_{0..2}", Get<QuestFlowersEditor>, kName, kQuestItems,
     "{20..22}"},
    {794, "Objects\\plague\\nest_{0..3}", Get<PlagueRatNestEditor>,
     "Objects\\plague_rat_nest_{0..3}", kQuestItems, "{0..3}"},
    {798, "Objects\\plague\\house_{0..4}", Get<PlagueHouseEditor>, "Objects\\plague_house_{0..4}",
     kQuestItems, "{0..4}"},
    {803, "Objects\\wells\\well_{0..5}", Get<WellEditor>, kLast, kQuestItems, "{0..5}"},
    {809, "Objects\\air_ship", Get<AirShipEditor>, kName, kQuestItems, kNoVariant},
    {810, "Objects\\PlagueRatTutorObjectEditor", Get<PlagueRatTutorObjectEditor>, kName,
     kQuestItems, kNoVariant},

};

} // namespace

// The compiler does not compare the lengths of the lists in a row; a mismatch shows when
// BuildObjectCatalogue expands that row, before any of its entries is applied but after the rows
// above it have been. Passing a row to ExpandCatalogueRow checks it without creating descriptors.
// A caller doing so must first leave out the particle row, whose names pointer is null, as
// BuildObjectCatalogue does.
std::span<const CatalogueRow> CatalogueRows()
{
    // The span takes its length from the array, so adding a row needs no count to be updated. It
    // owns nothing, and stays valid because the table has static storage. The rows hold just
    // numbers, pointers to literals and function addresses, so the table is ready before any
    // dynamic initialization runs.
    return kRows;
}

} // namespace Game
