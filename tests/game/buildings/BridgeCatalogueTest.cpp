// The bridge catalogue by kind number: the family of each range, the rows
// built by angle, the single stair, fence and ship-place rows, and the
// default row for kinds without one.
#include "buildings/BridgeCatalogue.h"

#include <gtest/gtest.h>

namespace {

using Game::ObjectsInfo;
using Bridges = MetadataNative::BridgesFields;
using Stairs = MetadataNative::OtherSettingsFields;

// One expected result. The members from costRow to bigRing are checked against BridgeFamilyOf,
// those from repaired on against BridgeLookOf. The table fills this struct by position, so a new
// member belongs at the end, or every row has to be changed with it.
struct CatalogueCase {
    int32_t kind;
    Game::ObjectInfo ObjectsInfo::*costRow;
    const char* textKey;
    int32_t goal;
    bool bigRing;
    const char* repaired;
    const char* broken;
    const char* snow;
    const char* dust;
    Game::BridgeSettingsField bridgeSettings;
    Game::StairSettingsField stairSettings;
    bool mirrored;
    // Null for kinds that do not burn; else the burning repaired look and
    // the two fire descriptors.
    const char* burning;
    // Both fire names are read only when burning is not null, so rows without fire may leave them
    // null without a String being made from a null pointer.
    const char* firstFire;
    const char* secondFire;
};

// The picture of kinds without a row of their own, whatever their family: kinds 0, 29 and 999
// below belong to three families and share it.
constexpr const char* kDefaultDeck = "data\\images\\objects\\deck_60";
constexpr const char* kDefaultDeckBroken = "data\\images\\objects\\deck_broken_60";

// Names are compared in full, so a descriptor name must keep its exact spelling here. Kinds 34 and
// 36 show how stairs share pictures: both use stair_120, but 34 is mirrored and takes the
// selection offset for 60, while 36 is unmirrored and takes the one for 120. They still differ in
// their dust, stair_120 against stair_120_2. Kind 250 expects the same picture repaired and
// broken.
const CatalogueCase kCatalogueCases[] = {
    {0, &ObjectsInfo::Bridge, "bridge info", 4, true, kDefaultDeck, kDefaultDeckBroken, "", "",
     nullptr, nullptr, false, nullptr, nullptr, nullptr},
    {2, &ObjectsInfo::Bridge, "bridge info", 4, true,
     "data\\images\\objects\\bridges\\bridge\\bridge_30",
     "data\\images\\objects\\bridges\\bridge\\bridge_30_broken",
     "data\\images\\objects\\bridges\\bridge\\bridge_30_snow", "Objects\\BuildDustSmall\\bridge_30",
     &Bridges::Bridge_30, nullptr, false,
     "data\\images\\objects\\bridges\\bridge\\burning_bridge_30",
     "Objects\\Brige_30\\burnParticles_0", "Objects\\Bridge_30\\burnParticles_1"},
    {11, &ObjectsInfo::LongBridge, "long bridge info", 5, true,
     "data\\images\\objects\\bridges\\longbridge\\port_0",
     "data\\images\\objects\\bridges\\longbridge\\port_0_broken", "",
     "Objects\\BuildDustSmall\\port_0", &Bridges::LongBridge_0, nullptr, false,
     "data\\images\\objects\\bridges\\longbridge\\burning_port_0",
     "Objects\\LongBridge_0\\burnParticles_0", "Objects\\LongBridge_0\\burnParticles_1"},
    {29, &ObjectsInfo::Stair, "stair info", 6, false, kDefaultDeck, kDefaultDeckBroken, "", "",
     nullptr, nullptr, false, nullptr, nullptr, nullptr},
    {31, &ObjectsInfo::Stair, "stair info", 6, false,
     "data\\images\\objects\\bridges\\stair\\stair_180",
     "data\\images\\objects\\bridges\\stair\\stair_180_broken", "",
     "Objects\\BuildDustSmall\\stair_180", nullptr, &Stairs::StairSelectionOffset0, true, nullptr,
     nullptr, nullptr},
    {34, &ObjectsInfo::Stair, "stair info", 6, false,
     "data\\images\\objects\\bridges\\stair\\stair_120",
     "data\\images\\objects\\bridges\\stair\\stair_120_broken", "",
     "Objects\\BuildDustSmall\\stair_120", nullptr, &Stairs::StairSelectionOffset60, true, nullptr,
     nullptr, nullptr},
    {36, &ObjectsInfo::Stair, "stair info", 6, false,
     "data\\images\\objects\\bridges\\stair\\stair_120",
     "data\\images\\objects\\bridges\\stair\\stair_120_broken", "",
     "Objects\\BuildDustSmall\\stair_120_2", nullptr, &Stairs::StairSelectionOffset120, false,
     "data\\images\\objects\\bridges\\stair\\burning_stair_120",
     "Objects\\Stair_120\\burnParticles_0", "Objects\\Stair_120\\burnParticles_1"},
    {37, &ObjectsInfo::Stair, "stair info", 6, false,
     "data\\images\\objects\\bridges\\stair\\stair_135",
     "data\\images\\objects\\bridges\\stair\\stair_135_broken", "",
     "Objects\\BuildDustSmall\\stair_135_2", nullptr, &Stairs::StairSelectionOffset135, false,
     nullptr, nullptr, nullptr},
    {108, &ObjectsInfo::Fence, "fence info", 50, false, "data\\images\\objects\\fence\\Fence_0",
     "data\\images\\objects\\fence\\Fence_0_broken", "", "Objects\\BuildDustSmall\\Fence_0",
     nullptr, nullptr, false, nullptr, nullptr, nullptr},
    {109, &ObjectsInfo::BigFence, "fence info", 50, false, "data\\images\\objects\\fence\\Fence_90",
     "data\\images\\objects\\fence\\Fence_90_broken", "", "Objects\\BuildDustSmall\\Fence_90",
     nullptr, nullptr, false, nullptr, nullptr, nullptr},
    {201, &ObjectsInfo::StoneBridge, "stone bridge info", 4, true,
     "data\\images\\objects\\bridges\\stonebridge\\Stone_bridge_0",
     "data\\images\\objects\\bridges\\stonebridge\\Stone_bridge_0_broken",
     "data\\images\\objects\\bridges\\stonebridge\\Stone_bridge_0_snow",
     "Objects\\BuildDustSmall\\Stone_bridge_0", nullptr, nullptr, false, nullptr, nullptr, nullptr},
    {250, &ObjectsInfo::ShipPlace, "ship place info", Game::kNoBridgeGoal, true,
     "data\\images\\objects\\bridges\\shipplace\\ship_place_45",
     "data\\images\\objects\\bridges\\shipplace\\ship_place_45", "",
     "Objects\\BuildDustSmall\\ship_place_45", nullptr, nullptr, false, nullptr, nullptr, nullptr},
    {999, &ObjectsInfo::ShipPlace, "ship place info", Game::kNoBridgeGoal, true, kDefaultDeck,
     kDefaultDeckBroken, "", "", nullptr, nullptr, false, nullptr, nullptr, nullptr},
};

// Runs both lookups for each table row. The checks do not stop the test, so one run reports every
// member that differs.
TEST(BridgeCatalogueTest, EachKindHasItsFamilyAndRow)
{
    for (const CatalogueCase& c : kCatalogueCases) {
        // Adds the kind number to any failure in this pass, since the checks below do not print it
        // themselves.
        SCOPED_TRACE(c.kind);
        const Game::BridgeFamily& family = Game::BridgeFamilyOf(c.kind);
        EXPECT_EQ(family.costRow, c.costRow);
        // Compares the characters. EXPECT_EQ on two const char pointers would compare addresses
        // instead.
        EXPECT_STREQ(family.textKey, c.textKey);
        EXPECT_EQ(family.goal, c.goal);
        EXPECT_EQ(family.bigRing, c.bigRing);

        const Game::BridgeLook look = Game::BridgeLookOf(c.kind);
        EXPECT_EQ(look.repaired, String(c.repaired));
        EXPECT_EQ(look.broken, String(c.broken));
        EXPECT_EQ(look.snow, String(c.snow));
        EXPECT_EQ(look.dust, String(c.dust));
        // The settings are pointers to members, so a row's nullptr demands that the look has no
        // settings at all, not merely other ones.
        EXPECT_EQ(look.bridgeSettings, c.bridgeSettings);
        EXPECT_EQ(look.stairSettings, c.stairSettings);
        EXPECT_EQ(look.mirrored, c.mirrored);
        // The table has no column for burnable: a null burning picture means the look must report
        // that it does not burn.
        EXPECT_EQ(look.burnable, c.burning != nullptr);
        if (c.burning != nullptr) {
            EXPECT_EQ(look.burningRepaired, String(c.burning));
            // The broken burning picture has no column either, because its name follows from the
            // repaired one. Kind 36 gives burning_stair_120 and so burning_stair_120_broken.
            EXPECT_EQ(look.burningBroken, String(c.burning) + String("_broken"));
            EXPECT_EQ(look.firstFire, String(c.firstFire));
            EXPECT_EQ(look.secondFire, String(c.secondFire));
        }
    }
}

// Checks the first and last kinds of the family ranges, where a wrong comparison would show, and
// then single values that the table does not cover.
TEST(BridgeCatalogueTest, RangeEdgesAndBurningFamilies)
{
    const struct {
        int32_t kind;
        Game::ObjectInfo ObjectsInfo::*costRow;
    } edges[] = {{-5, &ObjectsInfo::Bridge},
                 {8, &ObjectsInfo::Bridge},
                 {9, &ObjectsInfo::LongBridge},
                 {18, &ObjectsInfo::LongBridge},
                 {19, &ObjectsInfo::Deck},
                 {28, &ObjectsInfo::Deck},
                 {39, &ObjectsInfo::Stair},
                 {40, &ObjectsInfo::Fence},
                 {117, &ObjectsInfo::BigFence},
                 {118, &ObjectsInfo::StoneBridge},
                 {209, &ObjectsInfo::StoneBridge},
                 {210, &ObjectsInfo::StoneBridgeSmall},
                 {218, &ObjectsInfo::StoneBridgeSmall},
                 {219, &ObjectsInfo::ShipPlace}};
    // Most entries come in pairs on both sides of a border: 8 is still a Bridge and 9 a
    // LongBridge, 39 a Stair and 40 a Fence, 218 a StoneBridgeSmall and 219 a ShipPlace. The range
    // of Bridge has no lower end at zero, as -5 shows.
    for (const auto& edge : edges) {
        EXPECT_EQ(Game::BridgeFamilyOf(edge.kind).costRow, edge.costRow) << edge.kind;
    }
    // The burning row belongs to the family, so any kind inside the range will do to check it.
    EXPECT_EQ(Game::BridgeFamilyOf(5).burningRow, &ObjectsInfo::BurningBridge);
    EXPECT_EQ(Game::BridgeFamilyOf(15).burningRow, &ObjectsInfo::BurningLongBridge);
    EXPECT_STREQ(Game::BridgeFamilyOf(38).burningTextKey, "burning stair info");
    EXPECT_TRUE(Game::BridgeFamilyOf(35).stair);
    // Stone does not burn, and its family says so with a null row. Code that takes a burning row
    // from a family has to allow for that.
    EXPECT_EQ(Game::BridgeFamilyOf(201).burningRow, nullptr);
    // Within a block the angle steps 0, 30, 45, ... 150; the fence blocks
    // keep their "2" apart from the angle.
    EXPECT_EQ(Game::BridgeLookOf(8).bridgeSettings, &Bridges::Bridge_150);
    // Kind 11 has angle 0, and the steps 0, 30, 45, 60, 90, 120, 135, 150 put kind 18 seven places
    // further on, at 150.
    EXPECT_EQ(Game::BridgeLookOf(18).firstFire, String("Objects\\LongBridge_150\\burnParticles_0"));
    // By the same steps the deck block starts at 21, so 25 is the fifth angle, 90.
    EXPECT_EQ(Game::BridgeLookOf(25).repaired,
              String("data\\images\\objects\\bridges\\deck\\floor_90"));
    // Here the 2 stands in the name before the angle, as Fence2_150, whereas the stairs' dust
    // carries it at the end, as in stair_120_2.
    EXPECT_EQ(Game::BridgeLookOf(117).broken,
              String("data\\images\\objects\\fence\\Fence2_150_broken"));
    EXPECT_EQ(Game::BridgeLookOf(218).dust,
              String("Objects\\BuildDustSmall\\Stone_bridge_small_150"));
    EXPECT_EQ(Game::BridgeLookOf(38).secondFire, String("Objects\\Stair_150\\burnParticles_1"));
    // Burning is decided by kind, not by family: 38 and 39 are both stairs, but only 38 has fire
    // descriptors.
    EXPECT_FALSE(Game::BridgeLookOf(39).burnable);
    // Kind 10 lies in the LongBridge range, which begins at 9, but the pictures of that range
    // begin at 11, so it falls back to the default deck.
    EXPECT_EQ(Game::BridgeLookOf(10).repaired, String("data\\images\\objects\\deck_60"));
}

} // namespace
