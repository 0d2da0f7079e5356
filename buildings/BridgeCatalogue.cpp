/*
 * Turns a bridge's kind number into two things: the family that fixes its cost row, tooltip, goal
 * and ring, and the look that names its pictures, effects and settings. The two lookups are
 * independent. The family comes from a table of ranges that answers for every number. The look is
 * sought among blocks of eight angles, then stairs, then single pieces, and falls back to a deck
 * picture. Since a family may allow fire where the look does not, a caller has to ask both. The
 * tables are constant and names are built afresh on each call, so no state is kept between calls.
 */
#include "buildings/BridgeCatalogue.h"

#include <array>
#include <climits>
#include <iterator>
#include <string>

namespace Game {

namespace {

using BridgeFields = MetadataNative::BridgesFields;
using StairFields = MetadataNative::OtherSettingsFields;

// A range has no lower bound of its own: it begins after the previous row's last kind. Numbers in
// a gap therefore fall to the next row, as kind 10 does to the long bridges.
struct BridgeFamilyRange {
    // The highest kind number of the range.
    int32_t last;
    BridgeFamily family;
};

// Rows must stay in rising order of their last kind, because the first match wins. Kind 0 and
// negative numbers land in the first row. Kind 35 passes 8, 18 and 28 and stops at 39, the stairs;
// kind 250 passes 218 and gets the ship place.
constexpr BridgeFamilyRange kBridgeFamilies[] = {
    {8,
     {&ObjectsInfo::Bridge, "bridge info", 4, true, false, &ObjectsInfo::BurningBridge,
      "burning bridge info"}},
    {18,
     {&ObjectsInfo::LongBridge, "long bridge info", 5, true, false, &ObjectsInfo::BurningLongBridge,
      "burning long bridge info"}},
    {28, {&ObjectsInfo::Deck, "deck info", 7, false, false, nullptr, nullptr}},
    {39,
     {&ObjectsInfo::Stair, "stair info", 6, false, true, &ObjectsInfo::BurningStair,
      "burning stair info"}},
    {108, {&ObjectsInfo::Fence, "fence info", 50, false, false, nullptr, nullptr}},
    {117, {&ObjectsInfo::BigFence, "fence info", 50, false, false, nullptr, nullptr}},
    {209, {&ObjectsInfo::StoneBridge, "stone bridge info", 4, true, false, nullptr, nullptr}},
    {218,
     {&ObjectsInfo::StoneBridgeSmall, "stone bridge small info", 4, true, false, nullptr, nullptr}},
    {INT_MAX,
     {&ObjectsInfo::ShipPlace, "ship place info", kNoBridgeGoal, true, false, nullptr, nullptr}},
};

// The angles of a block's kinds, in rising kind order.
constexpr int32_t kBlockAngles[] = {0, 30, 45, 60, 90, 120, 135, 150};
// Has to match the number of angles above, as it is the limit for indexing them, and it sizes the
// settings rows too.
constexpr int32_t kBlockSize = 8;

using BridgeSettingsRow = std::array<BridgeSettingsField, kBlockSize>;

// The order must be that of kBlockAngles, since one index picks both the angle and the settings.
// The entries are pointers to members, so the table can be constant while the metadata itself is
// reached later.
constexpr BridgeSettingsRow kWoodenBridgeSettings = {
    &BridgeFields::Bridge_0,   &BridgeFields::Bridge_30,  &BridgeFields::Bridge_45,
    &BridgeFields::Bridge_60,  &BridgeFields::Bridge_90,  &BridgeFields::Bridge_120,
    &BridgeFields::Bridge_135, &BridgeFields::Bridge_150,
};
constexpr BridgeSettingsRow kLongBridgeSettings = {
    &BridgeFields::LongBridge_0,   &BridgeFields::LongBridge_30,  &BridgeFields::LongBridge_45,
    &BridgeFields::LongBridge_60,  &BridgeFields::LongBridge_90,  &BridgeFields::LongBridge_120,
    &BridgeFields::LongBridge_135, &BridgeFields::LongBridge_150,
};

// Eight kinds, one per angle. In the names '@' stands for the kind's angle;
// a null name is none, and a block without burning looks does not burn.
struct BridgeBlock {
    // The block covers this kind and the seven after it. Blocks must not overlap, because the
    // first that fits is taken.
    int32_t first;
    const char* repaired;
    const char* broken;
    const char* snow;
    const char* dust;
    // Null for blocks without settings; the bridge then has no light sources to draw.
    const BridgeSettingsRow* settings;
    const char* burningRepaired;
    const char* burningBroken;
    const char* firstFire;
    const char* secondFire;
};

// Kind 15, for example, is the fifth of the block that starts at 11, so its angle is 90 and its
// picture is port_90. Only the first two blocks have settings and burning looks, and their
// families are the ones among the blocks with burning rows.
constexpr BridgeBlock kBridgeBlocks[] = {
    {1, "data\\images\\objects\\bridges\\bridge\\bridge_@",
     "data\\images\\objects\\bridges\\bridge\\bridge_@_broken",
     "data\\images\\objects\\bridges\\bridge\\bridge_@_snow", "Objects\\BuildDustSmall\\bridge_@",
     &kWoodenBridgeSettings, "data\\images\\objects\\bridges\\bridge\\burning_bridge_@",
     "data\\images\\objects\\bridges\\bridge\\burning_bridge_@_broken",
     // The first fire's descriptor is spelt so in the level data.
     "Objects\\Brige_@\\burnParticles_0", "Objects\\Bridge_@\\burnParticles_1"},
    {11, "data\\images\\objects\\bridges\\longbridge\\port_@",
     "data\\images\\objects\\bridges\\longbridge\\port_@_broken", nullptr,
     "Objects\\BuildDustSmall\\port_@", &kLongBridgeSettings,
     "data\\images\\objects\\bridges\\longbridge\\burning_port_@",
     "data\\images\\objects\\bridges\\longbridge\\burning_port_@_broken",
     "Objects\\LongBridge_@\\burnParticles_0", "Objects\\LongBridge_@\\burnParticles_1"},
    {21, "data\\images\\objects\\bridges\\deck\\floor_@",
     "data\\images\\objects\\bridges\\deck\\floor_@_broken", nullptr,
     "Objects\\BuildDustSmall\\floor_@", nullptr, nullptr, nullptr, nullptr, nullptr},
    {100, "data\\images\\objects\\fence\\Fence_@", "data\\images\\objects\\fence\\Fence_@_broken",
     nullptr, "Objects\\BuildDustSmall\\Fence_@", nullptr, nullptr, nullptr, nullptr, nullptr},
    {110, "data\\images\\objects\\fence\\Fence2_@", "data\\images\\objects\\fence\\Fence2_@_broken",
     nullptr, "Objects\\BuildDustSmall\\Fence2_@", nullptr, nullptr, nullptr, nullptr, nullptr},
    {201, "data\\images\\objects\\bridges\\stonebridge\\Stone_bridge_@",
     "data\\images\\objects\\bridges\\stonebridge\\Stone_bridge_@_broken",
     "data\\images\\objects\\bridges\\stonebridge\\Stone_bridge_@_snow",
     "Objects\\BuildDustSmall\\Stone_bridge_@", nullptr, nullptr, nullptr, nullptr, nullptr},
    {211, "data\\images\\objects\\bridges\\stonebridgesmall\\Stone_bridge_small_@",
     "data\\images\\objects\\bridges\\stonebridgesmall\\Stone_bridge_small_@_broken",
     "data\\images\\objects\\bridges\\stonebridgesmall\\Stone_bridge_small_@_snow",
     "Objects\\BuildDustSmall\\Stone_bridge_small_@", nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The stairs lie at nine angles but have pictures for five: those of 0 to
// 60 degrees are the pictures of 180 - angle, mirrored.
struct StairRow {
    int32_t kind;
    // Names the pictures and the burning descriptors.
    const char* picture;
    // The dust descriptor's last part.
    const char* dust;
    // Follows the stair's real angle, not the picture's: kind 32 shows picture 150 mirrored but
    // takes the offset for 30.
    StairSettingsField settings;
    bool mirrored;
    bool burnable;
};

// Two kinds may share a picture and still need their own dust: 34 and 36 both show 120, with
// stair_120 and stair_120_2 as dust. No row is both mirrored and burnable, and that matters,
// because Bridge::CreateLooks loads the burning looks unmirrored.
constexpr StairRow kStairRows[] = {
    {31, "180", "stair_180", &StairFields::StairSelectionOffset0, true, false},
    {32, "150", "stair_150", &StairFields::StairSelectionOffset30, true, false},
    {33, "135", "stair_135", &StairFields::StairSelectionOffset45, true, false},
    {34, "120", "stair_120", &StairFields::StairSelectionOffset60, true, false},
    {35, "90", "stair_90", &StairFields::StairSelectionOffset90, false, true},
    {36, "120", "stair_120_2", &StairFields::StairSelectionOffset120, false, true},
    {37, "135", "stair_135_2", &StairFields::StairSelectionOffset135, false, false},
    {38, "150", "stair_150_2", &StairFields::StairSelectionOffset150, false, true},
    {39, "180", "stair_180_2", &StairFields::StairSelectionOffset180, false, false},
};

// Single pieces whose broken look is its own picture with "_broken".
struct PlainRow {
    int32_t kind;
    const char* repaired;
    const char* dust;
    bool sameBrokenLook;
};

// Kinds 108 and 109 lie between the fence blocks, which cover 100 to 107 and 110 to 117, so no
// block claims them.
constexpr PlainRow kPlainRows[] = {
    {108, "data\\images\\objects\\fence\\Fence_0", "Objects\\BuildDustSmall\\Fence_0", false},
    {109, "data\\images\\objects\\fence\\Fence_90", "Objects\\BuildDustSmall\\Fence_90", false},
    // One picture for both looks: the repair changes nothing to see.
    {250, "data\\images\\objects\\bridges\\shipplace\\ship_place_45",
     "Objects\\BuildDustSmall\\ship_place_45", true},
};

// Every '@' is replaced by the angle in decimal: "port_@_broken" with 135 gives "port_135_broken".
// A null pattern gives an empty name, which the bridge takes as having no such look or effect.
String BridgeName(const char* pattern, int32_t angle)
{
    std::string name;
    for (const char* c = pattern != nullptr ? pattern : ""; *c != '\0'; ++c) {
        name += *c == '@' ? std::to_string(angle) : std::string(1, *c);
    }
    return String(name.c_str());
}

// The look is written only when a block fits, so after a false result the next lookup starts with
// an untouched one. The same holds for StairLook and PlainLook.
bool BlockLook(int32_t kind, BridgeLook& look)
{
    for (const BridgeBlock& block : kBridgeBlocks) {
        // For kind 13 the block starting at 1 gives 12, which is out of range; the one starting at
        // 11 gives 2, hence 45 degrees.
        const int32_t i = kind - block.first;
        if (i < 0 || i >= kBlockSize) {
            continue;
        }
        const int32_t angle = kBlockAngles[i];
        look.repaired = BridgeName(block.repaired, angle);
        look.broken = BridgeName(block.broken, angle);
        look.snow = BridgeName(block.snow, angle);
        look.dust = BridgeName(block.dust, angle);
        look.bridgeSettings = block.settings != nullptr ? (*block.settings)[size_t(i)] : nullptr;
        // The burning picture of the repaired look alone decides this, so a block that can burn
        // must name that one.
        look.burnable = block.burningRepaired != nullptr;
        look.burningRepaired = BridgeName(block.burningRepaired, angle);
        look.burningBroken = BridgeName(block.burningBroken, angle);
        look.firstFire = BridgeName(block.firstFire, angle);
        look.secondFire = BridgeName(block.secondFire, angle);
        return true;
    }
    return false;
}

bool StairLook(int32_t kind, BridgeLook& look)
{
    for (const StairRow& row : kStairRows) {
        if (row.kind != kind) {
            continue;
        }
        const String folder("data\\images\\objects\\bridges\\stair\\");
        const String picture(row.picture);
        look.repaired = folder + String("stair_") + picture;
        look.broken = look.repaired + String("_broken");
        look.dust = String("Objects\\BuildDustSmall\\") + String(row.dust);
        look.stairSettings = row.settings;
        look.mirrored = row.mirrored;
        look.burnable = row.burnable;
        // The burning names derive from the picture, not the kind: kind 36 gets burning_stair_120
        // and the fires under Objects\Stair_120. Other stairs leave these names unset.
        if (row.burnable) {
            look.burningRepaired = folder + String("burning_stair_") + picture;
            look.burningBroken = look.burningRepaired + String("_broken");
            const String fire = String("Objects\\Stair_") + picture + String("\\burnParticles_");
            look.firstFire = fire + String("0");
            look.secondFire = fire + String("1");
        }
        return true;
    }
    return false;
}

bool PlainLook(int32_t kind, BridgeLook& look)
{
    for (const PlainRow& row : kPlainRows) {
        if (row.kind == kind) {
            look.repaired = String(row.repaired);
            // The ship place uses one path for both looks, so its cross-fade runs between two
            // equal pictures.
            look.broken = row.sameBrokenLook ? look.repaired : look.repaired + String("_broken");
            look.dust = String(row.dust);
            return true;
        }
    }
    return false;
}

} // namespace

// The reference points into a constant table and stays valid for the whole run.
const BridgeFamily& BridgeFamilyOf(int32_t kind)
{
    for (const BridgeFamilyRange& range : kBridgeFamilies) {
        if (kind <= range.last) {
            return range.family;
        }
    }
    // The last row's limit of INT_MAX already catches every number in the loop; this return gives
    // the function a result on the remaining path.
    return kBridgeFamilies[std::size(kBridgeFamilies) - 1].family;
}

BridgeLook BridgeLookOf(int32_t kind)
{
    BridgeLook look;
    // The search stops at the first table that knows the kind. No kind is in two of them, so their
    // order does not affect the result.
    if (BlockLook(kind, look) || StairLook(kind, look) || PlainLook(kind, look)) {
        return look;
    }
    // Unlisted kinds such as 0 or 40 get these two pictures and nothing else; the remaining fields
    // stay as BridgeLook sets them up.
    look.repaired = String("data\\images\\objects\\deck_60");
    look.broken = String("data\\images\\objects\\deck_broken_60");
    return look;
}

} // namespace Game
